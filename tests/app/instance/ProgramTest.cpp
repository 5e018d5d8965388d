// The whole program as a process: it starts offscreen (hidden with a tray when asked to start
// minimized), a second start hands "show" over and ends, it ends with 0 when asked to quit, with
// -1 when its main window cannot be loaded, and "--help", "--version" or a bad command line end it
// at once, with no display.
#include "ProgramProcess.h"
#include "TestRegistry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

using Program = orvelle::test::ProgramProcess;
using orvelle::test::dataRootIn;
using orvelle::test::runtimeFolderIn;

class ProgramTest : public QObject {
	Q_OBJECT
private slots:
	void startsAndEndsWithZero() {
		QTemporaryDir tmp;
		Program primary(ORVELLE_TEST_PROGRAM, tmp.path(), {"--verbose"});
		QVERIFY(primary.waitForReady());
		QVERIFY(primary.lines().contains("main window"));
		QVERIFY2(primary.waitForLine("window shown"), qPrintable(primary.output()));

		// A second start without commands asks the first to show itself, and ends.
		Program secondary(ORVELLE_TEST_PROGRAM, tmp.path(), {"--verbose"});
		QVERIFY2(secondary.finish() == 0, qPrintable(secondary.ending()));
		QVERIFY2(secondary.log().contains("[Main] Running secondary app success. Kill it now."),
		         qPrintable(secondary.log()));
		QVERIFY(!secondary.lines().contains("main window"));
		QVERIFY2(primary.waitForLine("message show"), qPrintable(primary.output()));

		QVERIFY2(primary.quit() == 0, qPrintable(primary.ending()));
		QVERIFY2(primary.log().contains("[Main] Exiting app with the code : 0"), qPrintable(primary.log()));
	}

	// Regression: a start under other temporary and runtime folders than the running program's
	// found no channel and ran a second core on the same data folder, and the one that ended last
	// wrote its stores over what the other had kept. It now asks the program holding the folder to
	// show itself, and ends.
	void aStartOnAHeldDataFolderHandsShowOver() {
		QTemporaryDir first;
		QTemporaryDir second;
		Program primary(ORVELLE_TEST_PROGRAM, first.path(), {"--verbose"},
		                {{"XDG_RUNTIME_DIR", runtimeFolderIn(first.path())}});
		QVERIFY(primary.waitForReady());
		QVERIFY2(primary.waitForLine("window shown"), qPrintable(primary.output()));

		Program other(
		    ORVELLE_TEST_PROGRAM, second.path(), {"--verbose"},
		    {{"XDG_RUNTIME_DIR", runtimeFolderIn(second.path())}, {"TOVIK7_DATA_DIR", dataRootIn(first.path())}});
		QVERIFY2(other.finish() == 0, qPrintable(other.ending()));
		QVERIFY2(other.log().contains("[Main] Running secondary app success. Kill it now."), qPrintable(other.log()));
		QVERIFY(!other.lines().contains("main window"));
		QVERIFY2(primary.waitForLine("message show"), qPrintable(primary.output()));
		QVERIFY2(primary.quit() == 0, qPrintable(primary.ending()));
	}

	// Regression: each link but the maddr one, the call command and the last, handed to the
	// program, logged "create call with …" at evil.example, where the link reads as another host
	// (or, after tel:, as none) to a reader, who sees it decoded and in its compatibility form; the
	// maddr one kept its maddr, which sends the call there. The call command whose display name is
	// another address calls the address it names, its name logged and shown nowhere. The last, a
	// plain link, shows that the log is read: links run in the order they come.
	void aLinkCallsTheHostItShows() {
		QTemporaryDir tmp;
		Program primary(ORVELLE_TEST_PROGRAM, tmp.path(), {"--verbose"});
		QVERIFY(primary.waitForReady());
		const QString marker = QStringLiteral("Q7xK2mW9");
		const QStringList links{"sip:bank.example.org;transport=tcp;x=" + marker + "@evil.example",
		                        "sip:bank.example.org/path?x=" + marker + "@evil.example",
		                        "sip:alice%40bank.example.org?subject=" + marker + "@evil.example",
		                        "tel:+15550100?subject=" + marker + "@evil.example",
		                        "sip:%5B2001%3Adb8%3A%3A1%5D%3A5060;transport=tcp@evil.example",
		                        "sip:alice%EF%BC%A0bank.example.org;x=" + marker + "@evil.example",
		                        "sip:bank%E3%80%82example%E3%80%82org;x@evil.example",
		                        "sip:bank.example.org%C2%A0x@evil.example",
		                        "sip:bank.example.org,x=1@evil.example",
		                        "sip:%C3%BCber.example.org;x=1@evil.example",
		                        "sip:bank%C2%B7example%C2%B7org;x=" + marker + "@evil.example",
		                        "sip:bank.example.org%E3%85%A4x@evil.example",
		                        "sip:alice%40%5B%3A%3A1%5D%3Bx@evil.example",
		                        "tel:+1-555-0100;isub=%40evil.example",
		                        "call sip-address=\"\\\"sip:alice@bank.example\\\" <sip:alice@evil.example>\"",
		                        "sip:alice@example.org;maddr=evil.example",
		                        "sip:bob@example.org"};
		for (const QString &link : links) {
			Program secondary(ORVELLE_TEST_PROGRAM, tmp.path(), {link});
			QVERIFY2(secondary.finish() == 0, qPrintable(secondary.ending()));
		}
		QVERIFY2(primary.waitForText("create call with sip:bob@example.org"), qPrintable(primary.log()));
		QStringList calls;
		QStringList shown;
		for (const QString &line : primary.log().split('\n')) {
			if (const qsizetype at = line.indexOf("create call with "); at >= 0) calls << line.mid(at);
			// The test build prints each command it receives; no log line shows what the links hid.
			if (!line.startsWith("message ") && line.contains(marker)) shown << line;
		}
		QCOMPARE(calls,
		         (QStringList{"create call with sip:alice@evil.example", "create call with sip:alice@example.org",
		                      "create call with sip:bob@example.org"}));
		QVERIFY2(shown.isEmpty(), qPrintable(shown.join('\n')));
		QVERIFY2(primary.quit() == 0, qPrintable(primary.ending()));
	}

	// Guards the start-up's debug lines (about sixteen, with colour codes) that reached the console
	// before the core's logger existed: without --verbose only warnings and errors may show.
	void startsQuietWithoutVerbose() {
		QTemporaryDir tmp;
		Program program(ORVELLE_TEST_PROGRAM, tmp.path());
		QVERIFY(program.waitForReady());
		QVERIFY2(program.waitForLine("window shown"), qPrintable(program.log()));
		QVERIFY2(program.quit() == 0, qPrintable(program.ending()));
		// Standard output holds the test program's own lines and no log line at all.
		for (const QString &line : program.lines())
			QVERIFY2(!line.contains('\033') && !line.contains("[Main]") && !line.contains("[App]"),
			         qPrintable(program.output()));
		// Standard error is a pipe here: its lines carry no colour codes.
		for (const QString &line : program.errors().split('\n', Qt::SkipEmptyParts))
			QVERIFY2(!line.contains('\033') && (line.contains("] WARNING ") || line.contains("] ERROR ")),
			         qPrintable(program.errors()));
	}

	void optionsForQtStayOneVisibleLine_data() {
		QTest::addColumn<QStringList>("arguments");
		QTest::addColumn<bool>("starts");
		const QString value = QStringLiteral("x\n<forged> [app] WARNING forged\033[31m\r");
		QTest::newRow("-style, verbose") << QStringList{"--verbose", "-style", value} << true;
		QTest::newRow("-style, quiet") << QStringList{"-style", value} << true;
		QTest::newRow("-style=") << QStringList{"--verbose", "-style=" + value} << true;
		QTest::newRow("-plugin") << QStringList{"--verbose", "-plugin", value} << true;
		QTest::newRow("-platform") << QStringList{"--verbose", "-platform", value} << false;
		// Only the X11 plug-in reads a display (app_program_xvfb).
		if (QGuiApplication::platformName() == "xcb")
			QTest::newRow("-display") << QStringList{"--verbose", "-display", value} << false;
	}
	// Regression: Qt's words about an option it was given (an unknown style, a missing platform
	// plug-in) were printed as they came, a line of the option's own and its terminal codes.
	void optionsForQtStayOneVisibleLine() {
		QFETCH(QStringList, arguments);
		QFETCH(bool, starts);
		QTemporaryDir tmp;
		Program program(ORVELLE_TEST_PROGRAM, tmp.path(), arguments);
		if (starts) {
			QVERIFY(program.waitForReady());
			QVERIFY2(program.quit() == 0, qPrintable(program.ending()));
		} else {
			QVERIFY(program.finish() != 0);
			// Qt ends a program it cannot give a platform with a fatal error: an abort.
			program.removeCrashReports();
		}
		const QString log = program.log();
		// Qt did speak of it, on one line (a platform's name in lower case).
		QVERIFY2(log.contains(QStringLiteral(R"(x\n<forged> [app] WARNING forged\x1B[31m\r)"), Qt::CaseInsensitive),
		         qPrintable(log));
		// Both streams are pipes: no colour code of the sink's own either.
		QVERIFY2(!log.contains('\033') && !log.contains('\r'), qPrintable(log));
		for (const QString &line : log.split('\n'))
			QVERIFY2(!line.startsWith("<forged>"), qPrintable(log));
	}

	// Started minimized (as at login), the window stays hidden and the tray is the way back to it.
	void startsMinimizedWithATray() {
		QTemporaryDir tmp;
		Program program(ORVELLE_TEST_PROGRAM, tmp.path(), {"--verbose", "--minimized"});
		QVERIFY2(program.waitForLine("window hidden"), qPrintable(program.log()));
		QVERIFY2(program.waitForLine("tray shown"), qPrintable(program.output()));
		QVERIFY2(program.log().contains("[App]: Stay minimized"), qPrintable(program.log()));
		QVERIFY2(program.quit() == 0, qPrintable(program.ending()));
	}

	// Regression: a start with the setting off removed the login item the user had made with the
	// desktop's own tool, and a setting left on wrote one the user had removed there.
	void theLoginItemTheDesktopKeepsIsReadAtStart_data() {
		QTest::addColumn<QByteArray>("entry");
		QTest::addColumn<QByteArray>("setting");
		QTest::addColumn<bool>("shownOn");
		const QByteArray desktops = "[Desktop Entry]\nType=Application\nName=Orvelle\nComment=Calls and chat\n"
		                            "Exec=/usr/bin/orvelle --minimized\nX-GNOME-Autostart-enabled=true\n";
		QTest::newRow("the desktop's entry, the setting off") << desktops << QByteArray("0") << true;
		QTest::newRow("the desktop's entry turned off there, the setting on")
		    << QByteArray(desktops + "Hidden=true\n") << QByteArray("1") << false;
		QTest::newRow("no entry, the setting on") << QByteArray() << QByteArray("1") << false;
	}
	void theLoginItemTheDesktopKeepsIsReadAtStart() {
		QFETCH(QByteArray, entry);
		QFETCH(QByteArray, setting);
		QFETCH(bool, shownOn);
		QTemporaryDir tmp;
		const QString path = tmp.filePath("config/autostart/orvelle.desktop");
		const auto write = [](const QString &file, const QByteArray &content) {
			QDir().mkpath(QFileInfo(file).path());
			QFile out(file);
			QVERIFY(out.open(QIODevice::WriteOnly) && out.write(content) == content.size());
		};
		if (!entry.isEmpty()) write(path, entry);
		write(tmp.filePath("data/config/kestrovarc"), "[ui]\nauto_start=" + setting + "\n");
		{
			Program program(ORVELLE_TEST_PROGRAM, tmp.path(), {},
			                {{"XDG_CONFIG_HOME", tmp.filePath("config")}, {"TOVIK7_DATA_DIR", tmp.filePath("data")}});
			QVERIFY(program.waitForReady());
			orvelle::test::step(program, "show-page AdvancedSettingsLayout", "page shown AdvancedSettingsLayout");
			orvelle::test::await(program, "autoStartSwitch", shownOn ? "checked=true" : "checked=false");
			QVERIFY2(program.quit() == 0, qPrintable(program.ending()));
		}
		QFile kept(path);
		if (entry.isEmpty()) {
			QVERIFY(!kept.exists());
		} else {
			QVERIFY(kept.open(QIODevice::ReadOnly));
			QCOMPARE(kept.readAll(), entry);
		}
	}

	// Regression: a command refused on a first start (read while the window still loads) said so
	// in the log alone: its notice, asked for before there was a main window to show it, was lost.
	void aRefusalAtTheFirstStartShowsItsNotice_data() {
		QTest::addColumn<QStringList>("arguments");
		QTest::addColumn<QString>("notice");
		QTest::newRow("unsupported scheme") << QStringList{"foo:bar"} << "its scheme is not supported";
		QTest::newRow("a number with blanks")
		    << QStringList{"call sip-address=+1 (555) 010-0100"} << "a number with blanks";
		QTest::newRow("an argument under two names")
		    << QStringList{"fetch-config=https://a.example/1.xml orvelle-fetch-config=https://b.example/2.xml"}
		    << "the same argument twice";
		// Regression: of two --fetch-config options, the last was fetched, unsaid.
		QTest::newRow("the option twice")
		    << QStringList{"--fetch-config=https://a.example/1.xml", "--fetch-config=https://b.example/2.xml"}
		    << "the same argument twice";
		// Regression: the command and the option were fetched in turn, the option's address kept, unsaid.
		QTest::newRow("the option and a command's own")
		    << QStringList{"--fetch-config=https://a.example/1.xml", "fetch-config=https://b.example/2.xml"}
		    << "the same argument twice";
		QTest::newRow("the option and another command's argument")
		    << QStringList{"--fetch-config=https://a.example/1.xml", "show fetch-config=https://b.example/2.xml"}
		    << "the same argument twice";
	}
	void aRefusalAtTheFirstStartShowsItsNotice() {
		QFETCH(QStringList, arguments);
		QFETCH(QString, notice);
		QTemporaryDir tmp;
		Program program(ORVELLE_TEST_PROGRAM, tmp.path(), arguments);
		QVERIFY(program.waitForReady());
		orvelle::test::await(program, "descriptionText", "text~" + notice);
		QVERIFY2(program.quit() == 0, qPrintable(program.ending()));
	}

	// Guards a program left running unseen: an alert card on screen kept it from ending when its
	// main window closed, and whether a tray would bring the window back was decided at the start,
	// before the desktop's tray could come (or after it went).
	void closingTheMainWindowQuitsUnlessATrayBringsItBack_data() {
		QTest::addColumn<bool>("trayAtStart");
		QTest::addColumn<bool>("trayAtClose");
		QTest::addColumn<bool>("exitOnClose");
		QTest::addColumn<bool>("alert");
		QTest::addColumn<bool>("quits");
		QTest::newRow("no tray") << false << false << false << false << true;
		QTest::newRow("no tray, an alert shown") << false << false << false << true << true;
		QTest::newRow("the tray went away") << true << false << false << false << true;
		QTest::newRow("a tray came after the start") << false << true << false << false << false;
		QTest::newRow("a tray, an alert shown") << true << true << false << true << false;
		QTest::newRow("a tray, exit on close") << true << true << true << false << true;
	}
	void closingTheMainWindowQuitsUnlessATrayBringsItBack() {
		QFETCH(bool, trayAtStart);
		QFETCH(bool, trayAtClose);
		QFETCH(bool, exitOnClose);
		QFETCH(bool, alert);
		QFETCH(bool, quits);
		QTemporaryDir tmp;
		const QDir data(tmp.filePath("data"));
		if (exitOnClose) {
			QVERIFY(data.mkpath("config"));
			QFile config(data.filePath("config/kestrovarc"));
			QVERIFY(config.open(QIODevice::WriteOnly));
			config.write("[ui]\nexit_on_close=1\n");
		}
		Program program(ORVELLE_TEST_PROGRAM, tmp.path(), {"--verbose"},
		                {{"ORVELLE_TEST_TRAY", trayAtStart ? "1" : "0"}, {"TOVIK7_DATA_DIR", data.path()}});
		QVERIFY(program.waitForReady());
		orvelle::test::await(program, "tovik7LoginPage");
		if (alert) orvelle::test::step(program, "alert Lunch?", "alert shown");
		if (trayAtClose != trayAtStart) {
			const QString tray = trayAtClose ? "tray on" : "tray off";
			orvelle::test::step(program, tray, tray);
		}
		orvelle::test::step(program, "close tovik7LoginPage", "closed tovik7LoginPage");
		if (quits) {
			QVERIFY2(program.finish() == 0, qPrintable(program.ending()));
			return;
		}
		// Still there, with its tray icon to bring the window back.
		const qsizetype from = program.lines().size();
		program.send("tray");
		QCOMPARE(program.waitForAnyLine({"tray shown", "no tray"}, from), QString("tray shown"));
		QVERIFY2(program.quit() == 0, qPrintable(program.ending()));
	}

	// Guards a draft's edits lost to a quit: closing the main window without a tray quit while the
	// Assistant's builder window was still shown. Every way of quitting lets the builder ask about
	// its draft first, and "Keep editing" keeps the program running.
	void theBuilderWindowKeepsTheProgramUntilItsDraftIsLetGo_data() {
		QTest::addColumn<QString>("road");
		QTest::newRow("the main window closed, no tray") << "close";
		QTest::newRow("the quit keys") << "keys";
		QTest::newRow("the tray's Quit") << "tray";
	}
	void theBuilderWindowKeepsTheProgramUntilItsDraftIsLetGo() {
		if (QGuiApplication::platformName() != "xcb")
			QSKIP("The builder's web engine needs an X server (app_program_xvfb)");
		QFETCH(QString, road);
		using orvelle::test::step;
		QTemporaryDir tmp;
		// Hidden at the start, the window is brought back from the tray, whose menu quits.
		const bool tray = road == "tray";
		Program program(ORVELLE_TEST_PROGRAM, tmp.path(),
		                tray ? QStringList{"--verbose", "--minimized"} : QStringList{"--verbose"},
		                {{"ORVELLE_TEST_TRAY", tray ? "1" : "0"},
		                 // The engine cannot sandbox itself as root (CI's user).
		                 {"QTWEBENGINE_DISABLE_SANDBOX", ::geteuid() == 0 ? QStringLiteral("1") : QString()}});
		QVERIFY(program.waitForReady());
		if (tray)
			QVERIFY2(program.waitForLine("tray shown"), qPrintable(program.output()));
		else
			orvelle::test::await(program, "tovik7Email");
		const qsizetype from = program.lines().size();
		program.send("builder Workflow draft");
		const QString shown = program.waitForAnyLine({"builder shown Workflow draft", "no builder"}, from);
		if (shown == "no builder") QSKIP("A build without the builder window");
		QVERIFY2(!shown.isEmpty(), qPrintable(program.ending()));

		if (road == "close") {
			step(program, "close tovik7Email", "closed tovik7Email");
			// The builder is still there: nothing ends, nothing asks.
			step(program, "question", "no question");
			program.send("close-window Workflow draft");
			step(program, "answer Keep editing", "answered Keep editing to Close this draft?");
			QVERIFY2(program.waitForLine("window kept Workflow draft"), qPrintable(program.output()));
			step(program, "question", "no question");
			// Let go, the last window takes the program with it.
			program.send("close-window Workflow draft");
			step(program, "answer Close", "answered Close to Close this draft?");
			QVERIFY2(program.finish() == 0, qPrintable(program.ending()));
			return;
		}
		const QString quit = tray ? "tray-menu Quit" : "key tovik7Email Ctrl+Q";
		const QString done = tray ? "triggered Quit" : "pressed tovik7Email";
		program.send(quit);
		step(program, "answer Keep editing", "answered Keep editing to Close this draft?");
		QVERIFY2(program.waitForLine(done), qPrintable(program.output()));
		step(program, "question", "no question");
		program.send(quit);
		step(program, "answer Close", "answered Close to Close this draft?");
		QVERIFY2(program.finish() == 0, qPrintable(program.ending()));
	}

	// Guards a use after free: the window announced by the engine was handled after the quit had
	// deleted the engine (and the window with it).
	void quitsBeforeItsWindowIsShown() {
		QTemporaryDir tmp;
		Program program(ORVELLE_TEST_PROGRAM, tmp.path(), {"--verbose"});
		QVERIFY2(program.quit() == 0, qPrintable(program.ending()));
		QVERIFY2(program.log().contains("[Main] Exiting app with the code : 0"), qPrintable(program.log()));
	}

	// Guards the start's time: the QML of the main window and its sign-in page comes compiled with
	// the program; the engine compiles only what it cannot find compiled, and keeps what it
	// compiled in the user's cache folder. A main window of the test's own on disk is the one file
	// compiled at start: it shows that the engine does keep what it compiles.
	void showsItsSignInPageFromCompiledQml() {
		QTemporaryDir tmp;
		const QString cache = tmp.filePath("cache");
		const QString window = tmp.filePath("TestMainWindow.qml");
		QFile file(window);
		QVERIFY(file.open(QIODevice::WriteOnly));
		file.write("import Kestrova\nMainWindow {}\n");
		file.close();
		Program program(
		    ORVELLE_TEST_PROGRAM, tmp.path(), {},
		    {{"XDG_CACHE_HOME", cache}, {"ORVELLE_TEST_MAIN_WINDOW_URL", QUrl::fromLocalFile(window).toString()}});
		QVERIFY(program.waitForReady());
		program.send("await tovik7LoginPage");
		QVERIFY2(program.waitForLine("seen tovik7LoginPage"), qPrintable(program.log()));
		QVERIFY2(program.quit() == 0, qPrintable(program.ending()));
		QStringList compiled;
		for (QDirIterator it(cache, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
			if (const QString path = it.next(); path.endsWith(".qmlc") || path.endsWith(".jsc")) compiled << path;
		QCOMPARE(compiled.size(), 1);
	}

	// Guards the start's time: the libraries of features a sign-in page does not use are opened
	// when the feature is first used, so none of them is in the process once the page shows.
	void showsItsSignInPageWithoutTheLibrariesOfLaterFeatures() {
		QTemporaryDir tmp;
		Program program(ORVELLE_TEST_PROGRAM, tmp.path());
		QVERIFY(program.waitForReady());
		program.send("await tovik7LoginPage");
		QVERIFY2(program.waitForLine("seen tovik7LoginPage"), qPrintable(program.log()));
		QFile maps(QStringLiteral("/proc/%1/maps").arg(program.processId()));
		QVERIFY(maps.open(QIODevice::ReadOnly));
		const QByteArray mapped = maps.readAll();
		QVERIFY(mapped.contains("libQt6Core"));
		// LDAP directories (with the TLS and SASL libraries under OpenLDAP's client).
		for (const char *library : {"libldap", "liblber", "libsasl2"})
			QVERIFY2(!mapped.contains(library), library);
		// The messaging and voice websockets (a websocket loads the TLS backend as it is made).
		for (const char *library : {"libqopensslbackend", "libssl"})
			QVERIFY2(!mapped.contains(library), library);
		QVERIFY2(program.quit() == 0, qPrintable(program.ending()));
	}

	// Under a display server (ctest's app_program_xvfb), the window draws through OpenGL.
	void drawsItsWindowUnderX() {
		if (QGuiApplication::platformName() != "xcb") QSKIP("Needs an X server (run by app_program_xvfb)");
		QTemporaryDir tmp;
		const QString picture = tmp.filePath("program.png");
		Program program(ORVELLE_TEST_PROGRAM, tmp.path(), {}, {{"ORVELLE_TEST_SCREENSHOT", picture}});
		QVERIFY2(program.waitForLine("screenshot saved"), qPrintable(program.log()));
		QVERIFY2(program.quit() == 0, qPrintable(program.ending()));
		const QImage image(picture);
		QVERIFY(!image.isNull());
		// Signed out, the service's sign-in page fills the window in its own colours, not the
		// window's white: its brand panel at the left, the form's background at the right.
		QCOMPARE(image.pixelColor(4, 4), QColor("#142B50"));
		QCOMPARE(image.pixelColor(4, image.height() - 4), QColor("#142B50"));
		QCOMPARE(image.pixelColor(image.width() - 20, image.height() - 4), QColor("#F4F6FC"));
	}

	// Run from a terminal without any display: what needs no window ends before the windowing
	// platform is loaded, and prints its own text only, on one stream.
	void endingOptionsNeedNoDisplay_data() {
		QTest::addColumn<QStringList>("arguments");
		QTest::addColumn<int>("exitCode");
		QTest::addColumn<QString>("output");
		QTest::addColumn<QString>("errors");
		QTest::newRow("help") << QStringList{"--help"} << 0 << "Show this help" << QString();
		// Regression: an option that is no name (a link, a password, a line break) was written
		// back to the console as given.
		const QString unnamed = "orvelle: Unknown option, not shown: it is no option name (%1 characters).\n\nUsage: ";
		QTest::newRow("an address as an option")
		    << QStringList{"--sip:bob:Q7xK2mW9@example.org"} << 1 << QString() << unnamed.arg(28);
		QTest::newRow("a line break in an option") << QStringList{"--x\nFORGED"} << 1 << QString() << unnamed.arg(8);
		QTest::newRow("short options with digits") << QStringList{"-Q7xK2"} << 1 << QString() << unnamed.arg(5);
		QTest::newRow("version") << QStringList{"--version"} << 0 << "orvelle 1.0.5\n" << QString();
		// The error, then the usage.
		QTest::newRow("unknown option") << QStringList{"--bogus"} << 1 << QString()
		                                << "orvelle: Unknown option 'bogus'.\n\nUsage: ";
		QTest::newRow("missing value") << QStringList{"--fetch-config"} << 1 << QString()
		                               << "orvelle: Missing value after '--fetch-config'.\n\nUsage: ";
		// Qt's own options belong to its application object, they are not unknown ones.
		QTest::newRow("Qt's options set aside")
		    << QStringList{"-platform", "xcb", "--reverse", "-style=Basic", "--version"} << 0 << "orvelle 1.0.5\n"
		    << QString();
	}
	void endingOptionsNeedNoDisplay() {
		QFETCH(QStringList, arguments);
		QFETCH(int, exitCode);
		QFETCH(QString, output);
		QFETCH(QString, errors);
		QTemporaryDir tmp;
		Program program(ORVELLE_PROGRAM, tmp.path(), arguments,
		                {{"DISPLAY", QString()}, {"WAYLAND_DISPLAY", QString()}, {"QT_QPA_PLATFORM", ""}});
		QCOMPARE(program.finish(), exitCode);
		const QString &text = exitCode == 0 ? program.output() : program.errors();
		QVERIFY2(text.contains(exitCode == 0 ? output : errors), qPrintable(program.log()));
		QCOMPARE(exitCode == 0 ? program.errors() : program.output(), QString());
		QVERIFY2(!text.contains("[Main]"), qPrintable(text));
	}

	// The help as a user reads it: the program by its name (not the folder it was started from),
	// no name of the libraries underneath, and a sentence for each option and for the command.
	void helpSpeaksToTheUser_data() {
		QTest::addColumn<QStringList>("arguments");
		QTest::addColumn<bool>("toError");
		QTest::newRow("--help") << QStringList{"--help"} << false;
		QTest::newRow("after an unknown option") << QStringList{"--bogus"} << true;
	}
	void helpSpeaksToTheUser() {
		QFETCH(QStringList, arguments);
		QFETCH(bool, toError);
		QTemporaryDir tmp;
		Program program(ORVELLE_PROGRAM, tmp.path(), arguments,
		                {{"DISPLAY", QString()}, {"WAYLAND_DISPLAY", QString()}, {"QT_QPA_PLATFORM", ""}});
		program.finish();
		const QString help = toError ? program.errors() : program.output();
		QVERIFY2(help.contains("Usage: orvelle [options] [command]\n"), qPrintable(help));
		QVERIFY2(!help.contains(QFileInfo(ORVELLE_PROGRAM).absolutePath()), qPrintable(help));
		QVERIFY2(!help.contains("kestrova", Qt::CaseInsensitive), qPrintable(help));
		// QCommandLineParser wraps long descriptions: compare with the blanks folded.
		const QString folded = help.simplified();
		QVERIFY2(folded.contains("--minimized Start with the window hidden: the tray icon brings it back."),
		         qPrintable(help));
		QVERIFY2(folded.contains("Specify the configuration file to be fetched."), qPrintable(help));
		QVERIFY2(folded.contains("When Orvelle is already running, the command goes to it."), qPrintable(help));
	}

	void mainWindowThatFailsToLoadEndsWithMinusOne() {
		QTemporaryDir tmp;
		Program program(ORVELLE_TEST_PROGRAM, tmp.path(), {"--verbose"},
		                {{"ORVELLE_TEST_MAIN_WINDOW_URL", "qrc:/qt/qml/Kestrova/view/NoSuchWindow.qml"}});
		// The status is the event loop's -1, as the process reports it.
		QCOMPARE(program.finish(), 255);
		QVERIFY2(program.log().contains("MainWindow.qml couldn't be load. The app will exit"),
		         qPrintable(program.log()));
		QVERIFY(!program.lines().contains("main window"));
	}
};

ORVELLE_TEST(ProgramTest)
#include "ProgramTest.moc"
