/*
 * Qt Test cases that drive the sign-in service through its password and email-code calls, with a
 * fake HTTP server answering. A test typically sets a canned reply, starts a step, lets the event
 * loop run until busy is false again, then checks the error sentence, the properties and the
 * requests the server recorded. Server, account and service are rebuilt for each data row, so
 * replies and session state do not carry over. Time comes from a number the tests advance by hand,
 * so countdowns are checked without waiting.
 */
#include "FakeTovik7Account.h"
#include "ServiceTestSupport.h"
#include "TestRegistry.h"

#include "WaitLimit.h"
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

using namespace orvelle::test;

namespace {
const QString LoginPath = "/v1/mobile/login";
const QString CodeRequestPath = "/v1/mobile/login-code/request";
const QString CodeVerifyPath = "/v1/mobile/login-code/verify";
const QString InvalidCode = "That code is invalid or expired. Request a new code and try again.";
const QString Unexpected = "Tovik7 returned an unexpected response. Please try again.";
// Builds the expected sentence around the host, so a test can compare the whole text for the
// default host and for one taken from the settings.
QString unreachable(const QString &host) {
	return "Could not reach " + host +
	       " to sign in. Check your connection, or the setting \"tovik7/provisioningHost\" that names this host.";
}
} // namespace

// The sign-in steps up to the enrollment, against the fake service (no telephony core here).
class Tovik7ServiceSignInTest : public QObject {
	Q_OBJECT
	std::unique_ptr<FakeTovik7Server> mServer;
	// Holds a reference to the server it was built with, so it is created after mServer and
	// destroyed before it.
	std::unique_ptr<FakeTovik7Account> mAccount;
	std::unique_ptr<Tovik7Service> mService;
	// Milliseconds, read by the service through the lambda given to setClock. It is not reset
	// between rows, so tests may rely on differences but not on the absolute value.
	qint64 mNow = 1700000000000;

	// Goes through the Qt property system by name. A misspelt name yields an invalid QVariant,
	// which converts to false, 0 or an empty string, so the name must match a declared property
	// exactly.
	QVariant read(const char *name) const {
		return mService->property(name);
	}
	QString error() const {
		return read("error").toString();
	}
	int countdown() const {
		return read("loginCodeResendSeconds").toInt();
	}
	// The step that started ends: busy again false.
	void settle() {
		// The QTRY macro runs the event loop, which is what lets replies arrive. It passes at once
		// if busy is already false, which is why some tests check busy straight after starting a
		// step. On timeout it returns from this helper alone; the calling test goes on, already
		// marked as failed.
		QTRY_VERIFY_WITH_TIMEOUT(!read("busy").toBool(), waitLimit(5000));
	}
	// A code request that succeeds, leaving a countdown of seconds.
	void requestCode(int seconds = 30) {
		mAccount->resendAfter = seconds;
		// The spy must exist before the request starts, or the signal could be missed.
		QSignalSpy requested(mService.get(), &Tovik7Service::loginCodeRequested);
		mService->requestLoginCode(mAccount->email);
		QTRY_COMPARE_WITH_TIMEOUT(requested.size(), 1, waitLimit(5000));
	}

private slots:
	// Qt Test calls this before each test function and again before each of its data rows, and
	// cleanup() after each.
	void init() {
		mServer = std::make_unique<FakeTovik7Server>();
		mAccount = std::make_unique<FakeTovik7Account>(*mServer);
		mService = std::make_unique<Tovik7Service>();
		Tovik7ServiceTestAccess::setClock(*mService, [this] { return mNow; });
	}
	void cleanup() {
		// Reverse order of creation: the service goes while its server still exists, and the
		// account before the server it refers to.
		mService.reset();
		mAccount.reset();
		mServer.reset();
	}

	void passwordRefusals_data() {
		QTest::addColumn<int>("status");
		QTest::addColumn<QString>("sentence");
		QTest::newRow("401") << 401 << "Incorrect Tovik7 email or password.";
		QTest::newRow("403") << 403 << "Incorrect Tovik7 email or password.";
		QTest::newRow("409") << 409 << "This account has no active phone extension.";
		QTest::newRow("429") << 429 << "Too many attempts. Please wait before trying again.";
		QTest::newRow("500") << 500 << "Tovik7 sign-in is unavailable. Please try again.";
		// Status 0 is not an HTTP status; it marks the row in which the server drops the
		// connection without a reply.
		QTest::newRow("no answer") << 0 << unreachable("provision.tovik7.example");
	}
	void passwordRefusals() {
		QFETCH(int, status);
		mServer->on("POST", LoginPath, status ? FakeReply::raw(status, "{}") : FakeReply::drop());
		mService->signIn(mAccount->email, mAccount->password, false);
		// Busy has to be true as soon as signIn() returns, before the event loop has run;
		// otherwise settle() could pass before anything was sent.
		QVERIFY(read("busy").toBool());
		settle();
		QTEST(error(), "sentence");
		QVERIFY(!read("signedIn").toBool());
	}

	// With no answer at all, each way of signing in says where it looked and which setting says so.
	void unreachableHostIsNamed_data() {
		QTest::addColumn<QString>("step");
		QTest::addColumn<QString>("host");
		// An empty host means that no setting is written, so the default host is expected.
		QTest::newRow("password, default host") << "password"
		                                        << "";
		QTest::newRow("password, host of the settings") << "password"
		                                                << "login.eu.tovik7.example";
		QTest::newRow("code request, host of the settings") << "code"
		                                                    << "login.eu.tovik7.example";
		QTest::newRow("code check, default host") << "check"
		                                          << "";
	}
	void unreachableHostIsNamed() {
		QFETCH(QString, step);
		QFETCH(QString, host);
		// The setting is written before a new service is built and removed before any request is
		// made. The row therefore passes only if the service has taken the host by the end of its
		// construction, and the setting does not leak into later tests.
		if (!host.isEmpty()) QSettings().setValue(Tovik7Endpoints::ProvisioningHostKey, host);
		mService = std::make_unique<Tovik7Service>();
		QSettings().remove(Tovik7Endpoints::ProvisioningHostKey);
		// The clock set in init() belonged to the service just replaced.
		Tovik7ServiceTestAccess::setClock(*mService, [this] { return mNow; });
		// A code check needs a code request that succeeded, so this must run before the next line
		// makes the server drop every POST under that path.
		if (step == "check") requestCode();
		mServer->on("POST", "/v1/mobile/*", FakeReply::drop());
		if (step == "password")
			mService->signIn(mAccount->email, mAccount->password, false);
		else if (step == "code")
			mService->requestLoginCode(mAccount->email);
		else
			mService->verifyLoginCode(mAccount->loginCode, false);
		settle();
		QCOMPARE(error(), unreachable(host.isEmpty() ? "provision.tovik7.example" : host));
		// The server records a request even when it drops it, so the host really contacted can be
		// compared with the one named in the sentence.
		QCOMPARE(mServer->requests().constLast().host, host.isEmpty() ? "provision.tovik7.example" : host);
	}

	void signInChecksAndBusy() {
		QSignalSpy changed(mService.get(), &Tovik7Service::changed);
		mService->signIn("   ", "pw", false);
		QCOMPARE(error(), "Enter your Tovik7 email and password.");
		mService->signIn("ada@acme.example", "", false);
		QCOMPARE(error(), "Enter your Tovik7 email and password.");
		// Two refusals give two signals, although the second leaves the sentence unchanged.
		QCOMPARE(changed.size(), 2);
		QVERIFY(mServer->requests().isEmpty());

		// While a sign-in runs, another does nothing.
		mServer->hold("POST", LoginPath);
		// The address is trimmed, but a password of blanks counts as a password: this call is
		// accepted, while the blank address above was refused.
		mService->signIn(" " + mAccount->email + " ", "   ", false);
		QVERIFY(error().isEmpty());
		// Uses a different password from the held request, so the body checked below also shows
		// which of the two calls was sent.
		mService->signIn(mAccount->email, mAccount->password, false);
		QTRY_COMPARE_WITH_TIMEOUT(mServer->heldCount(), 1, waitLimit(5000));
		const QJsonObject body = mServer->requests().first().json();
		QCOMPARE(body.value("username").toString(), mAccount->email);
		QCOMPARE(body.value("password").toString(), "   "); // as typed
		mServer->release();
		settle();
		// Counted after the release, so a second sign-in that had merely been queued would show up
		// here.
		QCOMPARE(mServer->count("POST", LoginPath), 1);
	}

	void loginReplyRefusals_data() {
		QTest::addColumn<QString>("member");
		QTest::addColumn<QJsonValue>("value");
		// The three enrollment rows each vary one part of the address: the host, the scheme or the
		// port.
		QTest::newRow("enrollment on another trusted host")
		    << "enrollment_url" << QJsonValue("https://app.tovik7.example/v1/mobile/enrollment/ada");
		QTest::newRow("enrollment over http")
		    << "enrollment_url" << QJsonValue("http://provision.tovik7.example/v1/mobile/enrollment/ada");
		QTest::newRow("enrollment on port 8443")
		    << "enrollment_url" << QJsonValue("https://provision.tovik7.example:8443/v1/mobile/enrollment/ada");
		QTest::newRow("empty access token") << "tokens" << QJsonValue(QJsonObject{{"access_token", ""}});
		QTest::newRow("CRM base elsewhere")
		    << "crm" << QJsonValue(QJsonObject{{"api_base_url", "https://crm.elsewhere.example/api"}});
		// An empty member name selects a body that is not JSON; the value is then unused.
		QTest::newRow("not JSON") << QString() << QJsonValue();
	}
	void loginReplyRefusals() {
		QFETCH(QString, member);
		QFETCH(QJsonValue, value);
		QJsonObject document = mAccount->loginDocument();
		// Replaces one member of an otherwise complete login answer, so the refusal can be traced
		// to that member.
		document.insert(member, value);
		mServer->on("POST", LoginPath,
		            member.isEmpty() ? FakeReply::raw(200, "<html/>") : FakeReply::json(200, document));
		mService->signIn(mAccount->email, mAccount->password, false);
		settle();
		QCOMPARE(error(), "Invalid provisioning response.");
		QCOMPARE(mServer->requests().size(), 1); // no enrollment asked
	}

	void enrollmentDownloadFailure() {
		mServer->on("GET", "/v1/mobile/enrollment/*", FakeReply::raw(404, "gone"));
		mService->signIn(mAccount->email, mAccount->password, false);
		// Waiting for the download first shows that the login itself was accepted and that the
		// error comes from the second request.
		QTRY_COMPARE_WITH_TIMEOUT(mServer->count("GET", "/v1/mobile/enrollment/*"), 1, waitLimit(5000));
		settle();
		QCOMPARE(error(), "Could not download phone provisioning.");
		// After the failed download the session no longer holds the enrollment address, but the
		// name from the login answer is still shown.
		QVERIFY(!Tovik7ServiceTestAccess::session(*mService).contains("enrollment_url"));
		QCOMPARE(read("displayName").toString(), mAccount->name);
	}

	// An enrollment over the limit fails the sign-in with its own sentence; one at the limit is read.
	void enrollmentSizeLimit_data() {
		// Qt Test checks the type of each streamed value against its column, so this must stay the
		// type of the EnrollmentLimit expressions below.
		QTest::addColumn<qint64>("bytes");
		QTest::addColumn<QString>("sentence");
		const QString tooLarge = "Phone provisioning is larger than 2 MB. Contact your administrator.";
		QTest::newRow("at the limit") << Tovik7Service::EnrollmentLimit << "Invalid phone provisioning XML.";
		QTest::newRow("one byte over") << Tovik7Service::EnrollmentLimit + 1 << tooLarge;
		QTest::newRow("far over") << 16 * Tovik7Service::EnrollmentLimit << tooLarge;
	}
	void enrollmentSizeLimit() {
		QFETCH(qint64, bytes);
		QFETCH(QString, sentence);
		// Well-formed up to its end, where an element is left open: read whole, it is refused as XML.
		const QByteArray head = "<config><section name=\"proxy_0\">";
		// The head is 32 bytes long, so bytes - 32 blanks bring the body to exactly the size of
		// the row.
		mServer->on("GET", "/v1/mobile/enrollment/*", FakeReply::raw(200, head + QByteArray(bytes - head.size(), ' ')));
		mService->signIn(mAccount->email, mAccount->password, false);
		QTRY_COMPARE_WITH_TIMEOUT(mServer->count("GET", "/v1/mobile/enrollment/*"), 1, waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(!read("busy").toBool(), waitLimit(5000));
		QCOMPARE(error(), sentence);
		QVERIFY(!read("signedIn").toBool());
	}

	// A sign-in answer over the limit fails with its own sentence, whichever road asked for it.
	void signInAnswerSizeLimit_data() {
		QTest::addColumn<bool>("code");
		QTest::addColumn<qint64>("bytes");
		QTest::addColumn<QString>("sentence");
		const QString tooLarge = "The sign-in answer is larger than 2 MB. Contact your administrator.";
		QTest::newRow("password, at the limit")
		    << false << Tovik7Service::EnrollmentLimit << "Invalid provisioning response.";
		QTest::newRow("password, one byte over") << false << Tovik7Service::EnrollmentLimit + 1 << tooLarge;
		QTest::newRow("password, far over") << false << 16 * Tovik7Service::EnrollmentLimit << tooLarge;
		QTest::newRow("code request, over") << true << Tovik7Service::EnrollmentLimit + 1 << tooLarge;
	}
	void signInAnswerSizeLimit() {
		QFETCH(bool, code);
		QFETCH(qint64, bytes);
		QFETCH(QString, sentence);
		// The text around the filler takes 11 bytes, 9 before it and 2 after, so the answer is
		// exactly bytes long. It is valid JSON, so at the limit it is refused for its content, not
		// its syntax.
		const QByteArray answer = "{\"user\":\"" + QByteArray(bytes - 11, 'a') + "\"}";
		QCOMPARE(answer.size(), bytes);
		mServer->on("POST", code ? CodeRequestPath : LoginPath, FakeReply::raw(200, answer));
		if (code)
			mService->requestLoginCode(mAccount->email);
		else
			mService->signIn(mAccount->email, mAccount->password, false);
		QTRY_VERIFY_WITH_TIMEOUT(!read("busy").toBool(), waitLimit(5000));
		QCOMPARE(error(), sentence);
		QVERIFY(!read("signedIn").toBool());
		// An oversized answer leads neither to a retry nor to an enrollment download.
		QCOMPARE(mServer->requests().size(), 1);
	}

	void codeRequest() {
		QSignalSpy requested(mService.get(), &Tovik7Service::loginCodeRequested);
		// The address is trimmed and put in lower case before it is sent and stored.
		mService->requestLoginCode("  Ada@ACME.Example ");
		QVERIFY(read("busy").toBool());
		QTRY_COMPARE_WITH_TIMEOUT(requested.size(), 1, waitLimit(5000));
		QCOMPARE(mServer->requests().first().json(),
		         QJsonObject({{"email", "ada@acme.example"}, {"device_id", mService->getDeviceId()}}));
		QCOMPARE(read("loginCodeEmail").toString(), "ada@acme.example");
		QCOMPARE(countdown(), 30);
		QVERIFY(!read("busy").toBool());

		// While it runs, nothing is asked and nothing is said, also after forgetting the address.
		mService->clearLoginCode();
		QVERIFY(read("loginCodeEmail").toString().isEmpty());
		mService->requestLoginCode(mAccount->email);
		QVERIFY(error().isEmpty());
		QCOMPARE(mServer->requests().size(), 1);

		mService->requestLoginCode("not an address");
		QCOMPARE(mServer->requests().size(), 1);
		// 30000 ms use up the whole 30 s countdown, so the same call now reaches the address check
		// and reports it.
		mNow += 30000;
		mService->requestLoginCode("not an address");
		QCOMPARE(error(), "Enter a valid email address.");
		QCOMPARE(mServer->requests().size(), 1);
	}

	void codeRequestReplies_data() {
		QTest::addColumn<QByteArray>("reply");
		QTest::addColumn<int>("status");
		QTest::addColumn<QString>("sentence");
		QTest::addColumn<int>("seconds");
		// Without resend_after a successful request counts down from 60. Given, it must be a JSON
		// whole number, and the rows fix the upper bound: 86400 is accepted, 86401 is not.
		QTest::newRow("no resend_after") << QByteArray(R"({"success":true})") << 200 << QString() << 60;
		QTest::newRow("resend_after 0") << QByteArray(R"({"success":true,"resend_after":0})") << 200 << QString() << 0;
		QTest::newRow("resend_after 86400")
		    << QByteArray(R"({"success":true,"resend_after":86400})") << 200 << QString() << 86400;
		QTest::newRow("resend_after 86401")
		    << QByteArray(R"({"success":true,"resend_after":86401})") << 200 << Unexpected << 0;
		QTest::newRow("resend_after 1.5")
		    << QByteArray(R"({"success":true,"resend_after":1.5})") << 200 << Unexpected << 0;
		QTest::newRow("resend_after as text")
		    << QByteArray(R"({"success":true,"resend_after":"30"})") << 200 << Unexpected << 0;
		QTest::newRow("success as text") << QByteArray(R"({"success":"true"})") << 200 << Unexpected << 0;
		// A 429 starts a countdown of 60 although the request failed; the 404 below starts none.
		QTest::newRow("429") << QByteArray("{}") << 429 << "Too many sign-in attempts. Please wait before trying again."
		                     << 60;
		QTest::newRow("404") << QByteArray("{}") << 404
		                     << "Email code sign-in is temporarily unavailable. Use your password or try again later."
		                     << 0;
	}
	void codeRequestReplies() {
		QFETCH(QByteArray, reply);
		QFETCH(int, status);
		QFETCH(QString, sentence);
		mServer->on("POST", CodeRequestPath, FakeReply::raw(status, reply));
		mService->requestLoginCode(mAccount->email);
		settle();
		QTEST(countdown(), "seconds");
		QCOMPARE(error(), sentence);
		// A refused request keeps the address asked for before (none here).
		QCOMPARE(read("loginCodeEmail").toString(), sentence.isEmpty() ? mAccount->email : QString());
		// The timer runs only while seconds remain, so a successful reply with resend_after 0 must
		// leave it stopped.
		QCOMPARE(Tovik7ServiceTestAccess::countdownTimer(*mService).isActive(), countdown() > 0);
	}

	void countdownRunsDown() {
		requestCode(30);
		// Created after the request, so the signals of the countdown's start are not counted.
		QSignalSpy ticks(mService.get(), &Tovik7Service::loginCodeCountdownChanged);
		// Remaining time is rounded up to whole seconds: 30000 - 999 leaves 29001 ms, still shown
		// as 30.
		mNow += 999;
		QCOMPARE(countdown(), 30);
		mNow += 28002; // 29001 ms in: the last second
		QCOMPARE(countdown(), 1);
		// The tick is called by hand. No event loop runs in this part of the test, so the real
		// timer cannot add to the two signals expected below.
		Tovik7ServiceTestAccess::tickCountdown(*mService);
		QVERIFY(Tovik7ServiceTestAccess::countdownTimer(*mService).isActive());
		// Now 30000 ms have passed in total and the countdown is 0; the next tick is the one that
		// stops the timer.
		mNow += 999;
		QCOMPARE(countdown(), 0);
		Tovik7ServiceTestAccess::tickCountdown(*mService);
		QVERIFY(!Tovik7ServiceTestAccess::countdownTimer(*mService).isActive());
		QCOMPARE(ticks.size(), 2);
		// Past the end the countdown stays at 0 and does not go negative.
		mNow += 5000;
		QCOMPARE(countdown(), 0);
	}

	void codeCheckRefusedLocally_data() {
		QTest::addColumn<bool>("requested");
		QTest::addColumn<QString>("code");
		QTest::addColumn<QString>("sentence");
		const QString sixDigits = "Enter the six-digit code from your email.";
		QTest::newRow("no code requested") << false << "123456"
		                                   << "Request a login code first.";
		QTest::newRow("five digits") << true << "12345" << sixDigits;
		// These are digits in Unicode but not ASCII 0 to 9, so a check that accepts any Unicode
		// digit would fail this row.
		QTest::newRow("full-width digits") << true << QString::fromUtf8("１２３４５６") << sixDigits;
		// Unlike the email address, the code is not trimmed.
		QTest::newRow("leading blank") << true << " 123456" << sixDigits;
	}
	void codeCheckRefusedLocally() {
		QFETCH(bool, requested);
		QFETCH(QString, code);
		if (requested) requestCode();
		// Taken after requestCode(), which sends a request of its own; the check must add none to
		// it.
		const int sent = mServer->requests().size();
		mService->verifyLoginCode(code, false);
		QTEST(error(), "sentence");
		QCOMPARE(mServer->requests().size(), sent);
	}

	void codeCheckReplies_data() {
		QTest::addColumn<int>("status");
		QTest::addColumn<QString>("sentence");
		QTest::addColumn<int>("seconds");
		// 10 s of the 30 s countdown have passed when the check is made, so 20 remain; a 429
		// discards that remainder and starts again at 60.
		QTest::newRow("401 keeps the address and the countdown") << 401 << InvalidCode << 20;
		QTest::newRow("429 restarts the countdown")
		    << 429 << "Too many sign-in attempts. Please wait before trying again." << 60;
	}
	void codeCheckReplies() {
		QFETCH(int, status);
		requestCode(30);
		mNow += 10000;
		// Both rows get the same body, so the status alone decides the sentence.
		mServer->on("POST", CodeVerifyPath, FakeReply::raw(status, R"({"error":"invalid_code"})"));
		mService->verifyLoginCode("654321", true);
		QVERIFY(read("busy").toBool());
		settle();
		QTEST(error(), "sentence");
		QTEST(countdown(), "seconds");
		QCOMPARE(read("loginCodeEmail").toString(), mAccount->email);
		QVERIFY(Tovik7ServiceTestAccess::countdownTimer(*mService).isActive());
		const QJsonObject body = mServer->requests().last().json();
		// Compares the whole object, so an extra member fails too; the true passed as second
		// argument does not appear in the body.
		QCOMPARE(body, QJsonObject({{"email", mAccount->email},
		                            {"device_id", mService->getDeviceId()},
		                            {"code", "654321"},
		                            {"platform", "unknown"}}));
	}

	void codeCheckGoesOnToTheEnrollment() {
		requestCode();
		mService->verifyLoginCode(mAccount->loginCode, false);
		// From here a code sign-in follows the same road as a password one: the enrollment is
		// fetched, and the access token is already in the session.
		QTRY_COMPARE_WITH_TIMEOUT(mServer->count("GET", "/v1/mobile/enrollment/*"), 1, waitLimit(5000));
		QCOMPARE(Tovik7ServiceTestAccess::session(*mService).value("tokens").toObject().value("access_token"),
		         mAccount->accessToken());
	}
};

// The moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file, and
// it has to come after the class.
ORVELLE_TEST(Tovik7ServiceSignInTest)
#include "Tovik7ServiceSignInTest.moc"
