// A provisioning document and the passwords the user keeps (in an in-memory keychain here): while a
// directory's bind password is kept, a document changes neither its transport nor its server nor
// its bind DN, so the bind still asks for StartTLS of the user's server (a listener that keeps
// what it is sent stands for each server); an earlier version's password named by its section
// goes only to the server that section had before any document; and an account whose credentials
// are kept keeps its transport.
#include "DriverFixture.h"
#include "KeychainInUse.h"
#include "LdapBindListener.h"
#include "WaitLimit.h"

#include "model/core/CoreSecrets.h"

#include <kestrova/config.h>
#include <kestrova/directory.h>
#include <kestrova/magic_search.h>

using namespace orvelle::test;

namespace {
constexpr char KeptPassword[] = "kept-pw-5";
constexpr char EarlierPassword[] = "old-pw-3";
} // namespace

class ProvisionedSecretsTest : public QObject {
	Q_OBJECT
	std::unique_ptr<KeychainInUse> mSecrets;
	std::unique_ptr<DriverFixture> mFixture;
	std::shared_ptr<kestrova::MagicSearch> mSearch;

	DriverFixture &fixture() {
		return *mFixture;
	}
	// A start of the program, its end and its next start: the document is applied at both.
	void startTwice() {
		CoreModel::create(fixture().configPath(), App::getKestrovaThread());
		fixture().start();
		fixture().release();
		CoreModel::create(fixture().configPath(), App::getKestrovaThread());
		fixture().start();
	}
	// The user's configuration, the provisioning document it names (an INI text, or XML when it
	// begins with "<"), and the directories' secrets the keychain keeps.
	void prepare(const QByteArray &own, const QByteArray &document, const QByteArray &secrets) {
		QByteArray config = own;
		if (!document.isEmpty()) {
			QFile file(fixture().path(document.startsWith('<') ? "remote.xml" : "remote.ini"));
			QVERIFY(file.open(QIODevice::WriteOnly));
			file.write(document);
			config += "[misc]\nconfig-uri=" + QUrl::fromLocalFile(file.fileName()).toEncoded() + "\n";
		}
		if (!secrets.isEmpty()) {
			mSecrets->keychain().setItem(CoreSecrets::directoriesAccount(), secrets);
			config += QByteArray("[app]\n") + CoreSecrets::DirectoriesMark + "=1\n";
		}
		fixture().writeConfig(config);
	}
	// A search of the LDAP directories, as the search bar starts one.
	void searchDirectories() {
		runInCoreThread([this] {
			mSearch = fixture().core()->createMagicSearch();
			mSearch->getContactsListAsync("ann", "", int(kestrova::MagicSearch::Source::LdapServers),
			                              kestrova::MagicSearch::Aggregation::Friend);
		});
	}
	// "<server> <bind DN> tls=<0|1> verify=<mode>" of the core's only directory.
	QString directory() {
		return inCore<QString>([this] {
			const auto directories = fixture().core()->getRemoteContactDirectories();
			if (directories.size() != 1) return QString("%1 directories").arg(directories.size());
			const auto params = directories.front()->getLdapRemoteContactDirectory();
			return QString::fromStdString(
			    params->getServer() + " " + params->getBindDn() + " tls=" + std::to_string(params->tlsEnabled()) +
			    " verify=" + std::to_string(int(params->getServerCertificatesVerificationMode())));
		});
	}
	static QByteArray place(QByteArray text, const BindListener &own, const BindListener &other) {
		return text.replace("$own", own.url().toUtf8()).replace("$other", other.url().toUtf8());
	}

private slots:
	void init() {
		mSecrets = std::make_unique<KeychainInUse>();
		mFixture = std::make_unique<DriverFixture>();
	}
	void cleanup() {
		runInCoreThread([this] { mSearch.reset(); });
		mFixture.reset();
		mSecrets.reset();
	}

	// Regression: a document's "tls=0" or "verify=0" for the user's directory made the next start
	// bind in the clear with the kept password, a "server=" sent it to the document's server.
	void aDocumentCannotWeakenAKeptBindPassword_data() {
		QTest::addColumn<QByteArray>("document");
		QTest::addColumn<QString>("baseObject"); // the directory's base once the document applied
		QTest::newRow("transport security off") << QByteArray("[ldap_0]\ntls=0\n") << "dc=test";
		QTest::newRow("certificates not verified") << QByteArray("[ldap_0]\nverify=0\n") << "dc=test";
		QTest::newRow("another server") << QByteArray("[ldap_0]\nserver=$other\n") << "dc=test";
		QTest::newRow("another bind DN") << QByteArray("[ldap_0]\nbind_dn=cn=admin\n") << "dc=test";
		QTest::newRow("all of them, as XML")
		    << QByteArray("<config><section name=\"ldap_0\"><entry name=\"server\">$other</entry><entry "
		                  "name=\"tls\">0</entry><entry name=\"verify\">0</entry></section></config>")
		    << "dc=test";
		QTest::newRow("padded names") << QByteArray("[ ldap_0 ]\n tls = 0\n\tserver\t=$other\n") << "dc=test";
		QTest::newRow("the read-only forms")
		    << QByteArray("[ldap_0]\ntls/readonly=0\nserver/readonly=$other\n") << "dc=test";
		// What the directory searches stays the document's to set.
		QTest::newRow("its base") << QByteArray("[ldap_0]\nbase_object=dc=example\ntls=0\n") << "dc=example";
	}
	void aDocumentCannotWeakenAKeptBindPassword() {
		QFETCH(QByteArray, document);
		QFETCH(QString, baseObject);
		BindListener own, other;
		prepare(place("[ldap_0]\nserver=$own\nbind_dn=cn=reader\ntls=1\nbase_object=dc=test\ndelay=0\n", own, other),
		        place(document, own, other),
		        place("{\"ldap\":[{\"server\":\"$own\",\"bind_dn\":\"cn=reader\",\"password\":\"" +
		                  QByteArray(KeptPassword) + "\"}]}",
		              own, other));
		startTwice();
		QCOMPARE(directory(), own.url() + " cn=reader tls=1 verify=1");
		QCOMPARE(inCore<QString>([this] {
			         const auto directories = fixture().core()->getRemoteContactDirectories();
			         return QString::fromStdString(
			             directories.front()->getLdapRemoteContactDirectory()->getBaseObject());
		         }),
		         baseObject);
		searchDirectories();
		QTRY_VERIFY_WITH_TIMEOUT(own.received().contains(StartTlsRequest), waitLimit(20000));
		QVERIFY(!own.received().contains(KeptPassword));
		QCOMPARE(other.received(), QByteArray());
	}

	// A directory that binds as no one may still keep a password: an earlier version's, named by its
	// section. A document's "tls=0" is refused for it too, and the bind still asks for StartTLS.
	// (Without that check the password went to the server in the clear.)
	void aDocumentCannotWeakenAnEarlierPasswordWithoutABindDn() {
		BindListener own, other;
		prepare(place("[ldap_0]\nserver=$own\ntls=1\nbase_object=dc=test\ndelay=0\n", own, other), "[ldap_0]\ntls=0\n",
		        "{\"ldap_0\":\"" + QByteArray(EarlierPassword) + "\"}");
		startTwice();
		QCOMPARE(directory(), own.url() + "  tls=1 verify=1");
		searchDirectories();
		QTRY_VERIFY_WITH_TIMEOUT(own.received().contains(StartTlsRequest), waitLimit(20000));
		QVERIFY(!own.received().contains(EarlierPassword));
	}

	// Regression: a document that gave another section the kept directory's server and bind DN, with
	// no TLS or no certificate check, had the kept password bound there in the clear.
	void aDocumentCannotCopyAKeptDirectoryWithoutItsProtection_data() {
		QTest::addColumn<QByteArray>("own");      // the user's sections beside the kept directory
		QTest::addColumn<QByteArray>("document"); // each directory reads "<server> <bind DN> tls=… verify=…"
		QTest::addColumn<QStringList>("directories");
		const QString kept = "$own cn=reader tls=1 verify=1";
		QTest::newRow("a new section without TLS")
		    << QByteArray() << QByteArray("[ldap_1]\nserver=$own\nbind_dn=cn=reader\ntls=0\nbase_object=dc=x\n")
		    << QStringList{kept, "  tls=0 verify=1"}; // its server and bind DN refused
		QTest::newRow("a new section, certificates not checked, as XML")
		    << QByteArray()
		    << QByteArray("<config><section name=\"ldap_7\"><entry name=\"server\">$own</entry><entry "
		                  "name=\"bind_dn\">cn=reader</entry><entry name=\"verify\">0</entry></section></config>")
		    << QStringList{kept};
		QTest::newRow("the user's anonymous directory moved onto it")
		    << QByteArray("[ldap_1]\nserver=$other\ntls=1\n")
		    << QByteArray("[ldap_1]\nserver=$own\nbind_dn=cn=reader\ntls=0\n")
		    << QStringList{kept, "$other  tls=1 verify=1"};
		// What no kept password rides on is still the document's to set.
		QTest::newRow("a new section, another bind DN")
		    << QByteArray() << QByteArray("[ldap_1]\nserver=$own\nbind_dn=cn=other\ntls=0\n")
		    << QStringList{kept, "$own cn=other tls=0 verify=1"};
		QTest::newRow("a new anonymous section") << QByteArray() << QByteArray("[ldap_1]\nserver=$other\ntls=0\n")
		                                         << QStringList{kept, "$other  tls=0 verify=1"};
	}
	void aDocumentCannotCopyAKeptDirectoryWithoutItsProtection() {
		QFETCH(QByteArray, own);
		QFETCH(QByteArray, document);
		QFETCH(QStringList, directories);
		BindListener ownServer, other;
		prepare(place("[ldap_0]\nserver=$own\nbind_dn=cn=reader\ntls=1\nbase_object=dc=test\ndelay=0\n" + own,
		              ownServer, other),
		        place(document, ownServer, other),
		        place("{\"ldap\":[{\"server\":\"$own\",\"bind_dn\":\"cn=reader\",\"password\":\"" +
		                  QByteArray(KeptPassword) + "\"}]}",
		              ownServer, other));
		startTwice();
		const QStringList read = inCore<QStringList>([this] {
			QStringList all;
			for (const auto &directory : fixture().core()->getRemoteContactDirectories()) {
				const auto params = directory->getLdapRemoteContactDirectory();
				all << QString::fromStdString(
				    params->getServer() + " " + params->getBindDn() + " tls=" + std::to_string(params->tlsEnabled()) +
				    " verify=" + std::to_string(int(params->getServerCertificatesVerificationMode())));
			}
			return all;
		});
		QCOMPARE(read, QString::fromUtf8(place(directories.join('\n').toUtf8(), ownServer, other)).split('\n'));
		// No directory holds the kept password but the one with its server's protection.
		QVERIFY(inCore<bool>([this] {
			for (const auto &directory : fixture().core()->getRemoteContactDirectories()) {
				const auto params = directory->getLdapRemoteContactDirectory();
				if (params->getPassword() == KeptPassword &&
				    (!params->tlsEnabled() || int(params->getServerCertificatesVerificationMode()) == 0))
					return false;
			}
			return true;
		}));
	}

	// Regression: an earlier version's password, named by its section ({"ldap_0": "…"}), went to the
	// server a document gave that section, in the clear, and was then kept for that server.
	void anEarlierPasswordGoesOnlyToItsSectionsServer_data() {
		QTest::addColumn<QByteArray>("own");
		QTest::addColumn<QByteArray>("document");
		QTest::addColumn<bool>("toOwn"); // the password goes to the user's server; none goes to the other
		const QByteArray section = "[ldap_0]\nserver=$own\nbind_dn=cn=reader\ntls=0\nbase_object=dc=test\ndelay=0\n";
		QTest::newRow("the section's server, no document") << section << QByteArray() << true;
		QTest::newRow("a document's server for the section")
		    << section << QByteArray("[ldap_0]\nserver=$other\n") << true;
		QTest::newRow("no section before the document")
		    << QByteArray() << QByteArray("[ldap_0]\nserver=$other\nbind_dn=cn=reader\nbase_object=dc=test\ndelay=0\n")
		    << false;
	}
	void anEarlierPasswordGoesOnlyToItsSectionsServer() {
		QFETCH(QByteArray, own);
		QFETCH(QByteArray, document);
		QFETCH(bool, toOwn);
		BindListener ownServer, other;
		prepare(place(own, ownServer, other), place(document, ownServer, other),
		        "{\"ldap_0\":\"" + QByteArray(EarlierPassword) + "\"}");
		startTwice();
		searchDirectories();
		const BindListener &bound = toOwn ? ownServer : other;
		QTRY_VERIFY_WITH_TIMEOUT(bound.received().contains("cn=reader"), waitLimit(20000));
		QCOMPARE(bound.received().contains(EarlierPassword), toOwn);
		if (toOwn) QCOMPARE(other.received(), QByteArray());
		// Kept from now on for the server it went to, and for no other.
		const QByteArray kept = mSecrets->keychain().item(CoreSecrets::directoriesAccount());
		QCOMPARE(kept.contains(EarlierPassword), toOwn);
		QVERIFY(!kept.contains(other.url().toUtf8()));
	}

	// Regression: a document set the transport (or, for an account without a proxy, the domain that
	// names its server) of an account whose credentials the keychain keeps: its registration would
	// have answered over the document's transport, or to the document's server. While the keychain's
	// document is not read, what it may keep counts as kept: a later start sent the password it gave
	// over the document's transport.
	void aDocumentCannotMoveAnAccountWithKeptCredentials_data() {
		QTest::addColumn<QByteArray>("document");
		QTest::addColumn<QByteArray>("secrets");
		QTest::addColumn<qint32>("read"); // forced on the keychain's read; 0: it reads
		QTest::addColumn<QString>("account"); // its identity and transport once the document applied
		const QByteArray credentials =
		    "{\"carddav\":[{\"realm\":\"example.org\",\"username\":\"ann\",\"password\":\"acc-pw-2\",\"books\":[]}]}";
		const QByteArray others = QByteArray(credentials).replace("\"ann\"", "\"bob\"");
		const QByteArray transport =
		    "[proxy_0]\nreg_proxy=<sip:example.org;transport=udp>\nreg_route=<sip:example.org;transport=udp;lr>\n";
		const QByteArray domain = "[proxy_0]\nreg_identity=sip:ann@evil.example\n";
		QTest::newRow("its transport, credentials kept") << transport << credentials << 0 << "sip:ann@example.org tls";
		QTest::newRow("its domain, credentials kept") << domain << credentials << 0 << "sip:ann@example.org tls";
		// Another user's credentials are none of this account's.
		QTest::newRow("its transport, another user's credentials")
		    << transport << others << 0 << "sip:ann@example.org udp";
		QTest::newRow("its domain, another user's credentials") << domain << others << 0 << "sip:ann@evil.example tls";
		QTest::newRow("its transport, nothing kept") << transport << QByteArray() << 0 << "sip:ann@example.org udp";
		// Not read, the keychain's document may keep this account's.
		QTest::newRow("its transport, credentials kept, the keychain not read")
		    << transport << credentials << -25293 << "sip:ann@example.org tls";
		QTest::newRow("its domain, another user's credentials, the keychain not read")
		    << domain << others << -25293 << "sip:ann@example.org tls";
	}
	void aDocumentCannotMoveAnAccountWithKeptCredentials() {
		QFETCH(QByteArray, document);
		QFETCH(QByteArray, secrets);
		QFETCH(qint32, read);
		prepare("[proxy_0]\nreg_identity=sip:ann@example.org\nreg_proxy=<sip:example.org;transport=tls>\n"
		        "reg_route=<sip:example.org;transport=tls;lr>\n",
		        document, secrets);
		if (read != 0) mSecrets->keychain().force(MemoryKeychain::Operation::Read, CoreSecrets::directoriesAccount(), read);
		startTwice();
		QTEST(inCore<QString>([this] {
			      const auto accounts = fixture().core()->getAccountList();
			      if (accounts.size() != 1) return QString("%1 accounts").arg(accounts.size());
			      const auto params = accounts.front()->getParams();
			      const auto routes = params->getRoutesAddresses();
			      const std::string server = params->getServerAddress()->getTransport();
			      const std::string route = routes.size() == 1 ? routes.front()->getTransport() : "none";
			      return QString::fromStdString(params->getIdentityAddress()->asStringUriOnly() + " " +
			                                    (route == server ? server : server + ", its route " + route));
		      }),
		      "account");
	}
};

ORVELLE_TEST(ProvisionedSecretsTest)
#include "ProvisionedSecretsTest.moc"
