// The whole program with a home folder of its own and a private Secret Service whose keyring lies
// outside it: after a provisioning address with a password, a token and a fragment, and an LDAP
// directory with a bind password, no file under the home folder holds any piece of those secrets;
// what an earlier version wrote there (a server URL with its password among it) is moved out at
// the first start; the next start still fetches the address, with nothing to say about the
// keychain.
#include "ProgramProcess.h"
#include "TestRegistry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace orvelle::test;

namespace {
// Each window of four characters holds a "_" or a "~", which a URL never escapes and no file of
// the program holds by chance.
const QString Password = "Mq_A3~Rz";
const QString Token = "Tv_8K~pL";
const QString Fragment = "Fj_2Y~wN";
const QString BindPassword = "Kq_Z7~Wx";
// In the server URL an earlier version kept as typed.
const QString UrlPassword = "Lp_W4~Ty";
const QString Address = "https://u:" + Password + "@127.0.0.1:9/c.xml?token=" + Token + "#" + Fragment;

QStringList pieces() {
	QStringList all;
	for (const QString &secret : {Password, Token, Fragment, BindPassword, UrlPassword})
		for (qsizetype i = 0; i + 4 <= secret.size(); ++i)
			all << secret.mid(i, 4);
	return all;
}

// "<file>: <piece>" for each file under folder that holds a piece of a secret.
QStringList filesHoldingPieces(const QString &folder) {
	QStringList found;
	QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
	while (it.hasNext()) {
		QFile file(it.next());
		if (!file.open(QIODevice::ReadOnly)) continue;
		const QByteArray content = file.readAll();
		for (const QString &piece : pieces())
			if (content.contains(piece.toUtf8())) found << file.fileName() + ": " + piece;
	}
	return found;
}

void writeFile(const QString &path, const QByteArray &content) {
	QVERIFY(QDir().mkpath(QFileInfo(path).path()));
	QFile file(path);
	QVERIFY(file.open(QIODevice::WriteOnly));
	file.write(content);
}
} // namespace

class SecretsAtRestTest : public QObject {
	Q_OBJECT
	std::unique_ptr<QTemporaryDir> mRoot;

	QString home() const {
		return mRoot->filePath("home");
	}
	QString data() const {
		return home() + "/orvelle";
	}
	// The program as a session starts it, on a session bus of its own with a Secret Service whose
	// keyring stays outside the home folder from one start to the next; everything the program
	// writes goes under the home folder.
	std::unique_ptr<ProgramProcess> start(const QStringList &arguments = {}) {
		QDir().mkpath(home() + "/tmp");
		QDir().mkpath(mRoot->filePath("keyring"));
		const QStringList command = QStringList{"--",
		                                        "bash",
		                                        ORVELLE_SECRET_SERVICE_SCRIPT,
		                                        "env",
		                                        "HOME=" + home(),
		                                        "QT_QPA_PLATFORM=offscreen",
		                                        ORVELLE_TEST_PROGRAM,
		                                        "--verbose"} +
		                            arguments;
		auto program = std::make_unique<ProgramProcess>(
		    "dbus-run-session", home() + "/tmp", command,
		    withHomeFolders({{"ORVELLE_KEYRING_HOME", mRoot->filePath("keyring")}}));
		if (!program->waitForLine("ready", DriverStepTimeout)) qWarning().noquote() << program->ending();
		return program;
	}
	// The environment given, with every folder of the program under its home folder: the data
	// of the service there, the XDG folders unset.
	QMap<QString, QString> withHomeFolders(QMap<QString, QString> environment) const {
		environment.insert("TOVIK7_DATA_DIR", data());
		for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
			environment.insert(name, QString());
		return environment;
	}
	// The program with no session bus, so no keychain at all.
	std::unique_ptr<ProgramProcess> startWithoutKeychain(const QStringList &arguments) {
		QDir().mkpath(home() + "/tmp");
		auto program = std::make_unique<ProgramProcess>(ORVELLE_TEST_PROGRAM, home() + "/tmp",
		                                                QStringList{"--verbose"} + arguments,
		                                                withHomeFolders({{"HOME", home()},
		                                                                 {"QT_QPA_PLATFORM", "offscreen"},
		                                                                 {"DBUS_SESSION_BUS_ADDRESS", QString()}}));
		if (!program->waitForLine("ready", DriverStepTimeout)) qWarning().noquote() << program->ending();
		return program;
	}
	static void addLdapDirectory(ProgramProcess &program) {
		step(program, "show-page SettingsPage", "page shown SettingsPage");
		step(program, "click family_ContactsSettingsLayout", "clicked family_ContactsSettingsLayout");
		step(program, "click ldapProvider/addButton", "clicked ldapProvider/addButton");
		step(program, "type serverUrlField ldap://127.0.0.1:9", "typed serverUrlField");
		step(program, "type baseObjectField dc=example,dc=org", "typed baseObjectField");
		step(program, "type bindDnField cn=reader", "typed bindDnField");
		step(program, "type passwordField " + BindPassword, "typed passwordField");
		step(program, "click saveButton", "clicked saveButton");
		await(program, "descriptionText", "text~LDAP server has been saved");
	}

private slots:
	void init() {
		mRoot = std::make_unique<QTemporaryDir>();
		QVERIFY(mRoot->isValid());
	}
	void cleanup() {
		mRoot.reset();
	}

	// Regression: the whole address stayed in the core's configuration file and the bind password
	// in "directory-secrets.json" of the data folder, both in the clear.
	void noFileOfTheHomeFolderHoldsASecret_data() {
		QTest::addColumn<bool>("earlierVersion");
		QTest::newRow("given to this version") << false;
		QTest::newRow("kept by an earlier version") << true;
	}
	void noFileOfTheHomeFolderHoldsASecret() {
		QFETCH(bool, earlierVersion);
		if (earlierVersion) {
			writeFile(data() + "/config/kestrovarc",
			          "[misc]\nconfig-uri=" + Address.toUtf8() +
			              "\n[ldap_0]\nserver=ldap://127.0.0.1:9\nbind_dn=cn=reader\n"
			              "base_object=dc=example,dc=org\n[ldap_1]\nserver=ldap://reader:" +
			              UrlPassword.toUtf8() + "@127.0.0.1:10\nbase_object=dc=example,dc=org\n");
			writeFile(data() + "/data/directory-secrets.json", "{\"ldap_0\":\"" + BindPassword.toUtf8() + "\"}");
		}
		{
			const auto program = earlierVersion ? start() : start({"--fetch-config", Address});
			QVERIFY2(program->lines().contains("ready"), qPrintable(program->ending()));
			if (earlierVersion)
				QVERIFY2(program->waitForText("[CoreSecrets]: The directories' passwords moved from an earlier "
				                              "version's file into the keychain"),
				         qPrintable(program->log()));
			else
				addLdapDirectory(*program);
			if (QTest::currentTestFailed()) return;
			QVERIFY2(program->quit() == 0, qPrintable(program->ending()));
			QVERIFY2(!program->log().contains("the keychain ("), qPrintable(program->log()));
		}
		QCOMPARE(filesHoldingPieces(home()), QStringList());
		QVERIFY(!QFile::exists(data() + "/data/directory-secrets.json"));

		// Started again: the address comes from the keychain and is fetched (the core configures
		// itself), with nothing to say about the keychain, and still no file holds a secret.
		const auto again = start();
		QVERIFY2(again->lines().contains("ready"), qPrintable(again->ending()));
		QVERIFY2(again->waitForText("[App]: Core global state changed : 4"), qPrintable(again->log()));
		QVERIFY2(again->quit() == 0, qPrintable(again->ending()));
		QVERIFY2(!again->log().contains("the keychain ("), qPrintable(again->log()));
		QCOMPARE(filesHoldingPieces(home()), QStringList());
	}

	// Regression: without a keychain the secrets went to the files all the same, and nobody was
	// told. They serve this session only, and the user reads why.
	void withoutAKeychainTheUserIsToldAndNoFileHoldsASecret() {
		const auto program = startWithoutKeychain({"--fetch-config", Address});
		QVERIFY2(program->lines().contains("ready"), qPrintable(program->ending()));
		await(*program, "descriptionText", "text~The provisioning address could not be kept in your keychain");
		addLdapDirectory(*program);
		await(*program, "descriptionText", "text~could not be kept in your keychain. Orvelle uses them");
		if (QTest::currentTestFailed()) return;
		QVERIFY2(program->quit() == 0, qPrintable(program->ending()));
		QCOMPARE(filesHoldingPieces(home()), QStringList());
	}
};

ORVELLE_TEST_STARTING_PROCESSES(SecretsAtRestTest)

#include "SecretsAtRestTest.moc"
