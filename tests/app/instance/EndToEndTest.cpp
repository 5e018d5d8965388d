// The main road of the program as a user walks it: the program as a process on a virtual X
// server, the fake Tovik7 service on loopback (reached through its proxy, trusted through the
// test authority), a simulated registrar that wants the provisioned line's digest, and a private
// Secret Service for the saved sign-in. Splash, sign-in page, a wrong password, the right one,
// the main page with its connections and entries, sign-out back to a fresh sign-in page.
#include "FakeChatServer.h"
#include "FakeTovik7Account.h"
#include "FakeTovik7Server.h"
#include "ProgramProcess.h"
#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace orvelle::test;

class EndToEndTest : public QObject {
	Q_OBJECT

	// A picture of the window, kept in ORVELLE_SHOT_DIR when it is set.
	static QImage shot(ProgramProcess &program, const QDir &folder, const QString &name) {
		const QString file = folder.filePath(name + ".png");
		QFile::remove(file);
		program.send("shot " + file);
		if (!program.waitForLine("shot saved " + file, DriverStepTimeout)) return {};
		const QImage image(file);
		const QString shotDir = qEnvironmentVariable("ORVELLE_SHOT_DIR");
		if (!shotDir.isEmpty() && !image.isNull()) {
			QDir().mkpath(shotDir);
			image.save(QDir(shotDir).filePath("e2e-" + name + ".png"));
		}
		return image;
	}

private slots:
	void initTestCase() {
		if (!qEnvironmentVariableIsSet("ORVELLE_E2E_TEST")) QSKIP("Run by ctest's app_e2e_xvfb");
		if (QStandardPaths::findExecutable("xvfb-run").isEmpty()) QSKIP("xvfb-run is missing");
	}

	void mainRoad() {
		QTemporaryDir tmp;
		const QDir root(tmp.path());
		FakeTovik7Server server;
		FakeTovik7Account account(server);
		FakeChatServer chat(server, account);

		const QString authority = root.filePath("ca.pem");
		QFile file(authority);
		QVERIFY(file.open(QIODevice::WriteOnly));
		file.write(FakeTovik7Server::authority().toPem());
		file.close();

		const QStringList command{"--",
		                          "bash",
		                          ORVELLE_SECRET_SERVICE_SCRIPT,
		                          "xvfb-run",
		                          "-a",
		                          "-s",
		                          "-screen 0 1920x1080x24",
		                          "env",
		                          "QT_QPA_PLATFORM=xcb",
		                          ORVELLE_TEST_PROGRAM,
		                          "--verbose"};
		QDir().mkpath(root.filePath("tmp"));
		ProgramProcess program("dbus-run-session", root.filePath("tmp"), command,
		                       {{"XDG_CONFIG_HOME", root.filePath("config")},
		                        {"XDG_DATA_HOME", root.filePath("data")},
		                        {"XDG_CACHE_HOME", root.filePath("cache")},
		                        {"TOVIK7_DATA_DIR", root.filePath("tovik7")},
		                        {"ORVELLE_TEST_HOLD_SPLASH", "1"},
		                        {"ORVELLE_TEST_PROXY", QString("127.0.0.1:%1").arg(server.serverPort())},
		                        {"ORVELLE_TEST_CA_FILE", authority},
		                        {"ORVELLE_TEST_REGISTRAR",
		                         QStringList{account.sipDomain, account.sipRealm, account.sipPassword}.join(' ')}});

		// The splash first, held until the test has seen it.
		QVERIFY2(program.waitForLine("window shown", DriverStepTimeout), qPrintable(program.log().right(6000)));
		await(program, "splash");
		const QImage splash = shot(program, root, "splash");
		QVERIFY(!splash.isNull());
		step(program, "release-splash", "splash released");

		await(program, "tovik7LoginPage");
		await(program, "tovik7SignIn", "text=Sign in");
		const QImage signInPage = shot(program, root, "sign-in");
		QVERIFY(!signInPage.isNull());
		// The brand panel at the left, the form's background at the right.
		QCOMPARE(signInPage.pixelColor(4, 4), QColor("#142B50"));
		QCOMPARE(signInPage.pixelColor(signInPage.width() - 20, signInPage.height() - 4), QColor("#F4F6FC"));

		// A wrong password: the service's sentence, and the page stays.
		step(program, "type tovik7Email " + account.email, "typed tovik7Email");
		step(program, "type tovik7Password not the password", "typed tovik7Password");
		step(program, "click tovik7SignIn", "clicked tovik7SignIn");
		await(program, "tovik7Error", "text=Incorrect Tovik7 email or password.");
		await(program, "tovik7Password", "text=");
		await(program, "tovik7LoginPage");
		// No longer busy: the fields take input again.
		await(program, "tovik7SignIn", "text=Sign in");
		QCOMPARE(server.count("POST", "/v1/mobile/login"), 1);

		step(program, "type tovik7Password " + account.password, "typed tovik7Password");
		step(program, "click tovik7SignIn", "clicked tovik7SignIn");
		await(program, "mainPage");
		await(program, "statusLine", "text=Calls: Registered   ·   Messages: Connected");
		const QList<QPair<QString, QString>> entries{
		    {"tabEntry0", "name=Calls"},        {"tabEntry1", "name=Team chat"}, {"tabEntry2", "name=SMS"},
		    {"tabEntry3", "name=Social"},       {"tabEntry4", "name=Live Chat"}, {"contactsLink", "text=Contacts"},
		    {"tovik7Settings", "text=Settings"}};
		for (const auto &[name, condition] : entries)
			await(program, name, condition);
		const QImage mainWindow = shot(program, root, "main-window");
		QVERIFY(!mainWindow.isNull());
		QVERIFY(chat.openSockets() > 0);

		// Signed out, a fresh page: password mode, empty fields, "keep me signed in" ticked.
		step(program, "click tovik7SignOut", "clicked tovik7SignOut");
		await(program, "tovik7LoginPage");
		await(program, "tovik7Email", "text=");
		await(program, "tovik7RememberLogin", "checked=true");
		await(program, "tovik7Password", "text=");

		QCOMPARE(program.quit(), 0);
	}
};

ORVELLE_TEST(EndToEndTest)
#include "EndToEndTest.moc"
