// The demo as `make demo` starts it: the demo service, which starts the program's test build
// against itself, all beside a private Secret Service and on a virtual X server. The printed account
// signs in from the prefilled page and lands on the main layout, registered and connected, with
// the unread counts of the demo team, its social inbox and its live chat on the tabs; the demo's call
// rings in soon after, and AI Integration's runner answers the Assistant's question that waits for the
// agent in its conversation.
#include "ProgramProcess.h"
#include "TestRegistry.h"

#include "WaitLimit.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace orvelle::test;

class DemoTest : public QObject {
	Q_OBJECT

	// The demo on a virtual screen of its own, its call ringing in after so many seconds.
	static std::unique_ptr<ProgramProcess> startDemo(const QDir &root, const QString &callIn,
	                                                 const QMap<QString, QString> &environment = {},
	                                                 const QString &screen = "1600x1000", bool windowManager = false) {
		QDir().mkpath(root.filePath("tmp"));
		return startInSession(root.filePath("tmp"), screen,
		                      {ORVELLE_DEMO_SERVICE, "--program", ORVELLE_TEST_PROGRAM, "--folder",
		                       root.filePath("demo"), "--call-in", callIn, "--driver", "--", "--verbose"},
		                      environment, windowManager);
	}

	// The printed account signs in from the prefilled page and lands on the main layout.
	static void signIn(ProgramProcess &demo) {
		static const QRegularExpression account("sign in as \\S+ with the password \"([^\"]+)\"");
		QVERIFY2(demo.waitForLine("filled tovik7Email", waitLimit(DriverStepTimeout)),
		         qPrintable(demo.log().right(6000)));
		const QRegularExpressionMatch printed = account.match(demo.output());
		QVERIFY2(printed.hasMatch(), qPrintable(demo.output()));
		step(demo, "type tovik7Password " + printed.captured(1), "typed tovik7Password");
		step(demo, "click tovik7SignIn", "clicked tovik7SignIn");
		await(demo, "mainPage");
	}

private slots:
	void init() {
		if (!qEnvironmentVariableIsSet("ORVELLE_DEMO_TEST")) QSKIP("Run by ctest's app_demo_xvfb");
		if (QStandardPaths::findExecutable("xvfb-run").isEmpty()) QSKIP("xvfb-run is missing");
	}

	void signInToTheDemo() {
		QTemporaryDir tmp;
		const QDir root(tmp.path());
		const QString shotDir = qEnvironmentVariable("ORVELLE_SHOT_DIR");
		const auto program = startDemo(root, "2");
		ProgramProcess &demo = *program;

		static const QRegularExpression account("sign in as (\\S+) with the password \"([^\"]+)\"");
		static const QRegularExpression unread("(\\d+) unread team and (\\d+) unread SMS");
		QVERIFY2(demo.waitForText("unread SMS", waitLimit(DriverStepTimeout)), qPrintable(demo.log().right(6000)));
		const QRegularExpressionMatch signIn = account.match(demo.output());
		const QRegularExpressionMatch counts = unread.match(demo.output());
		QVERIFY2(signIn.hasMatch() && counts.hasMatch(), qPrintable(demo.output()));
		QVERIFY(counts.captured(1).toInt() > 0 && counts.captured(2).toInt() > 0);
		static const QRegularExpression live("(\\d+) unread live chat messages");
		QVERIFY2(demo.waitForText("unread live chat", waitLimit(DriverStepTimeout)),
		         qPrintable(demo.log().right(6000)));
		const QRegularExpressionMatch liveUnread = live.match(demo.output());
		QVERIFY2(liveUnread.hasMatch() && liveUnread.captured(1).toInt() > 0, qPrintable(demo.output()));

		// The e-mail address is there already: only the password is typed.
		QVERIFY2(demo.waitForLine("filled tovik7Email", waitLimit(DriverStepTimeout)),
		         qPrintable(demo.log().right(6000)));
		await(demo, "tovik7Email", "text=" + signIn.captured(1));
		step(demo, "type tovik7Password " + signIn.captured(2), "typed tovik7Password");
		step(demo, "click tovik7SignIn", "clicked tovik7SignIn");

		await(demo, "mainPage");
		await(demo, "statusLine", "text=Calls: Registered   ·   Messages: Connected");
		await(demo, "tabEntry1", "unread=" + counts.captured(1));
		await(demo, "tabEntry2", "unread=" + counts.captured(2));
		await(demo, "tabEntry4", "unread=" + liveUnread.captured(1));
		static const QRegularExpression social("social inbox has \\d+ .+ conversations, (\\d+) unread");
		const QRegularExpressionMatch socialCount = social.match(demo.output());
		QVERIFY2(socialCount.hasMatch() && socialCount.captured(1).toInt() > 0, qPrintable(demo.output()));
		await(demo, "tabEntry3", "unread=" + socialCount.captured(1));
		if (!shotDir.isEmpty() && QDir().mkpath(shotDir)) {
			const QString picture = QDir(shotDir).filePath("demo-main.png");
			step(demo, "shot " + picture, "shot saved " + picture);
		}

		// Omar's call rings in once the line is registered.
		QVERIFY2(demo.waitForText("Display call notification", waitLimit(DriverStepTimeout)),
		         qPrintable(demo.log().right(6000)));

		// AI Integration finds the stand-in agent programs; switched on, the runner answers the
		// Assistant's question that waits for it, in its conversation.
		QVERIFY2(demo.output().contains("waits for your agent"), qPrintable(demo.output()));
		step(demo, "click tovik7Settings", "clicked tovik7Settings");
		await(demo, "settingsPage");
		step(demo, "click family_Tovik7AssistantSettingsLayout", "clicked family_Tovik7AssistantSettingsLayout");
		await(demo, "tovik7AiStatus_claude", "text=Connected");
		await(demo, "tovik7AiStatus_codex", "text=Not connected");
		await(demo, "tovik7AssistantEnabled", "checked=false");
		step(demo, "click tovik7AssistantEnabled", "clicked tovik7AssistantEnabled");
		await(demo, "tovik7AssistantDetail", "text~Last answered at ");
		if (!shotDir.isEmpty()) {
			const QString picture = QDir(shotDir).filePath("demo-ai-integration.png");
			step(demo, "shot " + picture, "shot saved " + picture);
			// The About page, as a new user finds it in the settings.
			step(demo, "click family_Tovik7AboutSettingsLayout", "clicked family_Tovik7AboutSettingsLayout");
			await(demo, "tovik7AboutVersion");
			const QString about = QDir(shotDir).filePath("demo-about.png");
			step(demo, "shot " + about, "shot saved " + about);
		}
		step(demo, "click assistantEntry", "clicked assistantEntry");
		step(demo, "click supervisorConversation-* text=Calls to return", "clicked supervisorConversation-*");
		await(demo, "supervisorTitle", "text=Calls to return");
		await(demo, "assistantRichText-*", "text~This answer comes from Claude Code");
		await(demo, "assistantRichText-*", "text~went unanswered, and who should I call back first?");
		if (!shotDir.isEmpty()) {
			const QString picture = QDir(shotDir).filePath("demo-assistant-agent.png");
			step(demo, "shot " + picture, "shot saved " + picture);
		}

		const int exitCode = demo.quit();
		if (exitCode != 0) qWarning().noquote() << demo.log();
		QCOMPARE(exitCode, 0);
	}

	// Regression: Save as opened with an empty name, on Live Chat in the program's working folder:
	// Qt's own dialog takes a selected file only when it exists, which the free name proposed never
	// is, and the download folder was not there. Each opens on its folder with the free name in the
	// dialog's field, and Save keeps it there (the Assistant's is its page's own test).
	void saveAsProposesTheFreeName() {
		QTemporaryDir tmp;
		const QDir root(tmp.path());
		const QString home = root.filePath("home");
		QDir().mkpath(home);
		const auto program = startDemo(root, "600", {{"ORVELLE_KEYRING_HOME", home}});
		ProgramProcess &demo = *program;
		signIn(demo);
		const QString shotDir = qEnvironmentVariable("ORVELLE_SHOT_DIR");
		const auto shot = [&](const QString &name) {
			if (shotDir.isEmpty() || !QDir().mkpath(shotDir)) return;
			const QString picture = QDir(shotDir).filePath(name);
			step(demo, "shot " + picture, "shot saved " + picture);
		};
		// The proposal shown, then saved as it is by Save.
		const auto saveProposed = [&](const QString &name, const QString &folder) {
			await(demo, "fileNameTextField", "text=" + name);
			step(demo, "click * text=Save", "clicked *");
			QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(QDir(folder).filePath(name)).size() > 0, waitLimit(DriverStepTimeout));
		};
		const QString downloads = home + "/Downloads";

		step(demo, "click tabEntry4", "clicked tabEntry4");
		step(demo, "click livechatThreadName text=Liam O'Connor", "clicked livechatThreadName");
		step(demo, "click livechatSaveAttachment", "clicked livechatSaveAttachment");
		await(demo, "fileNameTextField", "text=invoice-2024-0412.pdf");
		shot("demo-save-as-live-chat.png");
		saveProposed("invoice-2024-0412.pdf", downloads);
		// Asked again, the next free name.
		step(demo, "click livechatSaveAttachment", "clicked livechatSaveAttachment");
		saveProposed("invoice-2024-0412 (1).pdf", downloads);

		step(demo, "click tabEntry3", "clicked tabEntry3");
		step(demo, "click socialThread-fb-sophie", "clicked socialThread-fb-sophie");
		await(demo, "socialConversationTitle", "text=Sophie Martin");
		await(demo, "socialInlinePhoto", "ready=true");
		step(demo, "click socialInlinePhoto", "clicked socialInlinePhoto");
		await(demo, "socialMediaPreview");
		step(demo, "click socialPreviewSave", "clicked socialPreviewSave");
		await(demo, "fileNameTextField", "text=cake.jpg");
		shot("demo-save-as-social.png");
		saveProposed("cake.jpg", root.filePath("demo/tovik7/data/social-media/Saved images"));
		step(demo, "click socialPreviewClose", "clicked socialPreviewClose");

		QVERIFY2(!demo.log().contains("as a selected file because it doesn't exist"),
		         qPrintable(demo.log().right(6000)));
		const int exitCode = demo.quit();
		if (exitCode != 0) qWarning().noquote() << demo.log();
		QCOMPARE(exitCode, 0);
	}

	// Regression: on a fresh clone's make demo every Save of the settings was refused ("The selected
	// ringtone is unavailable"): the demo's build had not made the program's ring. A Save writes the
	// settings as the page shows them, and a second one after a switch only what that switch changed.
	void settingsSaved() {
		QTemporaryDir tmp;
		const QDir root(tmp.path());
		const auto program = startDemo(root, "600");
		ProgramProcess &demo = *program;
		signIn(demo);
		step(demo, "click tovik7Settings", "clicked tovik7Settings");
		await(demo, "settingsPage");
		step(demo, "click family_CallSettingsLayout", "clicked family_CallSettingsLayout");
		await(demo, "noiseSuppressionSwitch/switch", "checked=false");
		await(demo, "echoCancellationSwitch/switch", "checked=true");
		await(demo, "tonesSwitch/switch", "checked=true");

		const QString config = root.filePath("demo/tovik7/config/kestrovarc");
		const auto lines = [&config] {
			QFile file(config);
			return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)
			                                      : QStringList();
		};
		// The file holds that line once the Save is written.
		const auto saved = [&lines](const QString &line) {
			return QTest::qWaitFor([&] { return lines().contains(line); }, waitLimit(20000));
		};
		step(demo, "click saveButton", "clicked saveButton");
		QVERIFY2(saved("noise_suppression=0"), qPrintable(lines().join('\n') + demo.log().right(3000)));
		const QStringList first = lines();
		QVERIFY2(first.contains("echocancellation=1"), qPrintable(first.join('\n')));
		QVERIFY2(!first.filter(QRegularExpression("^local_ring=.*/ring\\.wav$")).isEmpty(),
		         qPrintable(first.join('\n')));

		step(demo, "click tonesSwitch/switch", "clicked tonesSwitch/switch");
		await(demo, "tonesSwitch/switch", "checked=false");
		step(demo, "click saveButton", "clicked saveButton");
		QVERIFY2(saved("tone_indications=0"), qPrintable(lines().join('\n') + demo.log().right(3000)));
		QStringList second = lines();
		second.removeOne("tone_indications=0");
		QStringList before = first;
		before.removeOne("tone_indications=1");
		QCOMPARE(second, before);

		const int exitCode = demo.quit();
		if (exitCode != 0) qWarning().noquote() << demo.log();
		QCOMPARE(exitCode, 0);
	}

	// The calls window of the demo's call, under a window manager, as the X server shows it: drawn,
	// not a black rectangle, from when it opens and while the call goes on.
	void callsWindowDrawnUnderAWindowManager() {
		if (QStandardPaths::findExecutable("openbox").isEmpty())
			QFAIL("openbox is missing: scripts/install-deps.sh installs it");
		QTemporaryDir tmp;
		const QDir root(tmp.path());
		const auto program = startDemo(root, "2", {}, "1920x1080", true);
		ProgramProcess &demo = *program;
		signIn(demo);
		await(demo, "acceptButton");
		step(demo, "click acceptButton", "clicked acceptButton");
		await(demo, "connectedCallButtons");

		// The calls window takes the middle of the screen, over the main window: a black one was
		// seen after some seconds, until it was moved.
		QElapsedTimer call;
		call.start();
		for (const int second : {1, 5, 15, 30}) {
			QTest::qWait(qMax<qint64>(0, second * 1000 - call.elapsed()));
			const QString picture = root.filePath(QString("screen-%1.png").arg(second));
			step(demo, "shot-screen " + picture, "shot saved " + picture);
			const QImage screen(picture);
			QVERIFY(!screen.isNull());
			const QRect middle(screen.width() / 4, screen.height() / 4, screen.width() / 2, screen.height() / 2);
			qsizetype black = 0;
			for (int y = middle.top(); y <= middle.bottom(); y += 4)
				for (int x = middle.left(); x <= middle.right(); x += 4)
					if (qGray(screen.pixel(x, y)) < 16) ++black;
			const qsizetype samples = qsizetype((middle.width() + 3) / 4) * ((middle.height() + 3) / 4);
			QVERIFY2(black * 2 < samples,
			         qPrintable(QString("%1 s into the call, %2 of %3 points of the calls window are "
			                            "black: %4")
			                        .arg(second)
			                        .arg(black)
			                        .arg(samples)
			                        .arg(picture)));
			const QString shotDir = qEnvironmentVariable("ORVELLE_SHOT_DIR");
			if (!shotDir.isEmpty() && QDir().mkpath(shotDir))
				screen.save(QDir(shotDir).filePath(QString("demo-calls-window-wm-%1s.png").arg(second)));
		}
		step(demo, "click endCallButton", "clicked endCallButton");
		step(demo, "await-gone connectedCallButtons", "gone connectedCallButtons");
		const int exitCode = demo.quit();
		if (exitCode != 0) qWarning().noquote() << demo.log();
		QCOMPARE(exitCode, 0);
	}

	// Without --driver the console holds the demo's greeting and what the program logs, none of
	// the driver's lines, and the driver still takes commands.
	void quietConsole() {
		QTemporaryDir tmp;
		const QDir root(tmp.path());
		QDir().mkpath(root.filePath("tmp"));
		const auto program = startInSession(root.filePath("tmp"), "1600x1000",
		                                    {ORVELLE_DEMO_SERVICE, "--program", ORVELLE_TEST_PROGRAM, "--folder",
		                                     root.filePath("demo"), "--call-in", "600"});
		ProgramProcess &demo = *program;
		QVERIFY2(demo.waitForText("unread SMS", waitLimit(DriverStepTimeout)), qPrintable(demo.log().right(6000)));
		// A picture once the window is there: asked again until it is.
		const QString picture = root.filePath("quiet.png");
		QElapsedTimer waited;
		waited.start();
		while (!QFileInfo::exists(picture) && waited.elapsed() < waitLimit(DriverStepTimeout)) {
			demo.send("shot " + picture);
			QTest::qWaitFor([&picture] { return QFileInfo::exists(picture); }, waitLimit(2000));
		}
		QVERIFY2(QFileInfo::exists(picture), qPrintable(demo.log().right(6000)));
		QCOMPARE(demo.quit(), 0);
		static const QRegularExpression driverLine(
		    "^(main window|window shown|window hidden|tray shown|no tray|ready|filled \\S+|shot saved .*)$",
		    QRegularExpression::MultilineOption);
		QVERIFY2(!driverLine.match(demo.output()).hasMatch(), qPrintable(demo.output()));
		QVERIFY(demo.output().contains("sign in as demo@acme.example"));
	}
};

ORVELLE_TEST_STARTING_PROCESSES(DemoTest)
#include "DemoTest.moc"
