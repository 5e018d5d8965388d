// Account registration through the registration page against the stand-in's scripted
// account-manager server: the captcha page, the polled token conversion, the account and its
// verification code, the failures the service reports, the reuse of a creation token and the
// linking of the code.
#include "../model/DriverFixture.h"
#include "FakeBrowser.h"

#include "core/login/RegisterPage.h"
#include "model/account/AccountManager.h"

#include "WaitLimit.h"
#include <kestrova/account_manager_services.h>
#include <kestrova/auth_info.h>

using namespace orvelle::test;

namespace {
using Type = kestrova::AccountManagerServicesRequest::Type;
using Answer = kestrova::sim::AccountManagerAnswer;

// The last path segment of this address is the request token. The page has to cut it out, since
// byEmail expects exactly "request-token-1" as the argument of the conversion request.
const std::string Captcha = "https://captcha.tovik7.example/start/request-token-1";
// The scripted answer to the account creation. It comes back as the account in
// newAccountCreationSucceed and is the first argument of the requests that send or link a code.
const std::string NewAccount = "sip:newbie@sip.tovik7.example";

// Sets what the service answers to one type of request, each answer holding a status, a text, a
// message and the field errors. A later call for the same type takes the place of the earlier one,
// so a test can run scriptCreation() first and then override a single step. Call it before the
// page sends that request.
void script(Type type, const std::vector<Answer> &answers) {
	kestrova::sim::setAccountManagerAnswers(int(type), answers);
}

// The kinds of the requests sent so far.
QList<int> sent() {
	QList<int> types;
	for (const auto &request : kestrova::sim::accountManagerRequests())
		types << request.type;
	return types;
}

// Searches from the newest request backwards, so a repeated type gives its latest arguments. If no
// such request was sent the result is empty, and a comparison with expected arguments fails
// instead of reading out of range.
std::vector<std::string> argumentsOfLast(Type type) {
	const auto requests = kestrova::sim::accountManagerRequests();
	for (auto it = requests.rbegin(); it != requests.rend(); ++it)
		if (it->type == int(type)) return it->arguments;
	return {};
}
} // namespace

// Each test scripts the answers, attaches its signal spies, calls the page and waits in an event
// loop for the outcome; only then does it read the requests and the browser. The spies must exist
// before the call, as they record nothing emitted earlier.
class RegisterPageTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;
	// Records the pages opened, which the tests compare with the captcha address. It is not handed
	// to the page, so it has to be alive before a registration starts.
	std::unique_ptr<FakeBrowser> mBrowser;
	std::unique_ptr<RegisterPage> mPage;

	RegisterPage &page() {
		return *mPage;
	}
	// The captcha solved at the third conversion, the account created.
	static void scriptCreation() {
		script(Type::AccountCreationRequestToken, {{200, Captcha, "", {}}});
		// Both 400 answers mean "ask again", not a failure, and the 200 carries the creation
		// token. One registration therefore sends this request three times, the three 2s in the
		// lists compared with sent().
		script(Type::AccountCreationTokenFromAccountCreationRequestToken,
		       {{400, "", "not solved yet", {}}, {400, "", "not solved yet", {}}, {200, "creation-token", "", {}}});
		script(Type::CreateAccountUsingToken, {{200, NewAccount, "", {}}});
	}
	// For checks that a signal did not come. The awaited signal may arrive before an unwanted one,
	// so these extra rounds let late work from the core thread show up before a count is compared
	// with 0.
	void settle() {
		mFixture->pump();
		for (int i = 0; i < 3; ++i)
			syncCoreThread();
	}

private slots:
	// Runs before every test and every data row, so requests, pages and signals are counted from a
	// fresh page. The short poll interval keeps the repeated token conversions well inside the
	// wait limits.
	void init() {
		AccountManager::setPollIntervalForTests(10);
		mFixture = std::make_unique<DriverFixture>();
		mFixture->start();
		mBrowser = std::make_unique<FakeBrowser>();
		mPage = std::make_unique<RegisterPage>();
	}
	// Takes down in the reverse order of init(): the page goes while the browser and the driver
	// still exist. The poll interval is static and would outlive the test, so it is set back here,
	// also after a failed check.
	void cleanup() {
		mPage.reset();
		mBrowser.reset();
		mFixture.reset();
		AccountManager::setPollIntervalForTests(0);
	}

	void byEmail() {
		scriptCreation();
		script(Type::SendEmailLinkingCodeByEmail, {{200, "", "", {}}});
		QSignalSpy converted(&page(), &RegisterPage::tokenConversionSucceed);
		QSignalSpy created(&page(), &RegisterPage::newAccountCreationSucceed);
		// Created before the registration starts, so that the lines of the whole chain are
		// searched below.
		MessageCapture capture;
		// An e-mail address and a phone number: by e-mail.
		page().registerNewAccount("newbie", "pw", "new@mail.example", "33", "0612345678");
		QTRY_COMPARE_WITH_TIMEOUT(created.size(), 1, waitLimit(5000));
		// The first value tells the way the code went, true for e-mail and false for SMS; the
		// second is the address it went to.
		QCOMPARE(created.at(0), (QVariantList{true, "new@mail.example", QString::fromStdString(NewAccount)}));
		QCOMPARE(converted.size(), 1);
		QCOMPARE(mBrowser->pages(), QList<QUrl>{QUrl(QString::fromStdString(Captcha))});
		// The captcha's token polled until solved, then the account, then the code by e-mail.
		QCOMPARE(sent(), (QList<int>{1, 2, 2, 2, 3, 6}));
		QCOMPARE(argumentsOfLast(Type::AccountCreationTokenFromAccountCreationRequestToken),
		         std::vector<std::string>{"request-token-1"});
		// The password is sent as typed, with the name of the hash algorithm beside it. The last
		// argument is the token obtained from the conversion.
		QCOMPARE(argumentsOfLast(Type::CreateAccountUsingToken),
		         (std::vector<std::string>{"newbie", "pw", "SHA-256", "creation-token"}));
		QCOMPARE(argumentsOfLast(Type::SendEmailLinkingCodeByEmail),
		         (std::vector<std::string>{NewAccount, "new@mail.example"}));
		const auto core = mFixture->core();
		// Creating the account also leaves its credentials in the core. The lookup and its
		// conversion to bool both run in the core thread, so only the plain result crosses over.
		QVERIFY(inCore<bool>([&] { return bool(core->findAuthInfo("", "newbie", "sip.tovik7.example")); }));
		// The tokens are secrets, the e-mail address was typed in the form: never in the logs.
		for (const QString &line : capture.all()) {
			// The request token is also part of the captcha address, so a log line with the full
			// address fails here too.
			QVERIFY2(!line.contains("request-token-1") && !line.contains("creation-token"), qPrintable(line));
			// Looks for the domain of the typed address alone. The account's own domain,
			// sip.tovik7.example, does not contain "mail.example" and may be logged.
			QVERIFY2(!line.contains("mail.example"), qPrintable(line));
		}
	}

	// By SMS: the number formatted by the plan of its calling code is the registration address, the
	// code goes by SMS, a second attempt with that number reuses the token, and the code is linked
	// to the phone number.
	void byPhone() {
		scriptCreation();
		script(Type::SendPhoneNumberLinkingCodeBySms, {{200, "", "", {}}});
		script(Type::LinkPhoneNumberUsingCode, {{200, "", "", {}}});
		QSignalSpy converted(&page(), &RegisterPage::tokenConversionSucceed);
		QSignalSpy created(&page(), &RegisterPage::newAccountCreationSucceed);
		MessageCapture capture;
		page().registerNewAccount("newbie", "pw", "", "33", "06 12 34 56 78");
		QTRY_COMPARE_WITH_TIMEOUT(created.size(), 1, waitLimit(5000));
		// With calling code 33 the spaces and the leading 0 go: "06 12 34 56 78" becomes
		// "+33612345678". The log check below leaves out that prefix, so it finds the national and
		// the international form alike.
		QCOMPARE(created.at(0), (QVariantList{false, "+33612345678", QString::fromStdString(NewAccount)}));
		// The number typed in the form is in no log line.
		for (const QString &line : capture.all())
			QVERIFY2(!line.contains("612345678") && !line.contains("12 34 56 78"), qPrintable(line));
		QCOMPARE(converted.size(), 1);
		QCOMPARE(mBrowser->pages(), QList<QUrl>{QUrl(QString::fromStdString(Captcha))});
		QCOMPARE(sent(), (QList<int>{1, 2, 2, 2, 3, 4}));
		QCOMPARE(argumentsOfLast(Type::CreateAccountUsingToken),
		         (std::vector<std::string>{"newbie", "pw", "SHA-256", "creation-token"}));
		QCOMPARE(argumentsOfLast(Type::SendPhoneNumberLinkingCodeBySms),
		         (std::vector<std::string>{NewAccount, "+33612345678"}));

		// The same number written otherwise is the same address: no second captcha.
		script(Type::CreateAccountUsingToken, {{200, NewAccount, "", {}}});
		script(Type::SendPhoneNumberLinkingCodeBySms, {{200, "", "", {}}});
		page().registerNewAccount("newbie", "pw", "", "33", "0612345678");
		QTRY_COMPARE_WITH_TIMEOUT(created.size(), 2, waitLimit(5000));
		QCOMPARE(created.at(1).at(1).toString(), "+33612345678");
		// A reused token is announced by tokenConversionSucceed as well, so the signal count rises
		// to 2 while the captcha requests stay at 1.
		QCOMPARE(converted.size(), 2);
		QCOMPARE(sent().count(int(Type::AccountCreationRequestToken)), 1);

		QSignalSpy linked(&page(), &RegisterPage::linkingNewAccountWithCodeSucceed);
		// The false selects linking by phone number, and the account is passed in by the caller.
		page().linkNewAccountUsingCode("1234", false, QString::fromStdString(NewAccount));
		QTRY_COMPARE_WITH_TIMEOUT(linked.size(), 1, waitLimit(5000));
		QCOMPARE(sent().last(), int(Type::LinkPhoneNumberUsingCode));
		QCOMPARE(argumentsOfLast(Type::LinkPhoneNumberUsingCode), (std::vector<std::string>{NewAccount, "1234"}));
	}

	void smsNotAvailable() {
		scriptCreation();
		script(Type::SendPhoneNumberLinkingCodeBySms, {{422, "", "SMS not available", {}}});
		QSignalSpy unavailable(&page(), &RegisterPage::phoneNumberValidationNotAvailable);
		QSignalSpy failed(&page(), &RegisterPage::registerNewAccountFailed);
		QSignalSpy fields(&page(), &RegisterPage::errorInField);
		page().registerNewAccount("newbie", "pw", "", "33", "06 12 34 56 78");
		QTRY_COMPARE_WITH_TIMEOUT(unavailable.size(), 1, waitLimit(5000));
		// Without this the two checks for 0 could pass merely because a second report had not
		// arrived yet.
		settle();
		QCOMPARE(failed.size(), 0);
		QCOMPARE(fields.size(), 0);
		QCOMPARE(argumentsOfLast(Type::SendPhoneNumberLinkingCodeBySms),
		         (std::vector<std::string>{NewAccount, "+33612345678"}));
	}

	// Only 422 means the service sends no SMS: any other failure to send the code is the page's
	// to show, as a message or on the fields it names.
	void smsCodeFailures_data() {
		QTest::addColumn<int>("status");
		QTest::addColumn<QStringList>("fields"); // none: a message for the whole page
		QTest::newRow("server error") << 500 << QStringList();
		QTest::newRow("refused") << 403 << QStringList();
		// The field name reaches errorInField exactly as the service spells it.
		QTest::newRow("bad number") << 400 << QStringList{"phone_number"};
	}
	void smsCodeFailures() {
		QFETCH(int, status);
		QFETCH(QStringList, fields);
		scriptCreation();
		std::vector<std::pair<std::string, std::string>> errors;
		for (const QString &field : fields)
			errors.emplace_back(field.toStdString(), "invalid");
		script(Type::SendPhoneNumberLinkingCodeBySms, {{status, "", "The code could not be sent", errors}});
		QSignalSpy unavailable(&page(), &RegisterPage::phoneNumberValidationNotAvailable);
		QSignalSpy failed(&page(), &RegisterPage::registerNewAccountFailed);
		QSignalSpy onFields(&page(), &RegisterPage::errorInField);
		page().registerNewAccount("newbie", "pw", "", "33", "06 12 34 56 78");
		// Counts both kinds of report together, so a failure announced by the wrong signal also
		// ends the wait and is caught by the checks that follow. The server error expects 1
		// message, the bad number 1 field.
		QTRY_COMPARE_WITH_TIMEOUT(failed.size() + onFields.size(), fields.isEmpty() ? 1 : int(fields.size()),
		                          waitLimit(5000));
		settle();
		QCOMPARE(unavailable.size(), 0);
		if (fields.isEmpty()) {
			QCOMPARE(failed.at(0).at(0).toString(), "The code could not be sent");
			QCOMPARE(onFields.size(), 0);
		} else {
			QCOMPARE(failed.size(), 0);
			// The text shown on the field is the message of the whole answer, not the field's own
			// "invalid".
			QCOMPARE(onFields.at(0), (QVariantList{fields.first(), "The code could not be sent"}));
		}
	}

	// Two refused fields give two signals in the order the service lists them. Both carry "invalid
	// values"; the reasons "taken" and "short" are not passed on.
	void fieldErrorsShareTheMessage() {
		scriptCreation();
		script(Type::CreateAccountUsingToken,
		       {{422, "", "invalid values", {{"username", "taken"}, {"password", "short"}}}});
		QSignalSpy fields(&page(), &RegisterPage::errorInField);
		page().registerNewAccount("newbie", "pw", "new@mail.example");
		QTRY_COMPARE_WITH_TIMEOUT(fields.size(), 2, waitLimit(5000));
		QCOMPARE(fields.at(0), (QVariantList{"username", "invalid values"}));
		QCOMPARE(fields.at(1), (QVariantList{"password", "invalid values"}));
	}

	void refusalsEndTheChain_data() {
		QTest::addColumn<QString>("countryCode");
		QTest::addColumn<QString>("captcha"); // empty: the service has no answer
		QTest::addColumn<QString>("error");
		QTest::newRow("no numbering plan") << "999" << QString::fromStdString(Captcha)
		                                   << "No numbering plan is known for the country calling code 999.";
		QTest::newRow("captcha page without TLS")
		    << "33"
		    << "http://captcha.tovik7.example/x"
		    << "The captcha page of the account service is not served over HTTPS.";
		QTest::newRow("service down") << "33" << QString() << "Service unavailable";
	}
	void refusalsEndTheChain() {
		QFETCH(QString, countryCode);
		QFETCH(QString, captcha);
		QFETCH(QString, error);
		// For the "service down" row nothing is scripted, and the missing answer is what produces
		// "Service unavailable".
		if (!captcha.isEmpty()) script(Type::AccountCreationRequestToken, {{200, captcha.toStdString(), "", {}}});
		QSignalSpy failed(&page(), &RegisterPage::registerNewAccountFailed);
		page().registerNewAccount("newbie", "pw", "", countryCode, "0612345678");
		QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, waitLimit(5000));
		QCOMPARE(failed.at(0).at(0).toString(), error);
		// Whichever step refuses, no page may have been opened, not even the one address that the
		// service did return.
		QCOMPARE(mBrowser->pages().size(), 0);
	}

	// A creation token is kept for one address, compared with its capitals. It survives an answer
	// that names wrong fields, as the user then corrects the form, but neither a general failure
	// nor an accepted code.
	void creationTokenReuse_data() {
		QTest::addColumn<QString>("secondAddress");
		QTest::addColumn<QString>("between"); // what ends the first attempt
		QTest::addColumn<bool>("reused");
		QTest::newRow("same address") << "new@mail.example"
		                              << "field error" << true;
		QTest::newRow("other capitals") << "NEW@mail.example"
		                                << "field error" << false;
		QTest::newRow("after a failure") << "new@mail.example"
		                                 << "failure" << false;
		QTest::newRow("after an accepted code") << "new@mail.example"
		                                        << "accepted code" << false;
	}
	void creationTokenReuse() {
		QFETCH(QString, secondAddress);
		QFETCH(QString, between);
		QFETCH(bool, reused);
		scriptCreation();
		// The "accepted code" row also begins with the field error, which by itself would keep the
		// token. What drops it there is the linking that follows.
		script(Type::CreateAccountUsingToken, between == "failure"
		                                          ? std::vector<Answer>{{500, "", "server error", {}}}
		                                          : std::vector<Answer>{{422, "", "taken", {{"username", "taken"}}}});
		script(Type::LinkEmailUsingCode, {{200, "", "", {}}});
		QSignalSpy converted(&page(), &RegisterPage::tokenConversionSucceed);
		QSignalSpy fields(&page(), &RegisterPage::errorInField);
		QSignalSpy failed(&page(), &RegisterPage::registerNewAccountFailed);
		page().registerNewAccount("newbie", "pw", "new@mail.example");
		QTRY_COMPARE_WITH_TIMEOUT(fields.size() + failed.size(), 1, waitLimit(5000));
		if (between == "accepted code") {
			QSignalSpy linked(&page(), &RegisterPage::linkingNewAccountWithCodeSucceed);
			page().linkNewAccountUsingCode("1234", true, QString::fromStdString(NewAccount));
			QTRY_COMPARE_WITH_TIMEOUT(linked.size(), 1, waitLimit(5000));
		}
		// The list of requests keeps growing during a test, so the second attempt is measured from
		// here: 1 - 1 = 0 captchas with reuse, 2 - 1 = 1 without.
		const int captchas = sent().count(int(Type::AccountCreationRequestToken));
		// Cleared so that the final count of 1 belongs to the second attempt alone, whether its
		// token is new or reused.
		converted.clear();
		// Only the user name differs in the "same address" row, which shows that the token does
		// not depend on it. Nothing is scripted again, so the answers set at the start must still
		// serve.
		page().registerNewAccount("newbie2", "pw", secondAddress);
		// These two spies were not cleared: 1 report from the first attempt and 1 from the second.
		QTRY_COMPARE_WITH_TIMEOUT(fields.size() + failed.size(), 2, waitLimit(5000));
		QCOMPARE(sent().count(int(Type::AccountCreationRequestToken)) - captchas, reused ? 0 : 1);
		QCOMPARE(converted.size(), 1);
		if (reused)
			QCOMPARE(argumentsOfLast(Type::CreateAccountUsingToken),
			         (std::vector<std::string>{"newbie2", "pw", "SHA-256", "creation-token"}));
	}

	void linkingOutcome_data() {
		QTest::addColumn<bool>("withEmail");
		QTest::addColumn<int>("status");
		QTest::addColumn<QString>("failure"); // empty: accepted
		QTest::newRow("e-mail accepted") << true << 200 << "";
		QTest::newRow("sms refused") << false << 400 << "wrong code";
	}
	void linkingOutcome() {
		QFETCH(bool, withEmail);
		QFETCH(int, status);
		QFETCH(QString, failure);
		const Type type = withEmail ? Type::LinkEmailUsingCode : Type::LinkPhoneNumberUsingCode;
		script(type, {{status, "", failure.toStdString(), {}}});
		QSignalSpy linked(&page(), &RegisterPage::linkingNewAccountWithCodeSucceed);
		QSignalSpy refused(&page(), &RegisterPage::linkingNewAccountWithCodeFailed);
		// No registration came before on this page, so linking has to work from the code and the
		// account address alone.
		page().linkNewAccountUsingCode("1234", withEmail, QString::fromStdString(NewAccount));
		QTRY_COMPARE_WITH_TIMEOUT(linked.size() + refused.size(), 1, waitLimit(5000));
		QCOMPARE(linked.size(), failure.isEmpty() ? 1 : 0);
		// Guarded because an accepted code leaves this spy empty, and at(0) would then be out of
		// range.
		if (!failure.isEmpty()) QCOMPARE(refused.at(0).at(0).toString(), failure);
		QCOMPARE(argumentsOfLast(type), (std::vector<std::string>{NewAccount, "1234"}));
	}
};

ORVELLE_TEST(RegisterPageTest)
#include "RegisterPageTest.moc"
