// The whole program as a process: it starts offscreen, a second start hands "show" over and ends,
// it ends with 0 when asked to quit, with -1 when its main window cannot be loaded, and "--help"
// ends it at once.
#include "ProgramProcess.h"
#include "TestRegistry.h"

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using Program = orvelle::test::ProgramProcess;

class ProgramTest : public QObject {
	Q_OBJECT
private slots:
	void startsAndEndsWithZero() {
		QTemporaryDir tmp;
		Program primary(ORVELLE_TEST_PROGRAM, tmp.path(), {"--verbose"});
		QVERIFY2(primary.waitForLine("ready"), qPrintable(primary.log()));
		QVERIFY(primary.lines().contains("main window"));

		// A second start without commands asks the first to show itself, and ends.
		Program secondary(ORVELLE_TEST_PROGRAM, tmp.path(), {"--verbose"});
		QCOMPARE(secondary.finish(), 0);
		QVERIFY2(secondary.log().contains("[Main] Running secondary app success. Kill it now."),
		         qPrintable(secondary.log()));
		QVERIFY(!secondary.lines().contains("main window"));
		QVERIFY2(primary.waitForLine("message show"), qPrintable(primary.output()));

		QCOMPARE(primary.quit(), 0);
		QVERIFY2(primary.log().contains("[Main] Exiting app with the code : 0"), qPrintable(primary.log()));
	}

	// Guards a use after free: the window announced by the engine was handled after the quit had
	// deleted the engine (and the window with it).
	void quitsBeforeItsWindowIsShown() {
		QTemporaryDir tmp;
		Program program(ORVELLE_TEST_PROGRAM, tmp.path(), {"--verbose"});
		QCOMPARE(program.quit(), 0);
		QVERIFY2(program.log().contains("[Main] Exiting app with the code : 0"), qPrintable(program.log()));
	}

	// Under a display server (ctest's app_program_xvfb), the window draws through OpenGL.
	void drawsItsWindowUnderX() {
		if (QGuiApplication::platformName() != "xcb") QSKIP("Needs an X server (run by app_program_xvfb)");
		QTemporaryDir tmp;
		const QString picture = tmp.filePath("program.png");
		Program program(ORVELLE_TEST_PROGRAM, tmp.path(), {}, {{"ORVELLE_TEST_SCREENSHOT", picture}});
		QVERIFY2(program.waitForLine("screenshot saved"), qPrintable(program.log()));
		QCOMPARE(program.quit(), 0);
		const QImage image(picture);
		QVERIFY(!image.isNull());
		// The header's colour and the page's: something was drawn, not a blank frame.
		QCOMPARE(image.pixelColor(4, 4), QColor("#4053C8"));
		QCOMPARE(image.pixelColor(4, image.height() - 4), QColor("#FAFEFF"));
	}

	void helpEndsAtOnce() {
		QTemporaryDir tmp;
		Program program(ORVELLE_PROGRAM, tmp.path(), {"--help"});
		QCOMPARE(program.finish(), 0);
		QVERIFY2(program.output().contains("Show this help"), qPrintable(program.output()));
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
