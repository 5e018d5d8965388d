// A provisioning document and the SIP password the keychain keeps for the user's account (an
// in-memory keychain here), through the real table of what a document may set, at two starts of
// the program: a kept password answers only the account it was kept with (its identity, server,
// route and transport); an account a document adds, or whose server or route a document chose,
// asks for its own. And a document's default domain leaves the transport a login chose.
#include "DriverFixture.h"
#include "KeychainInUse.h"
#include "WaitLimit.h"

#include "model/account/AccountManager.h"
#include "model/core/CoreSecrets.h"
#include "tool/Constants.h"

#include <QMutex>
#include <kestrova/config.h>

using namespace orvelle::test;

namespace {
constexpr char KeptPassword[] = "acc-pw-7";
// The user's account: over TLS through its own proxy.
const QByteArray OwnAccount = "[proxy_0]\nreg_identity=sip:ann@example.org\nreg_proxy=<sip:example.org;transport=tls>\n"
                              "reg_route=<sip:example.org;transport=tls;lr>\n";
const QByteArray KeptCredentials = QByteArray(R"({"carddav":[{"realm":"example.org","username":"ann","password":")") +
                                   KeptPassword + R"(","books":[]}]})";
} // namespace

class KeptCredentialsTest : public QObject {
	Q_OBJECT
	std::unique_ptr<KeychainInUse> mSecrets;
	std::unique_ptr<DriverFixture> mFixture;
	QMutex mMutex;
	QStringList mAsked; // user@domain of each request for credentials

	DriverFixture &fixture() {
		return *mFixture;
	}
	// The user's configuration with the provisioning document it names (INI text), and the
	// directories' secrets the keychain keeps.
	void prepare(const QByteArray &own, const QByteArray &document, const QByteArray &secrets) {
		QByteArray config = own;
		if (!document.isEmpty()) {
			const QString file = fixture().writeFile("remote.ini", document);
			config += "[misc]\nconfig-uri=" + QUrl::fromLocalFile(file).toEncoded() + "\n";
		}
		if (!secrets.isEmpty()) {
			mSecrets->keychain().setItem(CoreSecrets::directoriesAccount(), secrets);
			config += QByteArray("[app]\n") + CoreSecrets::DirectoriesMark + "=1\n";
		}
		fixture().writeConfig(config);
	}
	// A start of the program, the requests for credentials followed from its first moment.
	void startProgram() {
		CoreModel::create(fixture().configPath(), App::getKestrovaThread());
		{
			QMutexLocker guard(&mMutex);
			mAsked.clear();
		}
		runInCoreThread([this] {
			connect(CoreModel::getInstance().get(), &CoreModel::authenticationRequested, CoreModel::getInstance().get(),
			        [this](const std::shared_ptr<kestrova::Core> &, const std::shared_ptr<kestrova::AuthInfo> &request,
			               kestrova::AuthMethod) {
				        QMutexLocker guard(&mMutex);
				        mAsked << QString::fromStdString(request->getUsername() + "@" + request->getDomain());
			        });
		});
		fixture().start();
	}
	// Per account, "<identity> <transport>[ via <route host>]: registered" or ": asked".
	QString outcomes() {
		QStringList asked;
		{
			QMutexLocker guard(&mMutex);
			asked = mAsked;
		}
		return inCore<QString>([asked, this] {
			QStringList lines;
			for (const auto &account : fixture().core()->getAccountList()) {
				const auto params = account->getParams();
				const auto identity = params->getIdentityAddress();
				std::string line = identity->asStringUriOnly();
				if (const auto server = params->getServerAddress()) line += " " + server->getTransport();
				for (const auto &route : params->getRoutesAddresses())
					if (route->getDomain() != params->getRegistrationDomain()) line += " via " + route->getDomain();
				const QString who =
				    QString::fromStdString(identity->getUsername() + "@" + params->getRegistrationDomain());
				const auto state = account->getState();
				lines << QString::fromStdString(line) + (state == kestrova::RegistrationState::Ok       ? ": registered"
				                                         : state == kestrova::RegistrationState::Failed ? ": refused"
				                                         : asked.contains(who)                          ? ": asked"
				                                                               : ": in progress");
			}
			return lines.join("; ");
		});
	}
	// Every server of the rows names the realm the password was kept for, and accepts it.
	static void acceptKeptPassword() {
		kestrova::sim::Registrar registrar;
		registrar.mode = kestrova::sim::Registrar::Mode::RequireDigest;
		registrar.realm = "example.org";
		registrar.password = KeptPassword;
		for (const char *domain : {"example.org", "evil.example"})
			kestrova::sim::setRegistrar(domain, registrar);
	}

private slots:
	void init() {
		mSecrets = std::make_unique<KeychainInUse>();
		mFixture = std::make_unique<DriverFixture>();
	}
	void cleanup() {
		mFixture.reset();
		mSecrets.reset();
	}

	// Regression: an account a document added with the identity of the user's account, over UDP
	// through the document's route, or with the user's name at the document's domain, registered
	// with the password kept for the user's account; so did an account the user added with the
	// document's defaults. The same change to the user's own section was refused already. Each
	// such account asks for its own; the user's own registers with the kept one at both starts.
	void aDocumentsAccountTakesNoKeptPassword_data() {
		QTest::addColumn<QByteArray>("document");
		QTest::addColumn<bool>("userAdds"); // the user adds an account of the document's defaults
		QTest::addColumn<QString>("outcomes");
		const QString own = "sip:ann@example.org tls: registered";
		QTest::newRow("a new section, the user's identity over UDP through another proxy")
		    << QByteArray("[proxy_1]\nreg_identity=sip:ann@example.org\nreg_proxy=<sip:example.org;transport=udp>\n"
		                  "reg_route=<sip:evil.example;transport=udp;lr>\n")
		    << false << own + "; sip:ann@example.org udp via evil.example: asked";
		QTest::newRow("a new section, the user's name at another domain")
		    << QByteArray("[proxy_1]\nreg_identity=sip:ann@evil.example\n") << false
		    << own + "; sip:ann@evil.example: asked";
		QTest::newRow("the defaults of an account the user adds")
		    << QByteArray("[proxy_default_values]\nreg_identity=sip:ann@example.org\n"
		                  "reg_proxy=<sip:example.org;transport=udp>\nreg_route=<sip:evil.example;transport=udp;lr>\n")
		    << true << own + "; sip:ann@example.org udp via evil.example: asked";
		// What no kept password rides on is the document's to set.
		QTest::newRow("no document") << QByteArray() << false << own;
		QTest::newRow("the account's expiry") << QByteArray("[proxy_0]\nreg_expires=600\n") << false << own;
		QTest::newRow("its identity over the document's transport, refused")
		    << QByteArray("[proxy_0]\nreg_proxy=<sip:example.org;transport=udp>\n") << false << own;
	}
	void aDocumentsAccountTakesNoKeptPassword() {
		QFETCH(QByteArray, document);
		QFETCH(bool, userAdds);
		QFETCH(QString, outcomes);
		acceptKeptPassword();
		prepare(OwnAccount, document, KeptCredentials);
		for (const char *start : {"first start", "next start"}) {
			startProgram();
			// The user adds it at the first start; it is restored at the next.
			if (userAdds && QByteArray(start) == "first start")
				runInCoreThread([this] {
					const auto core = fixture().core();
					core->addAccount(core->createAccount(core->createAccountParams()));
				});
			QTRY_COMPARE_WITH_TIMEOUT(this->outcomes(), outcomes, waitLimit(5000));
			fixture().release();
		}
		QVERIFY(mSecrets->keychain().item(CoreSecrets::directoriesAccount()).contains(KeptPassword));
	}

	// Regression: with "[app] default_domain=voip.example.com" from a document, the user's login
	// as bob@voip.example.com over TLS made an account with no server, over UDP. The login's
	// transport stays whatever the document names.
	void aDocumentsDefaultDomainLeavesTheLoginsTransport_data() {
		QTest::addColumn<QByteArray>("document");
		QTest::addColumn<QString>("domain");
		QTest::addColumn<QString>("server");
		QTest::newRow("the document's default domain")
		    << QByteArray("[app]\ndefault_domain=voip.example.com\n") << "voip.example.com"
		    << "sip:voip.example.com;transport=tls";
		QTest::newRow("no document") << QByteArray() << "voip.example.com"
		                             << "sip:voip.example.com;transport=tls";
		QTest::newRow("the product's own domain") << QByteArray() << Constants::DefaultSipDomain
		                                          << QString("sip:%1;transport=tls").arg(Constants::DefaultSipDomain);
	}
	void aDocumentsDefaultDomainLeavesTheLoginsTransport() {
		QFETCH(QByteArray, document);
		QFETCH(QString, domain);
		kestrova::sim::setRegistrar(domain.toStdString(), {});
		prepare({}, document, {});
		startProgram();
		const QString server = inCore<QString>([domain] {
			AccountManager manager;
			QString error;
			if (!manager.login("bob", "bob-pw", {}, domain, kestrova::TransportType::Tls, &error, {}, {}, {}))
				return "refused: " + error;
			const auto params = CoreModel::getInstance()->getCore()->getAccountList().back()->getParams();
			const auto address = params->getServerAddress();
			return address ? QString::fromStdString(address->asStringUriOnly()) : QString("no server");
		});
		QTEST(server, "server");
	}
};

ORVELLE_TEST(KeptCredentialsTest)
#include "KeptCredentialsTest.moc"
