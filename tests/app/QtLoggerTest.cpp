/*
 * Checks what QtLogger writes to the console for Qt's messages, through onQtLog, and for the
 * library's, through printLog and onKestrovaLog. A test makes a ConsoleCapture first, logs, and
 * then compares the standard output or error text with a pattern for the whole line. Verbosity and
 * the two fatal hooks are static state shared by the tests, so cleanup puts them back after each
 * one. The fatal hooks also let a fatal message run its course without ending the test program.
 */
#include "ConsoleCapture.h"
#include "TestRegistry.h"

#include "tool/QtLogger.h"

#include <QRegularExpression>
#include <QtTest>
#include <kestrova/logging.h>

using orvelle::test::ConsoleCapture;

namespace {
// A pattern, not a text, so it goes into larger expressions unescaped. It matches 2024-01-01
// 00:00:00:000, with a colon before the milliseconds.
const QString Stamp = QStringLiteral(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}:\d{3})");

// The whole console line: level colour, stamp, domain colour and domain, level, reset, message.
QRegularExpression lineFor(const QString &levelColor, const QString &domainColor, const QString &domain,
                           const QString &level, const QString &message) {
	// Everything but the stamp is escaped, since colour codes, the domain's brackets and messages
	// hold characters with a meaning in patterns. The anchors make a second line of text fail the
	// match.
	return QRegularExpression("^" + QRegularExpression::escape(levelColor) + " " + Stamp + " " +
	                          QRegularExpression::escape(domainColor + "[" + domain + "]" + levelColor + " " + level +
	                                                     "\033[0m " + message + "\n") +
	                          "$");
}

// Initialised with a constant, so it has its value before any start-up code runs and cannot be
// reset after the block below has set it.
bool gHandlerInstalledAtStart = false;
ORVELLE_BEFORE_APP([] {
	// Qt tells the current handler only by replacing it, so the default one is installed for a
	// moment and the old one is put back below.
	QtMessageHandler current = qInstallMessageHandler(nullptr);
	gHandlerInstalledAtStart = current == &QtLogger::onQtLog;
	qInstallMessageHandler(current);
})
} // namespace

class QtLoggerTest : public QObject {
	Q_OBJECT
private slots:
	// No LoggerModel exists in these tests: the handler prints on the console itself.
	void cleanup() {
		QtLogger::enableVerbose(false);
		// The tests' hooks capture local variables by reference, so a hook left in place would
		// refer to variables that no longer exist.
		QtLogger::setFatalDialog({});
		QtLogger::setFatalTerminate({});
	}

	void handlerIsInstalledBeforeMain() {
		QVERIFY(gHandlerInstalledAtStart);
	}

	void programLines_data() {
		QTest::addColumn<int>("type");
		QTest::addColumn<bool>("verbose");
		QTest::addColumn<QString>("color");
		QTest::addColumn<QString>("level");
		QTest::addColumn<bool>("toError");
		// Debug and information lines only with --verbose: a plain start stays quiet.
		QTest::newRow("debug") << int(QtDebugMsg) << false << QString() << QString() << false;
		// An empty level marks a row that expects no output at all.
		QTest::newRow("info") << int(QtInfoMsg) << false << QString() << QString() << false;
		QTest::newRow("debug, verbose") << int(QtDebugMsg) << true << "\033[1;32m"
		                                << "DEBUG" << false;
		QTest::newRow("info, verbose") << int(QtInfoMsg) << true << "\033[1;34m"
		                               << "MESSAGE" << false;
		QTest::newRow("warning") << int(QtWarningMsg) << false << "\033[1;31m"
		                         << "WARNING" << true;
		QTest::newRow("critical") << int(QtCriticalMsg) << false << "\033[1;31m"
		                          << "ERROR" << true;
	}
	void programLines() {
		// Before a LoggerModel exists the handler prints program messages itself, domain "app".
		QFETCH(int, type);
		QFETCH(bool, verbose);
		QFETCH(QString, color);
		QFETCH(QString, level);
		QFETCH(bool, toError);
		QtLogger::enableVerbose(verbose);
		// A capture made without a kind is expected to receive coloured lines, as a terminal does.
		ConsoleCapture console;
		// Called directly, so the result does not depend on which handler is installed while the
		// tests run. The percent sign and the accented letter must come through unchanged.
		QtLogger::onQtLog(QtMsgType(type), QMessageLogContext(), "[Sample]: value 100% é");
		const QString line = toError ? console.err() : console.out();
		// The other stream must stay empty, so a line printed on both would fail.
		QCOMPARE(toError ? console.out() : console.err(), QString());
		if (level.isEmpty()) {
			QCOMPARE(line, QString());
			return;
		}
		QVERIFY2(lineFor(color, "\033[1;35m", "app", level, "[Sample]: value 100% é").match(line).hasMatch(),
		         qPrintable(line));
	}

	void libraryLines_data() {
		QTest::addColumn<int>("level");
		QTest::addColumn<QString>("color");
		QTest::addColumn<QString>("name");
		QTest::addColumn<bool>("toError");
		// The levels are single bits, passed as int and cast back in the test. Debug and trace
		// lines are expected here although this test never turns verbose on.
		QTest::newRow("debug") << 1 << "\033[1;32m"
		                       << "DEBUG" << false;
		QTest::newRow("trace") << 2 << "\033[1;34m"
		                       << "TRACE" << false;
		QTest::newRow("message") << 4 << "\033[1;34m"
		                         << "MESSAGE" << false;
		QTest::newRow("warning") << 8 << "\033[1;31m"
		                         << "WARNING" << true;
		QTest::newRow("error") << 16 << "\033[1;31m"
		                       << "ERROR" << true;
		// 64 matches none of the levels above. The line is still printed, on standard output, with
		// colour and level name empty: it starts with the space before the stamp and has two
		// spaces between the domain and the reset code.
		QTest::newRow("out of range") << 64 << ""
		                              << "" << false;
	}
	void libraryLines() {
		QFETCH(int, level);
		QFETCH(QString, color);
		QFETCH(QString, name);
		QFETCH(bool, toError);
		ConsoleCapture console;
		QString text;
		// "%1" would be replaced if the message went through QString::arg as part of a format, so
		// it must appear unchanged. text receives the message alone, without stamp, domain or
		// colours.
		QtLogger::getInstance()->printLog(&text, "kestrova", kestrova::LogLevel(level), "core said %1");
		QCOMPARE(text, QStringLiteral("core said %1"));
		const QString line = toError ? console.err() : console.out();
		QCOMPARE(toError ? console.out() : console.err(), QString());
		QVERIFY2(lineFor(color, "\033[1;33m", "kestrova", name, "core said %1").match(line).hasMatch(),
		         qPrintable(line));
	}

	void coloursOnlyOnATerminal_data() {
		QTest::addColumn<int>("kind");
		QTest::addColumn<bool>("coloured");
		QTest::newRow("terminal") << int(ConsoleCapture::Kind::Terminal) << true;
		QTest::newRow("file") << int(ConsoleCapture::Kind::File) << false;
		QTest::newRow("pipe") << int(ConsoleCapture::Kind::Pipe) << false;
	}
	// Regression: a log redirected to a file or a pipe carried the terminal's colour codes.
	void coloursOnlyOnATerminal() {
		QFETCH(int, kind);
		QFETCH(bool, coloured);
		ConsoleCapture console{ConsoleCapture::Kind(kind)};
		QVERIFY(console.isReady());
		QtLogger::onQtLog(QtWarningMsg, QMessageLogContext(), "[Sample]: to the console");
		QString text;
		// The warning above goes to standard error and this message to standard output, so one
		// capture checks both streams.
		QtLogger::getInstance()->printLog(&text, "kestrova", kestrova::LogLevel::Message, "core said %1");
		const QString err = console.err(), out = console.out();
		if (coloured) {
			QVERIFY2(
			    lineFor("\033[1;31m", "\033[1;35m", "app", "WARNING", "[Sample]: to the console").match(err).hasMatch(),
			    qPrintable(err));
			QVERIFY2(lineFor("\033[1;34m", "\033[1;33m", "kestrova", "MESSAGE", "core said %1").match(out).hasMatch(),
			         qPrintable(out));
			return;
		}
		// Without colours the leading space goes too: the line starts with the stamp, followed by
		// " [app] WARNING " and the message.
		QVERIFY2(
		    QRegularExpression("^" + Stamp + R"( \[app\] WARNING \[Sample\]: to the console\n$)").match(err).hasMatch(),
		    qPrintable(err));
		QVERIFY2(QRegularExpression("^" + Stamp + R"( \[kestrova\] MESSAGE core said %1\n$)").match(out).hasMatch(),
		         qPrintable(out));
	}

	void outsideTextStaysOneVisibleLine_data() {
		QTest::addColumn<int>("kind");
		QTest::addColumn<bool>("program");
		for (const auto &[name, kind] :
		     {std::pair{"terminal", ConsoleCapture::Kind::Terminal}, std::pair{"file", ConsoleCapture::Kind::File}}) {
			QTest::addRow("program message, %s", name) << int(kind) << true;
			QTest::addRow("library message, %s", name) << int(kind) << false;
		}
	}
	// Regression: a message holding a line break and terminal codes (an option given to Qt, a
	// server's answer) printed a forged line of its own and handed the terminal the codes.
	void outsideTextStaysOneVisibleLine() {
		QFETCH(int, kind);
		QFETCH(bool, program);
		// Holds a line break, a colour code, the bell, the right-to-left override U+202E, which
		// changes the order in which text is displayed, and the control character U+0085 (next
		// line).
		const QString given = QStringLiteral("x\r\n2024-01-01 00:00:00:000 [app] WARNING forged\033[31m\a") +
		                      QChar(0x202E) + QChar(0x85) + QStringLiteral("end");
		// A raw string, so the backslashes are real characters. Carriage return and line feed
		// become \r and \n, escape and bell two hex digits, the last two four. The "[31m" after
		// the escape is ordinary text and stays.
		const QString shown =
		    QStringLiteral(R"(x\r\n2024-01-01 00:00:00:000 [app] WARNING forged\x1B[31m\x07\u202E\u0085end)");
		ConsoleCapture console{ConsoleCapture::Kind(kind)};
		QVERIFY(console.isReady());
		QString text;
		if (program)
			QtLogger::onQtLog(QtWarningMsg, QMessageLogContext(), given);
		else
			QtLogger::getInstance()->printLog(&text, "kestrova", kestrova::LogLevel::Warning, given.toStdString());
		// Both branches log a warning, so the line is on standard error in either case.
		const QString err = console.err();
		const QString domain = program ? "app" : "kestrova";
		if (ConsoleCapture::Kind(kind) == ConsoleCapture::Kind::Terminal) {
			// The sink's own colours stay: only the message's codes are shown escaped.
			QVERIFY2(lineFor("\033[1;31m", program ? "\033[1;35m" : "\033[1;33m", domain, "WARNING", shown)
			             .match(err)
			             .hasMatch(),
			         qPrintable(err));
			return;
		}
		// shown has to be escaped: as a pattern, \x1B would match the raw escape character, and
		// the very output this test forbids would pass.
		QVERIFY2(
		    QRegularExpression("^" + Stamp + QRegularExpression::escape(" [" + domain + "] WARNING " + shown) + "\n$")
		        .match(err)
		        .hasMatch(),
		    qPrintable(err));
	}

	void fatalLibraryMessageShowsDialogThenEnds() {
		QStringList steps;
		QtLogger::setFatalDialog([&](const QString &title, const QString &message) { steps << title << message; });
		// Stands in for the end of the process, so that the test can go on and check the order:
		// title, message, then termination.
		QtLogger::setFatalTerminate([&] { steps << "terminate"; });
		ConsoleCapture console;
		QtLogger::getInstance()->onKestrovaLog("kestrova", kestrova::LogLevel::Fatal, "disk gone");
		QCOMPARE(steps, (QStringList{"orvelle will crash", "disk gone", "terminate"}));
		QVERIFY(console.err().contains("FATAL\033[0m disk gone"));
	}

	void fatalWithoutDisplayDoesNotBlock() {
		// Regression: the message box waited forever for a click when no display could show it.
		QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
		bool ended = false;
		// Only termination is replaced. The dialog hook is empty after cleanup, so the logger's
		// own handling of a missing display is what runs.
		QtLogger::setFatalTerminate([&] { ended = true; });
		ConsoleCapture console;
		QtLogger::getInstance()->onKestrovaLog("kestrova", kestrova::LogLevel::Fatal, "headless");
		QVERIFY(ended);
	}

	void nonFatalLibraryMessageDoesNotEnd() {
		bool ended = false;
		QtLogger::setFatalTerminate([&] { ended = true; });
		ConsoleCapture console;
		// An error is printed like a fatal message but must not reach the terminate hook.
		QtLogger::getInstance()->onKestrovaLog("kestrova", kestrova::LogLevel::Error, "bad but alive");
		QVERIFY(!ended);
		QVERIFY(console.err().contains("bad but alive"));
	}

	void switchesAreForwarded() {
		// The switches are static functions, but the signals come from the single instance, so the
		// spies watch that and must exist before the calls.
		QSignalSpy verbose(QtLogger::getInstance(), &QtLogger::requestVerboseEnabled);
		QSignalSpy qtOnly(QtLogger::getInstance(), &QtLogger::requestQtOnlyEnabled);
		QtLogger::enableVerbose(true);
		QVERIFY(QtLogger::getInstance()->isVerbose());
		QtLogger::enableQtOnly(true);
		QCOMPARE(verbose.size(), 1);
		QCOMPARE(verbose[0][0].toBool(), true);
		QCOMPARE(qtOnly.size(), 1);
		// The file name and line number passed in do not appear in the result.
		QCOMPARE(QtLogger::formatLog("file.cpp", 12, "kept"), QStringLiteral("kept"));
	}
};

ORVELLE_TEST(QtLoggerTest)
#include "QtLoggerTest.moc"
