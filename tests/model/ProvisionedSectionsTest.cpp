// A provisioning document applied at every start of the program: the accounts and directories it
// makes are written back under the sections it named, so the same document applied again finds
// them there and makes no second copy; the user's own accounts and directories stay as they were.
#include "DriverFixture.h"
#include "WaitLimit.h"

#include <kestrova/account.h>
#include <kestrova/config.h>
#include <kestrova/directory.h>

using namespace orvelle::test;

namespace {
const QByteArray Own = "[sip]\ndefault_proxy=0\n"
                       "[proxy_0]\nreg_identity=sip:me@home.example\nreg_proxy=<sip:home.example>\n"
                       "[ldap_0]\nserver=ldap://127.0.0.1:9/\nbase_object=dc=own\n";
const QByteArray Beyond = "[proxy_7]\nreg_identity=sip:doc@prov.example\nreg_proxy=<sip:prov.example>\n"
                          "[ldap_5]\nserver=ldap://127.0.0.1:7/\nbase_object=dc=doc\n";
} // namespace

class ProvisionedSectionsTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;

	DriverFixture &fixture() {
		return *mFixture;
	}
	QString writeDocument(const QByteArray &document) {
		return fixture().writeFile(document.startsWith('<') ? "remote.xml" : "remote.ini", document);
	}
	void prepare(const QByteArray &own, const QByteArray &document) {
		const QString file = writeDocument(document);
		fixture().writeConfig(own + "[misc]\nconfig-uri=" + QUrl::fromLocalFile(file).toEncoded() + "\n");
	}
	// A start of the program and its end, as the user sees them.
	void startAndStop() {
		fixture().start();
		fixture().release();
	}
	// What a start shows: the accounts (the default one marked "*"), then the directories. The user
	// changes their own account on the way, as on its settings page: the accounts are written back.
	QString started() {
		fixture().start();
		const QString shown = inCore<QString>([this] {
			const auto core = fixture().core();
			const auto own = core->getDefaultAccount();
			if (!own) return QString("no default account");
			auto params = own->getParams()->clone();
			params->setExpires(params->getExpires() + 60);
			own->setParams(params);
			QStringList items;
			for (const auto &account : core->getAccountList())
				items << QString::fromStdString(account->getParams()->getIdentityAddress()->asStringUriOnly()) +
				             (account == core->getDefaultAccount() ? "*" : "");
			for (const auto &directory : core->getRemoteContactDirectories())
				items << QString::fromStdString(directory->getLdapRemoteContactDirectory()->getServer() + " " +
				                                directory->getLdapRemoteContactDirectory()->getBaseObject());
			return items.join(", ");
		});
		fixture().release();
		return shown;
	}
	// The accounts' and directories' sections of the file the last stop wrote: "name what".
	QString file() {
		const auto config = kestrova::Config::newWithFactory(fixture().configPath().toStdString(), "");
		QStringList sections;
		for (const auto &section : config->getSectionsNamesList()) {
			const QString name = QString::fromStdString(section);
			if (name.startsWith("proxy_") && name != "proxy_default_values")
				sections << name + " " + QString::fromStdString(config->getString(section, "reg_identity", ""));
			else if (name.startsWith("ldap_"))
				sections << name + " " + QString::fromStdString(config->getString(section, "base_object", ""));
		}
		sections.sort();
		return sections.join(", ");
	}

private slots:
	void init() {
		mFixture = std::make_unique<DriverFixture>();
	}
	void cleanup() {
		mFixture.reset();
	}

	// Regression: a document's [proxy_7] and [ldap_5] were written back as proxy_1 and ldap_1, and
	// each start made them again: one more account and one more directory at every start.
	void theSameDocumentGivesTheSameFileAtEveryStart_data() {
		QTest::addColumn<QByteArray>("own");
		QTest::addColumn<QByteArray>("document");
		QTest::addColumn<QString>("shown"); // at every start
		QTest::addColumn<QString>("file");  // after every stop
		const QString both = "sip:me@home.example*, sip:doc@prov.example, ldap://127.0.0.1:9/ dc=own, "
		                     "ldap://127.0.0.1:7/ dc=doc";
		const QString bothFile =
		    "ldap_0 dc=own, ldap_5 dc=doc, proxy_0 sip:me@home.example, proxy_7 sip:doc@prov.example";
		QTest::newRow("sections beyond the user's") << Own << Beyond << both << bothFile;
		QTest::newRow("the same, as XML")
		    << Own
		    << QByteArray("<config><section name=\"proxy_7\"><entry name=\"reg_identity\">sip:doc@prov.example</entry>"
		                  "<entry name=\"reg_proxy\">&lt;sip:prov.example&gt;</entry></section>"
		                  "<section name=\"ldap_5\"><entry name=\"server\">ldap://127.0.0.1:7/</entry>"
		                  "<entry name=\"base_object\">dc=doc</entry></section></config>")
		    << both << bothFile;
		// The user's sections around the document's: theirs close up, the document's stays.
		QTest::newRow("a section between the user's")
		    << Own + "[proxy_3]\nreg_identity=sip:bob@home.example\n[ldap_4]\nserver=ldap://127.0.0.1:8/\n"
		             "base_object=dc=bob\n"
		    << QByteArray("[proxy_1]\nreg_identity=sip:doc@prov.example\n"
		                  "[ldap_1]\nserver=ldap://127.0.0.1:7/\nbase_object=dc=doc\n")
		    << "sip:me@home.example*, sip:doc@prov.example, sip:bob@home.example, ldap://127.0.0.1:9/ dc=own, "
		       "ldap://127.0.0.1:8/ dc=bob, ldap://127.0.0.1:7/ dc=doc"
		    << "ldap_0 dc=own, ldap_1 dc=doc, ldap_2 dc=bob, proxy_0 sip:me@home.example, "
		       "proxy_1 sip:doc@prov.example, proxy_2 sip:bob@home.example";
		// A document that sets what it may of the user's own sections makes nothing new.
		QTest::newRow("the user's own sections")
		    << Own << QByteArray("[proxy_0]\nvoicemail_uri=sip:vm@home.example\n[ldap_0]\nbase_object=dc=doc\n")
		    << "sip:me@home.example*, ldap://127.0.0.1:9/ dc=doc" << "ldap_0 dc=doc, proxy_0 sip:me@home.example";
	}
	void theSameDocumentGivesTheSameFileAtEveryStart() {
		QFETCH(QByteArray, own);
		QFETCH(QByteArray, document);
		QFETCH(QString, shown);
		QFETCH(QString, file);
		prepare(own, document);
		for (int start = 1; start <= 3; ++start) {
			QCOMPARE(started(), shown);
			QCOMPARE(this->file(), file);
		}
	}

	// A start whose document cannot be read moves no section: the document's next start finds
	// its account and directory where it left them.
	void aStartWithoutTheDocumentMovesNoSection() {
		prepare(Own, Beyond);
		startAndStop();
		QVERIFY(QFile::remove(fixture().path("remote.ini")));
		const QString shown = "sip:me@home.example*, sip:doc@prov.example, ldap://127.0.0.1:9/ dc=own, "
		                      "ldap://127.0.0.1:7/ dc=doc";
		const QString kept = "ldap_0 dc=own, ldap_5 dc=doc, proxy_0 sip:me@home.example, proxy_7 sip:doc@prov.example";
		QCOMPARE(started(), shown);
		QCOMPARE(file(), kept);
		writeDocument(Beyond);
		QCOMPARE(started(), shown);
		QCOMPARE(file(), kept);
	}
};

ORVELLE_TEST(ProvisionedSectionsTest)
#include "ProvisionedSectionsTest.moc"
