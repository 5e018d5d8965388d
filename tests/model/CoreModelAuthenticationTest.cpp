// Authentication requests of the core as the driver relays them, and the OpenID countdown of
// the bearer-token sign-ins.
#include "BusTestSupport.h"
#include "FakeTovik7Server.h"

#include "model/auth/OIDCModel.h"
#include "model/core/CoreModel.h"

using namespace orvelle::test;

class CoreModelAuthenticationTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;
	SignalRecorder::Owned mBus;
	// The authorization server: its discovery never answers, so every sign-in stays waiting.
	std::unique_ptr<FakeTovik7Server> mProvider;
	const std::string mServer = "https://sso.tovik7.example";

	DriverFixture &fixture() {
		return *mFixture;
	}
	std::shared_ptr<CoreModel> driver() const {
		return CoreModel::getInstance();
	}
	void useRegistrar(kestrova::sim::Registrar::Mode mode, const std::string &server) {
		setRegistrar(mode, server, "sip.example.org");
	}
	// The signals of the sign-in since the last call.
	QStringList take() {
		fixture().pump();
		QStringList kept;
		for (const QString &name : mBus->take())
			if (name != "accountAdded" && name != "accountRegistrationStateChanged") kept << name;
		return kept;
	}
	QList<int> refresh() {
		QSignalSpy remaining(driver().get(), &CoreModel::oidcRemainingTimeBeforeTimeoutChanged);
		runInCoreThread([this] { driver()->refreshOidcRemainingTime(); });
		QList<int> values;
		for (const auto &arguments : remaining)
			values << arguments.at(0).toInt();
		return values;
	}

private slots:
	void init() {
		mProvider = std::make_unique<FakeTovik7Server>();
		mProvider->on("GET", "/.well-known/openid-configuration", FakeReply().hold());
		mFixture = std::make_unique<DriverFixture>();
		fixture().start();
		mBus = SignalRecorder::inThreadOf(driver().get()); // the pump emits in the core thread
		fixture().pump();
		mBus->take();
	}
	void cleanup() {
		mBus.reset();
		mFixture.reset();
		mProvider.reset();
	}

	void requestsWithoutASignInAreOnlyRelayed_data() {
		QTest::addColumn<int>("mode");
		QTest::addColumn<QString>("server");
		QTest::newRow("digest") << int(kestrova::sim::Registrar::Mode::RequireDigest) << "https://sso.tovik7.example";
		QTest::newRow("bearer without server") << int(kestrova::sim::Registrar::Mode::RequireBearer) << "";
	}
	void requestsWithoutASignInAreOnlyRelayed() {
		QFETCH(int, mode);
		QFETCH(QString, server);
		useRegistrar(kestrova::sim::Registrar::Mode(mode), server.toStdString());
		QSignalSpy requests(driver().get(), &CoreModel::authenticationRequested);
		addAccount(fixture(), "sip:ann@example.org");
		QCOMPARE(take(), QStringList{"authenticationRequested"});
		QCOMPARE(requests.at(0).at(2).value<kestrova::AuthMethod>(),
		         mode == int(kestrova::sim::Registrar::Mode::RequireDigest) ? kestrova::AuthMethod::HttpDigest
		                                                                    : kestrova::AuthMethod::Bearer);
		QVERIFY(refresh().isEmpty());
	}

	void bearerRequestStartsTheCountdown() {
		useRegistrar(kestrova::sim::Registrar::Mode::RequireBearer, mServer);
		addAccount(fixture(), "sip:ann@example.org");
		// Started once the driver listens to the sign-in, so announced before the request.
		QCOMPARE(take(), (QStringList{"timeoutTimerStarted", "authenticationRequested"}));
		const QList<int> remaining = refresh();
		QCOMPARE(remaining.size(), 1);
		QVERIFY2(remaining[0] > 0 && remaining[0] <= OIDCModel::TimeoutMs, qPrintable(QString::number(remaining[0])));
	}

	void sameUserRealmAndServerKeepOneEntry() {
		useRegistrar(kestrova::sim::Registrar::Mode::RequireBearer, mServer);
		const auto ann = addAccount(fixture(), "sip:ann@example.org");
		runInCoreThread([&] { ann->refreshRegister(); });
		QCOMPARE(take(), (QStringList{"timeoutTimerStarted", "authenticationRequested", "timeoutTimerStarted",
		                              "authenticationRequested"}));
		QCOMPARE(refresh().size(), 1); // the newer model only
		// Another user is another entry.
		addAccount(fixture(), "sip:bob@example.org");
		QCOMPARE(refresh().size(), 2);
	}

	void cancellingStopsTheCountdown() {
		useRegistrar(kestrova::sim::Registrar::Mode::RequireBearer, mServer);
		const auto ann = addAccount(fixture(), "sip:ann@example.org");
		take();
		// The replaced model is still reached by a cancel.
		runInCoreThread([&] { ann->refreshRegister(); });
		take();
		runInCoreThread([this] { emit driver()->forceOidcTimeout(); });
		QCOMPARE(take(), (QStringList{"forceOidcTimeout", "timeoutTimerStopped", "timeoutTimerStopped"}));
		QVERIFY(refresh().isEmpty());
		QCOMPARE(ann->getState(), kestrova::RegistrationState::Failed); // the core gave up the registration
		QCOMPARE(kestrova::sim::abortedAuthentications(), (std::vector<std::string>{"ann", "ann"}));
		// A second cancel finds nothing running.
		runInCoreThread([this] { emit driver()->forceOidcTimeout(); });
		QCOMPARE(take(), QStringList{"forceOidcTimeout"});
	}

	void failedRequestEndsTheSignIn() {
		useRegistrar(kestrova::sim::Registrar::Mode::RequireBearer, mServer);
		addAccount(fixture(), "sip:ann@example.org");
		take();
		QSignalSpy failures(driver().get(), &CoreModel::oidcRequestFailed);
		MessageCapture capture;
		runInCoreThread([this] {
			for (OIDCModel *model : driver()->findChildren<OIDCModel *>())
				emit model->requestFailed("invalid_grant");
		});
		QCOMPARE(take(), (QStringList{"oidcRequestFailed", "timeoutTimerStopped"}));
		QCOMPARE(failures.at(0).at(0).toString(), "invalid_grant");
		QCOMPARE(capture.count(QtWarningMsg, "[CoreModel]: Request failed"), 1);
		QCOMPARE(capture.count(QtInfoMsg, "[CoreModel]: Request finished"), 1);
		QVERIFY(refresh().isEmpty());

		// The finished sign-in deleted its model and left its entry empty: the driver's end
		// passes the entry by.
		fixture().pump();
		const std::weak_ptr<CoreModel> released = driver();
		mBus.reset();
		fixture().release();
		QVERIFY(released.expired());
		QCOMPARE(capture.count(QtWarningMsg, "null receiver"), 0);
	}
};

ORVELLE_TEST(CoreModelAuthenticationTest)
#include "CoreModelAuthenticationTest.moc"
