// The account-manager services model against the stand-in's scripted server: what each operation
// asks, one request followed at a time, and a failure forgotten before it is told.
#include "DriverFixture.h"

#include "app/utils/Utils.h"
#include "model/account/AccountManagerServicesModel.h"

#include <QMutex>
#include <kestrova/account_manager_services.h>

using namespace orvelle::test;

namespace {
using Answer = kestrova::sim::AccountManagerAnswer;
using Type = kestrova::AccountManagerServicesRequest::Type;
} // namespace

// Each case drives the model in the core's thread and then compares the text lines its three
// signals left behind. A whole list is compared every time, so an answer too many fails a case
// just as a missing one does.
class AccountManagerServicesModelTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;
	// Made, used and released in the core's thread; the test's own thread only holds the pointer.
	std::shared_ptr<AccountManagerServicesModel> mServices;
	// Guards mOutcomes, which the signal handlers fill from the emitting thread while the cases
	// read it from the test's.
	QMutex mMutex;
	QStringList mOutcomes;

	// Operations given in one call go out back to back, with no pumping between them; a case that
	// needs the first answer before the second request calls this twice.
	void onServices(const std::function<void(AccountManagerServicesModel &)> &fn) {
		runInCoreThread([&] { fn(*mServices); });
		mFixture->pump();
	}
	// Reading also empties the list, so a second call in a case returns only what came since the
	// first.
	QStringList outcomes() {
		QMutexLocker guard(&mMutex);
		return std::exchange(mOutcomes, {});
	}
	void note(const QString &outcome) {
		QMutexLocker guard(&mMutex);
		mOutcomes << outcome;
	}

private slots:
	void init() {
		outcomes(); // nothing carried over from the previous case
		mFixture = std::make_unique<DriverFixture>();
		mFixture->start();
		const auto core = mFixture->core();
		// Built inside the core's thread so that the QObject belongs to it.
		mServices = inCore<std::shared_ptr<AccountManagerServicesModel>>(
		    [&] { return Utils::makeQObject_ptr<AccountManagerServicesModel>(core->createAccountManagerServices()); });
		using Request = std::shared_ptr<const kestrova::AccountManagerServicesRequest>;
		// A direct connection runs the handler at once in the emitting thread. The default would
		// queue it for this object's thread, and the line might not be there yet when a case reads
		// the outcomes.
		connect(
		    mServices.get(), &AccountManagerServicesModel::requestSuccessfull, this,
		    [this](const Request &request, const std::string &data) {
			    note(QString("success %1 %2").arg(int(request->getType())).arg(QString::fromStdString(data)));
		    },
		    Qt::DirectConnection);
		connect(
		    mServices.get(), &AccountManagerServicesModel::requestError, this,
		    [this](const Request &request, int status, const std::string &message,
		           const std::shared_ptr<const kestrova::Dictionary> &fields) {
			    QStringList keys;
			    // The fields may be null, which gives an empty list of keys and ends the line with
			    // "[]".
			    for (const auto &key : fields ? fields->getKeys() : std::list<std::string>())
				    keys << QString::fromStdString(key);
			    // The message and the keys go in by one call, so a "%4" inside the message would
			    // stay as it is.
			    note(QString("error %1 %2 %3 [%4]")
			             .arg(int(request->getType()))
			             .arg(status)
			             .arg(QString::fromStdString(message), keys.join(',')));
		    },
		    Qt::DirectConnection);
		connect(
		    mServices.get(), &AccountManagerServicesModel::devicesListFetched, this,
		    [this](const Request &, const std::list<std::shared_ptr<kestrova::AccountDevice>> &devices) {
			    QStringList names;
			    for (const auto &device : devices)
				    names << QString::fromStdString(device->getName());
			    note("devices " + names.join(','));
		    },
		    Qt::DirectConnection);
	}
	void cleanup() {
		// The model goes first, in its own thread, while the fixture that provides the core still
		// stands.
		runInCoreThread([this] { mServices.reset(); });
		mFixture.reset();
	}

	void operationsBuildTheirRequests() {
		const auto ann = kestrova::Address::parse("sip:ann@example.org");
		onServices([&](AccountManagerServicesModel &s) {
			s.createAccountUsingToken("ann", "secret", "creation-token", "SHA-256");
			s.linkEmailByEmail(ann, "ann@mail.example");
			s.linkPhoneNumberToAccountUsingCode(ann, "1234");
		});
		const auto requests = kestrova::sim::accountManagerRequests();
		// A wrong count ends the case here, before the indexes below could reach past the end.
		QCOMPARE(requests.size(), size_t(3));
		QCOMPARE(requests[0].type, int(Type::CreateAccountUsingToken));
		// The core's builder takes the algorithm before the token.
		QCOMPARE(requests[0].arguments, (std::vector<std::string>{"ann", "secret", "SHA-256", "creation-token"}));
		QCOMPARE(requests[1].type, int(Type::SendEmailLinkingCodeByEmail));
		QCOMPARE(requests[1].arguments, (std::vector<std::string>{"sip:ann@example.org", "ann@mail.example"}));
		QCOMPARE(requests[2].type, int(Type::LinkPhoneNumberUsingCode));
		// Only the last one's answer (unscripted, so refused) reaches the caller.
		QCOMPARE(outcomes(), QStringList{"error 5 503 Service unavailable []"});
	}

	void onlyTheLatestRequestIsFollowed() {
		kestrova::sim::setAccountManagerAnswers(int(Type::AccountCreationRequestToken),
		                                        {{200, "https://captcha/1", "", {}}});
		kestrova::sim::setAccountManagerAnswers(int(Type::AccountCreationTokenFromAccountCreationRequestToken),
		                                        {{200, "creation-token", "", {}}});
		onServices([](AccountManagerServicesModel &s) {
			s.requestToken();
			s.convertCreationRequestTokenIntoCreationToken("1");
		});
		QCOMPARE(outcomes(), QStringList{"success 2 creation-token"});
	}

	void aFailureIsToldOnceAndForgotten() {
		// Two answers for one type are used in turn: the first call gets the 422, the second the
		// 200.
		kestrova::sim::setAccountManagerAnswers(
		    int(Type::CreateAccountUsingToken),
		    {{422, "", "invalid fields", {{"username", "taken"}, {"password", "short"}}},
		     {200, "sip:ann@example.org", "", {}}});
		onServices([](AccountManagerServicesModel &s) { s.createAccountUsingToken("ann", "pw", "t", "SHA-256"); });
		QCOMPARE(outcomes(), QStringList{"error 3 422 invalid fields [username,password]"});
		// The next operation goes out as usual.
		onServices([](AccountManagerServicesModel &s) { s.createAccountUsingToken("ann", "longer", "t", "SHA-256"); });
		// Had the failure been kept or told again, an "error 3 422" line would stand here too.
		QCOMPARE(outcomes(), QStringList{"success 3 sip:ann@example.org"});
	}

	void devicesOfTheAddress() {
		kestrova::sim::addAccountDevice("sip:ann@example.org", "u1", "Laptop", "Orvelle/1.0 (Linux)", 1700000000);
		kestrova::sim::addAccountDevice("sip:ann@example.org", "u2", "Phone", "Orvelle/1.0 (Android)", 1700000100);
		// Another address's device, which must stay out of the list.
		kestrova::sim::addAccountDevice("sip:bob@example.org", "u3", "Desk", "Orvelle/1.0 (Linux)", 1700000200);
		onServices(
		    [](AccountManagerServicesModel &s) { s.getDeviceList(kestrova::Address::parse("sip:ann@example.org")); });
		QCOMPARE(outcomes(), QStringList{"devices Laptop,Phone"});
	}

	void unscriptedRequestsFail() {
		onServices([](AccountManagerServicesModel &s) { s.requestToken(); });
		QCOMPARE(outcomes(), QStringList{"error 1 503 Service unavailable []"});
	}
};

ORVELLE_TEST(AccountManagerServicesModelTest)
#include "AccountManagerServicesModelTest.moc"
