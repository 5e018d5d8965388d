// LDAP directories of the stand-in: parameters that read back as set and survive a directory
// made again from them, the filter text of a query, and searches of a real slapd on loopback
// (names, SIP addresses or bare users with the SIP domain, a query that is a filter fragment,
// StartTLS with a known and an unknown authority, a wrong bind password).
#include "PlatformTestHelpers.h"
#include "SlapdServer.h"
#include "TestRegistry.h"

#include "../../platform/kestrova/src/ldap_client.h"

#include "WaitLimit.h"
#include <QTemporaryDir>
#include <QtTest>
#include <kestrova/kestrova.h>

using orvelle::test::waitLimit;

using namespace kestrova;

namespace {
class SearchDone : public MagicSearchListener {
public:
	void onSearchResultsReceived(const std::shared_ptr<MagicSearch> &) override {
		done = true;
	}
	bool done = false;
};
} // namespace

class LdapDirectoryTest : public QObject {
	Q_OBJECT
	QTemporaryDir mDir;
	std::unique_ptr<platform_test::SlapdServer> mServer;

	std::shared_ptr<Core> makeCore() {
		auto core = Factory::get()->createCore(mDir.filePath("rc").toStdString(), "", nullptr);
		core->start();
		core->iterate();
		return core;
	}

private slots:
	void cleanupTestCase() {
		mServer.reset();
	}

	void parametersKeepTheirValuesAcrossANewDirectory() {
		auto core = makeCore();
		auto params = core->createLdapParams();
		QCOMPARE(params->getServerCertificatesVerificationMode(), Ldap::CertVerificationMode::Enabled);
		auto directory = core->createLdapRemoteContactDirectory(params);
		QVERIFY(core->getRemoteContactDirectories().empty()); // made, not registered
		directory->setServerUrl("ldap://h.test/");
		directory->enable(false);
		directory->setDelay(123);
		directory->setTimeout(7);
		params->setPassword("pw");
		auto again = core->createLdapRemoteContactDirectory(params);
		QCOMPARE(again->getServerUrl(), std::string("ldap://h.test/"));
		QCOMPARE(again->enabled(), false);
		QCOMPARE(again->getDelay(), 123);
		QCOMPARE(again->getTimeout(), 5u); // the directory's own
		QCOMPARE(again->getLdapRemoteContactDirectory(), params);
		QCOMPARE(again->getType(), RemoteContactDirectory::Type::Ldap);
		core->removeRemoteContactDirectory(again); // never added: nothing happens
		core->addRemoteContactDirectory(again);
		core->addRemoteContactDirectory(again);
		QCOMPARE(core->getRemoteContactDirectories().size(), size_t(1));
	}

	// Regression: bind passwords were written to a file of the data folder, in the clear. They
	// leave the core only through the sink, and come back only as the document handed in.
	void directoriesPersistWithTheirPasswordApart() {
		QTemporaryDir data;
		const std::string previous = Factory::get()->getDataDir();
		Factory::get()->setDataDir(data.path().toStdString());
		const std::string rc = data.filePath("rc").toStdString();
		std::string kept;
		const auto keep = [&kept](const std::string &document) { kept = document; };
		{
			auto core = Factory::get()->createCore(rc, "", nullptr);
			core->setDirectorySecretsSink(keep);
			core->start();
			auto params = core->createLdapParams();
			params->setServer("ldaps://h.test/");
			params->setPassword("bind-secret");
			params->setSipDomain("sip.test");
			params->setDelay(250);
			auto directory = core->createLdapRemoteContactDirectory(params);
			directory->setLimit(12);
			core->addRemoteContactDirectory(directory);
			core->stop();
		}
		QCOMPARE(platform_test::filesHolding(data.path(), "bind-secret"), QStringList());
		QVERIFY(QByteArray::fromStdString(kept).contains("bind-secret"));
		auto core = Factory::get()->createCore(rc, "", nullptr);
		core->setDirectorySecrets(kept);
		core->setDirectorySecretsSink(keep);
		core->start();
		Factory::get()->setDataDir(previous);
		const auto directories = core->getRemoteContactDirectories();
		QCOMPARE(directories.size(), size_t(1));
		const auto params = directories.front()->getLdapRemoteContactDirectory();
		QVERIFY(params);
		QCOMPARE(params->getServer(), std::string("ldaps://h.test/"));
		QCOMPARE(params->getPassword(), std::string("bind-secret"));
		QCOMPARE(params->getSipDomain(), std::string("sip.test"));
		QCOMPARE(directories.front()->getDelay(), 250);
		QCOMPARE(directories.front()->getLimit(), 12u);
		// Removing the last directory leaves nothing to keep.
		core->removeRemoteContactDirectory(directories.front());
		QCOMPARE(kept, std::string());
	}

	// A password goes to the server and bind DN it was kept for: the sections are numbered anew
	// at each change, and a document older than the configuration must not hand one server's
	// password to another. A document of the earlier version (by section) still counts, and
	// comes out in today's form.
	void aPasswordGoesOnlyToItsServer_data() {
		QTest::addColumn<QByteArray>("document");
		QTest::addColumn<QString>("password");
		QTest::addColumn<bool>("rewritten");
		// As the core writes it: nothing to hand out again.
		QTest::newRow("its server") << QByteArray("{\"ldap\":[{\"bind_dn\":\"cn=b\",\"password\":\"pw-b\","
		                                          "\"server\":\"ldap://b.test/\"}]}")
		                            << "pw-b" << false;
		QTest::newRow("another server's")
		    << QByteArray("{\"ldap\":[{\"server\":\"ldap://a.test/\",\"bind_dn\":\"cn=b\",\"password\":\"pw-a\"}]}")
		    << "" << true;
		QTest::newRow("another bind DN's")
		    << QByteArray("{\"ldap\":[{\"server\":\"ldap://b.test/\",\"bind_dn\":\"cn=a\",\"password\":\"pw-a\"}]}")
		    << "" << true;
		QTest::newRow("the earlier version's") << QByteArray("{\"ldap_0\":\"pw-b\"}") << "pw-b" << true;
	}
	void aPasswordGoesOnlyToItsServer() {
		QFETCH(QByteArray, document);
		QFETCH(QString, password);
		QFETCH(bool, rewritten);
		QTemporaryDir data;
		platform_test::writeFile(data.filePath("rc"), "[ldap_0]\nserver=ldap://b.test/\nbind_dn=cn=b\n");
		auto core = Factory::get()->createCore(data.filePath("rc").toStdString(), "", nullptr);
		core->setDirectorySecrets(document.toStdString());
		QStringList handed;
		core->setDirectorySecretsSink([&handed](const std::string &d) { handed << QString::fromStdString(d); });
		core->start();
		const auto directories = core->getRemoteContactDirectories();
		QCOMPARE(directories.size(), size_t(1));
		QCOMPARE(QString::fromStdString(directories.front()->getLdapRemoteContactDirectory()->getPassword()), password);
		const QString today = password.isEmpty() ? QString()
		                                         : "{\"ldap\":[{\"bind_dn\":\"cn=b\",\"password\":\"pw-b\","
		                                           "\"server\":\"ldap://b.test/\"}]}";
		QCOMPARE(handed, rewritten ? QStringList{today} : QStringList());
	}

	// Regression: registering the first stored directory rewrote the store, and the second was lost.
	void everyStoredDirectoryComesBack() {
		QTemporaryDir data;
		const std::string previous = Factory::get()->getDataDir();
		Factory::get()->setDataDir(data.path().toStdString());
		const std::string rc = data.filePath("rc").toStdString();
		std::string kept;
		{
			auto core = Factory::get()->createCore(rc, "", nullptr);
			core->setDirectorySecretsSink([&kept](const std::string &document) { kept = document; });
			core->start();
			for (const char *server : {"ldap://one.test/", "ldap://two.test/"}) {
				auto params = core->createLdapParams();
				params->setServer(server);
				params->setPassword(std::string(server) + "secret");
				core->addRemoteContactDirectory(core->createLdapRemoteContactDirectory(params));
			}
			core->stop();
		}
		auto core = Factory::get()->createCore(rc, "", nullptr);
		core->setDirectorySecrets(kept);
		core->start();
		Factory::get()->setDataDir(previous);
		QStringList restored;
		for (const auto &directory : core->getRemoteContactDirectories())
			restored << QString::fromStdString(directory->getServerUrl() + " " +
			                                   directory->getLdapRemoteContactDirectory()->getPassword());
		QCOMPARE(restored,
		         (QStringList{"ldap://one.test/ ldap://one.test/secret", "ldap://two.test/ ldap://two.test/secret"}));
	}

	// A directory removed takes its own section alone: the others, a second section of a name (kept
	// as it stands) and a line the reader could not read stay as written, and a section of which
	// nothing is left to read is no directory at the next start. Regressions: removing a left the
	// first of b's two sections empty, or with its unread line, and the next start read it as a
	// directory without a server; removing b wrote a's section anew, without its comments.
	void aRemovalTakesOnlyTheDirectoryItNames_data() {
		QTest::addColumn<QByteArray>("file");
		QTest::addColumn<QString>("removed");
		QTest::addColumn<QStringList>("left");
		QTest::addColumn<QByteArrayList>("kept");
		const QByteArray a = "[ldap_0]\nserver=ldap://a.test/\nbind_dn=cn=a\n\n";
		const QByteArray b = "[ldap_1]\nserver=ldap://b.test/\nbind_dn=cn=b\n\n";
		const QByteArray sound = "[sound]\nplayback_dev_id=MyHeadset\n\n";
		const QByteArray c = "[ldap_1]\n# kept as it stands\nserver=ldap://c.test/\nbind_dn=cn=c\n\n";
		QTest::newRow("a second section of the name after it")
		    << a + b + sound + c << "ldap://a.test/" << QStringList{"ldap://b.test/"} << QByteArrayList{sound + c};
		QTest::newRow("a line the reader could not read after it")
		    << a + "[ldap_1]\nserver=ldap://b.test/\nbroken line\nbind_dn=cn=b\n\n" + sound << "ldap://a.test/"
		    << QStringList{"ldap://b.test/"} << QByteArrayList{"\nbroken line\n", sound};
		const QByteArray office = "[ldap_0] ; office\nserver = ldap://a.test/\n# read-only\nbind_dn=cn=a\n"
		                          "enabled=1\n\n";
		QTest::newRow("the one before it")
		    << "# mine\n" + office + b + sound << "ldap://b.test/" << QStringList{"ldap://a.test/"}
		    << QByteArrayList{"# mine\n" + office + sound};
	}
	void aRemovalTakesOnlyTheDirectoryItNames() {
		QFETCH(QByteArray, file);
		QFETCH(QString, removed);
		QFETCH(QStringList, left);
		QFETCH(QByteArrayList, kept);
		QTemporaryDir data;
		const QString rc = data.filePath("rc");
		platform_test::writeFile(rc, file);
		const auto servers = [](const std::shared_ptr<Core> &core) {
			QStringList found;
			for (const auto &directory : core->getRemoteContactDirectories())
				found << QString::fromStdString(directory->getLdapRemoteContactDirectory()->getServer());
			return found;
		};
		auto core = Factory::get()->createCore(rc.toStdString(), "", nullptr);
		core->start();
		for (const auto &directory : core->getRemoteContactDirectories())
			if (directory->getLdapRemoteContactDirectory()->getServer() == removed.toStdString())
				core->removeRemoteContactDirectory(directory);
		QCOMPARE(servers(core), left);
		core->stop();
		// Start after start: the file keeps them, and nothing more comes of them.
		for (int start = 0; start < 2; ++start) {
			const QByteArray written = platform_test::readFile(rc);
			for (const QByteArray &lines : kept)
				QVERIFY2(written.contains(lines), written.constData());
			QVERIFY2(!written.contains(removed.toUtf8()), written.constData());
			core = Factory::get()->createCore(rc.toStdString(), "", nullptr);
			core->start();
			QCOMPARE(servers(core), left);
			core->stop();
		}
	}

	void queryIsEscapedInTheFilter_data() {
		QTest::addColumn<QString>("filter");
		QTest::addColumn<QString>("query");
		QTest::addColumn<QString>("expected");
		QTest::newRow("plain") << "(cn=*%s*)"
		                       << "ada"
		                       << "(cn=*ada*)";
		QTest::newRow("every place") << "(|(cn=%s)(sn=%s))"
		                             << "x"
		                             << "(|(cn=x)(sn=x))";
		QTest::newRow("injection") << "(cn=*%s*)"
		                           << "*)(uid=*"
		                           << "(cn=*\\2a\\29\\28uid=\\2a*)";
		QTest::newRow("backslash") << "(cn=%s)"
		                           << "a\\b"
		                           << "(cn=a\\5cb)";
		QTest::newRow("utf-8 kept") << "(cn=%s)"
		                            << "Zoë"
		                            << "(cn=Zoë)";
	}
	void queryIsEscapedInTheFilter() {
		QFETCH(QString, filter);
		QFETCH(QString, query);
		QTEST(QString::fromStdString(ldap_client::fillFilter(filter.toStdString(), query.toStdString())), "expected");
	}

	void sipAddressOfAnAttribute_data() {
		QTest::addColumn<QString>("value");
		QTest::addColumn<QString>("domain");
		QTest::addColumn<QString>("expected");
		QTest::newRow("address") << "sip:a@b.test"
		                         << "d.test"
		                         << "sip:a@b.test";
		QTest::newRow("user at host") << "a@b.test"
		                              << "d.test"
		                              << "sip:a@b.test";
		QTest::newRow("bare user") << "bob"
		                           << "d.test"
		                           << "sip:bob@d.test";
		QTest::newRow("bare user, no domain") << "bob"
		                                      << ""
		                                      << "";
		// Regression: the contact made of an entry kept its password: shown and stored nowhere,
		// but handed on in its address.
		QTest::newRow("address with a password") << "sips:nina:secret@b.test;transport=tls"
		                                         << "d.test"
		                                         << "sips:nina@b.test;transport=tls";
		QTest::newRow("user:password at host") << "nina:secret@b.test"
		                                       << "d.test"
		                                       << "sip:nina@b.test";
		QTest::newRow("refused, with a password") << "sip:nina:secret@b test"
		                                          << "d.test"
		                                          << "sip:nina@b test";
	}
	void sipAddressOfAnAttribute() {
		QFETCH(QString, value);
		QFETCH(QString, domain);
		QTEST(QString::fromStdString(ldap_client::sipAddressOf(value.toStdString(), domain.toStdString())), "expected");
	}

	void searchesOfARealServer_data() {
		QTest::addColumn<QString>("query");
		QTest::addColumn<QString>("sipAttribute");
		QTest::addColumn<bool>("tls");
		QTest::addColumn<bool>("knownAuthority");
		QTest::addColumn<QString>("password");
		QTest::addColumn<QStringList>("expected");
		const QString admin = platform_test::SlapdServer::AdminPassword;
		QTest::newRow("by name, SIP attribute")
		    << "lovelace"
		    << "mail" << false << true << admin << QStringList{"Ada Lovelace sip:ada@sip.orvelle.test"};
		QTest::newRow("bare user gets the SIP domain")
		    << "Bob"
		    << "mail,uid" << false << true << admin << QStringList{"Bob Stone sip:bob@domain.test"};
		// Regression: an entry's address kept its password, shown and stored with the contact.
		QTest::newRow("an address with a password")
		    << "Ray"
		    << "mail" << false << true << admin << QStringList{"Nina Ray sip:nina@sip.orvelle.test"};
		QTest::newRow("a filter fragment finds its literal only")
		    << "*)(uid=*"
		    << "uid" << false << true << admin << QStringList{"*)(uid=* sip:odd@domain.test"};
		QTest::newRow("StartTLS with the test authority")
		    << "Ada"
		    << "mail" << true << true << admin << QStringList{"Ada Lovelace sip:ada@sip.orvelle.test"};
		QTest::newRow("StartTLS with an unknown authority") << "Ada"
		                                                    << "mail" << true << false << admin << QStringList{};
		QTest::newRow("wrong bind password") << "Ada"
		                                     << "mail" << false << true << "wrong" << QStringList{};
	}
	void searchesOfARealServer() {
		if (!mServer) mServer = std::make_unique<platform_test::SlapdServer>(ORVELLE_TEST_CERTS);
		// A server that does not start fails the test: a skip would pass the directory unseen.
		if (!mServer->available()) QFAIL(qPrintable(mServer->why()));
		QFETCH(QString, query);
		QFETCH(QString, sipAttribute);
		QFETCH(bool, tls);
		QFETCH(bool, knownAuthority);
		QFETCH(QString, password);
		auto core = makeCore();
		core->setRootCa(knownAuthority ? ORVELLE_TEST_CERTS "/ca.pem" : "");
		auto params = core->createLdapParams();
		params->setServer(mServer->url().toStdString());
		params->setBindDn(platform_test::SlapdServer::AdminDn);
		params->setPassword(password.toStdString());
		params->setBaseObject(platform_test::SlapdServer::Base);
		params->setFilter("(|(cn=*%s*)(sn=*%s*))");
		params->setNameAttribute("cn");
		params->setSipAttribute(sipAttribute.toStdString());
		params->setSipDomain("domain.test");
		params->enableTls(tls);
		params->setDelay(0);
		core->addRemoteContactDirectory(core->createLdapRemoteContactDirectory(params));

		auto search = core->createMagicSearch();
		auto done = std::make_shared<SearchDone>();
		search->addListener(done);
		search->getContactsListAsync(query.toStdString(), "", int(MagicSearch::Source::LdapServers),
		                             MagicSearch::Aggregation::Friend);
		QTRY_VERIFY_WITH_TIMEOUT((core->iterate(), done->done), waitLimit(20000));
		QStringList found;
		for (const auto &result : search->getLastSearch()) {
			QCOMPARE(result->getSourceFlags(), int(MagicSearch::Source::LdapServers));
			found << QString::fromStdString(result->getFriend()->getName() + " " +
			                                result->getFriend()->getAddress()->asString());
		}
		QTEST(found, "expected");
	}
};

ORVELLE_TEST_STARTING_PROCESSES(LdapDirectoryTest)
#include "LdapDirectoryTest.moc"
