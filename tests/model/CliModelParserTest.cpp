#include "CliTestSupport.h"
#include "TestRegistry.h"
#include "ToastWindow.h"

#include "WaitLimit.h"
#include <QtTest>

using namespace orvelle::test;

class CliModelParserTest : public QObject {
	Q_OBJECT
private slots:
	void functionName_data() {
		QTest::addColumn<QString>("command");
		QTest::addColumn<QString>("word");
		QTest::addColumn<QString>("warning");

		QTest::newRow("upper case") << "SHOW"
		                            << "show" << QString();
		QTest::newRow("leading blanks") << "  show"
		                                << "show" << QString();
		QTest::newRow("program prefix") << "orvelle-show"
		                                << "show" << QString();
		QTest::newRow("prefixed, upper case") << "ORVELLE-CALL sip-address=x"
		                                      << "call" << QString();
		QTest::newRow("word ends at a digit") << "show2"
		                                      << "show" << QString();
		QTest::newRow("value after =") << "fetch-config=https://example.org/c.xml"
		                               << "fetch-config" << QString();
		// A text or a word the program does not know is logged by its length.
		QTest::newRow("digit first") << "2show" << QString()
		                             << "Unable to parse function name of command: `a text of 5 characters`.";
		QTest::newRow("empty") << "" << QString()
		                       << "Unable to parse function name of command: `a text of 0 characters`.";
		QTest::newRow("unknown word") << "dance" << QString()
		                              << "This command doesn't exist: `a word of 5 characters`.";
		QTest::newRow("a scheme the program takes")
		    << "callto:bob" << QString() << "This command doesn't exist: `callto`.";
		QTest::newRow("prefix alone") << "orvelle-" << QString()
		                              << "This command doesn't exist: `a word of 0 characters`.";
	}
	void functionName() {
		QFETCH(QString, command);
		QFETCH(QString, word);
		QFETCH(QString, warning);
		CliFixture fixture;
		MessageCapture capture;
		QString parsed, silent;
		runInCoreThread([&] {
			parsed = fixture.cli->parseFunctionName(command, false);
			silent = fixture.cli->parseFunctionName(command, true);
		});
		QCOMPARE(parsed, word);
		QCOMPARE(silent, word);
		// Silent parsing warns of nothing: only the first call's warning is there.
		QCOMPARE(capture.messages(QtWarningMsg), warning.isEmpty() ? QStringList() : QStringList{warning});
	}

	void arguments_data() {
		QTest::addColumn<QString>("text");
		QTest::addColumn<QVariantMap>("expected");

		QTest::newRow("command with its value")
		    << "fetch-config=https://example.org/c.xml" << QVariantMap{{"fetch-config", "https://example.org/c.xml"}};
		QTest::newRow("word and the next run")
		    << "call sip-address=sip:bob@example.org" << QVariantMap{{"call", "sip-address=sip:bob@example.org"}};
		QTest::newRow("pairs") << "a=1  b=2" << QVariantMap{{"a", "1"}, {"b", "2"}};
		QTest::newRow("quoted value keeps its backslashes") << "x=\"a\\\"b\"" << QVariantMap{{"x", "a\\\"b"}};
		QTest::newRow("quoted value with blanks") << "name \"two words\"" << QVariantMap{{"name", "two words"}};
		QTest::newRow("duplicate names: the later wins") << "x=1 x=2" << QVariantMap{{"x", "2"}};
		QTest::newRow("no pair") << "show" << QVariantMap{};
	}
	void arguments() {
		QFETCH(QString, text);
		QFETCH(QVariantMap, expected);
		CliFixture fixture;
		CliModel::Arguments parsed;
		runInCoreThread([&] { parsed = fixture.cli->parseArgs(text); });
		QVariantMap actual;
		for (auto it = parsed.cbegin(); it != parsed.cend(); ++it)
			actual.insert(it.key(), it.value());
		QCOMPARE(actual, expected);
	}

	// The names the program knows are logged; any other is a piece of the text as it came (a
	// quoted value cut short makes names of its words): counted only.
	// Regression: the words of a password became names, logged whole.
	void argumentNamesLogged_data() {
		QTest::addColumn<QString>("text");
		QTest::addColumn<QString>("logged");
		QTest::newRow("known") << "sip-address=a orvelle-show=1"
		                       << "arg parsed orvelle-show sip-address";
		QTest::newRow("a value's words") << "sip-address=\"\"A B\" <sip:a:pw0rd x@b>\""
		                                 << "arg parsed sip-address … (3 in all)";
	}
	void argumentNamesLogged() {
		QFETCH(QString, text);
		QFETCH(QString, logged);
		CliFixture fixture;
		MessageCapture capture;
		runInCoreThread([&] { fixture.cli->parseArgs(text); });
		QCOMPARE(capture.messages(QtInfoMsg), QStringList{logged});
	}

	// The command road: what runs at once and what stays queued.
	void commandLine_data() {
		QTest::addColumn<QString>("command");
		QTest::addColumn<QStringList>("events");
		QTest::addColumn<QStringList>("queue");

		QTest::newRow("show") << "show" << QStringList{"show"} << QStringList{};
		// Regression: the value of fetch-config=<url> left a second, empty fetch-config queued.
		QTest::newRow("fetch-config=<url>") << "fetch-config=https://example.org/c.xml"
		                                    << QStringList{"fetch-config https://example.org/c.xml"} << QStringList{};
		QTest::newRow("fetch-config <url>") << "fetch-config https://example.org/c.xml"
		                                    << QStringList{"fetch-config https://example.org/c.xml"} << QStringList{};
		// Regression: call sip-address=<addr> took "sip-address=<addr>" as the value of "call".
		QTest::newRow("call sip-address=<addr>")
		    << "call sip-address=sip:bob@example.org" << QStringList{"call sip:bob@example.org"} << QStringList{};
		QTest::newRow("prefixed call") << "orvelle-call sip-address=sip:bob@example.org"
		                               << QStringList{"call sip:bob@example.org"} << QStringList{};
		// Regression: the command itself stayed queued, to run with the next, unrelated one.
		QTest::newRow("another command's pair runs first, then the command")
		    << "show fetch-config=https://example.org/c.xml"
		    << QStringList{"fetch-config https://example.org/c.xml", "show"} << QStringList{};
		QTest::newRow("extra arguments pass") << "show x=1" << QStringList{"show"} << QStringList{};
		// Regression: a name that only began with a command word ran that command, while the log
		// counted it among the names it does not know.
		QTest::newRow("a name that only begins with a command word")
		    << "show fetch-config2=https://example.org/c.xml" << QStringList{"show"} << QStringList{};
		// The address is read once, as every road reads it, and called as read.
		QTest::newRow("a number in quotes") << "call sip-address=\"+1 (555) 010-0100\""
		                                    << QStringList{"call sip:+15550100100@example.org"} << QStringList{};
		QTest::newRow("a name alone") << "call sip-address=bob" << QStringList{"call sip:bob@example.org"}
		                              << QStringList{};
		QTest::newRow("names in any case")
		    << "CALL SIP-ADDRESS=bob" << QStringList{"call sip:bob@example.org"} << QStringList{};
		QTest::newRow("the same argument twice, one value")
		    << "call sip-address=bob sip-address=bob" << QStringList{"call sip:bob@example.org"} << QStringList{};
		// Regression: the core read "callto" as the user and the secret as its password.
		QTest::newRow("callto:") << "call sip-address=callto:SECRET@example.org"
		                         << QStringList{"call sip:SECRET@example.org"} << QStringList{};
		// Regression: refused here while the same text as a link called.
		QTest::newRow("tel:") << "call sip-address=tel:+15550100" << QStringList{"call sip:+15550100@example.org"}
		                      << QStringList{};
		QTest::newRow("sips: stays secure")
		    << "call sip-address=sips:bob@example.org" << QStringList{"call sips:bob@example.org"} << QStringList{};
		QTest::newRow("use-sips changes nothing") << "use-sips" << QStringList{} << QStringList{};
		// Regression: "*", every call to bye, was left unread for a call, whose handler called it.
		QTest::newRow("a call to \"*\"") << "call sip-address=*" << QStringList{"call sip:*@example.org"}
		                                 << QStringList{};
		// A backslash in quotes writes the quote or the backslash after it, and stays before any
		// other character.
		// Regression: the value kept its backslashes, and a quoted display name made no address.
		QTest::newRow("a quoted display name") << "call sip-address=\"\\\"Alice\\\" <sip:alice@example.org>\""
		                                       << QStringList{"call sip:alice@example.org"} << QStringList{};
		QTest::newRow("backslashes in quotes")
		    << "fetch-config=\"C:\\my dir\\\\c.xml\"" << QStringList{"fetch-config C:\\my dir\\c.xml"} << QStringList{};
		// A quoted value is one value, whatever it holds: the program's --fetch-config sends it so.
		QTest::newRow("a quoted provisioning address")
		    << "fetch-config=\"https://example.org/c.xml bye=*\""
		    << QStringList{"fetch-config https://example.org/c.xml bye=*"} << QStringList{};
	}
	void commandLine() {
		QFETCH(QString, command);
		QFETCH(QStringList, events);
		QFETCH(QStringList, queue);
		CliFixture fixture;
		fixture.execute(command);
		QCOMPARE(fixture.core->events, events);
		QCOMPARE(fixture.queue(), queue);
	}

	// What the interpreter cannot read whole runs nothing at all, and the notice says why.
	// Regression: an unquoted number called its first word ("+1"); of two addresses the later was
	// called, unsaid; an address the log read as none was called through a lenient retry.
	void refusedCommands_data() {
		QTest::addColumn<QString>("command");
		QTest::addColumn<QString>("warning");
		QTest::addColumn<QString>("toast");
		const QString stray = "Error|The command holds words that are no argument (a number with blanks must be in "
		                      "quotes). Nothing was done.|false";
		const QString twice =
		    "Error|The command gives the same argument twice with different values. Nothing was done.|false";
		const QString noAddress = "Error|The calling address is not an interpretable SIP address.|false";
		QTest::newRow("a number with blanks") << "call sip-address=+1 (555) 010-0100"
		                                      << "holds words that make no argument" << stray;
		QTest::newRow("a number in groups") << "call sip-address=+1 555 010 0100"
		                                    << "holds words that make no argument" << stray;
		QTest::newRow("a quote cut short") << "call sip-address=\"sip:alice:pa ss@example.org"
		                                   << "holds words that make no argument" << stray;
		// Regression: what was glued to the command word was read along with it, unchecked: the
		// call went to the later part of the number.
		QTest::newRow("a number glued to the word") << "call+1(555) sip-address=010-0100"
		                                            << "holds words that make no argument" << stray;
		QTest::newRow("a pair glued to the word") << "call2=x sip-address=bob"
		                                          << "holds words that make no argument" << stray;
		QTest::newRow("a word glued to the word") << "show2"
		                                          << "holds words that make no argument" << stray;
		QTest::newRow("a name that is a number") << "call sip-address=bob 42=x"
		                                         << "holds words that make no argument" << stray;
		QTest::newRow("an address twice") << "call sip-address=sip:alice@example.org sip-address=sip:eve@evil.example"
		                                  << "gives the argument sip-address twice" << twice;
		QTest::newRow("twice, in two cases") << "call sip-address=alice SIP-Address=eve"
		                                     << "gives the argument sip-address twice" << twice;
		// Regression: one command under two names ran one of the two values, unsaid.
		QTest::newRow("a command under two names")
		    << "fetch-config=https://a.example/1.xml orvelle-fetch-config=https://b.example/2.xml"
		    << "gives the argument orvelle-fetch-config twice" << twice;
		QTest::newRow("another command under two names")
		    << "call sip-address=bob fetch-config=https://a.example/1.xml ORVELLE-FETCH-CONFIG=https://b.example/2.xml"
		    << "gives the argument orvelle-fetch-config twice" << twice;
		// As the program hands two --fetch-config options over, one ending in a backslash.
		QTest::newRow("two provisioning addresses, one quoted")
		    << "fetch-config=https://a.example/1.xml\\ fetch-config=\"accept=1 z%5C\""
		    << "gives the argument fetch-config twice" << twice;
		QTest::newRow("an address inside sip:<…>") << "call sip-address=sip:<sip:eve@evil.example>"
		                                           << "Could not get sip address from" << noAddress;
		QTest::newRow("a line break in the address") << "call sip-address=\"bob\nFORGED\""
		                                             << "Could not get sip address from" << noAddress;
	}
	void refusedCommands() {
		QFETCH(QString, command);
		QFETCH(QString, warning);
		QFETCH(QString, toast);
		QCoreApplication::processEvents();
		ToastWindow window;
		CliFixture fixture;
		MessageCapture capture;
		fixture.execute(command);
		QVERIFY(fixture.core->events.isEmpty());
		QCOMPARE(fixture.queue(), QStringList());
		QVERIFY2(capture.count(QtWarningMsg, warning) == 1, qPrintable(capture.all().join('\n')));
		QTRY_COMPARE_WITH_TIMEOUT(window.toasts(), QStringList{toast}, waitLimit(5000));
		for (const QString &line : capture.all())
			QVERIFY2(!line.contains("eve") && !line.contains("FORGED") && !line.contains("555"), qPrintable(line));
	}

	void missingMandatoryArgumentDropsTheEntry() {
		CliFixture fixture;
		MessageCapture capture;
		// The key is there but empty: the handler would call with it; the check must stop it.
		fixture.execute("call sip-address=\"\"");
		QVERIFY(fixture.core->events.isEmpty());
		QCOMPARE(fixture.queue(), QStringList());
		QCOMPARE(capture.count(QtWarningMsg, "Missing argument for command: 'call' (sip-address)."), 1);
		QCOMPARE(capture.count(QtDebugMsg, "Execute call"), 0);

		fixture.execute("call");
		QVERIFY(fixture.core->events.isEmpty());
		QCOMPARE(capture.count(QtWarningMsg, "Missing argument for command: 'call' (sip-address)."), 2);
	}

	void higherPriorityRunsFirst() {
		CliFixture fixture;
		fixture.addProcess("call", {{"sip-address", "sip:first@example.org"}}, 0);
		fixture.addProcess("fetch-config", {{"fetch-config", "https://example.org/1.xml"}}, 1);
		fixture.addProcess("show", {}, 5);
		fixture.addProcess("call", {{"sip-address", "sip:second@example.org"}}, 0);
		fixture.addProcess("fetch-config", {{"fetch-config", "https://example.org/2.xml"}}, 1);
		QCOMPARE(fixture.queue(), (QStringList{"show (5)", "fetch-config fetch-config=https://example.org/1.xml (1)",
		                                       "fetch-config fetch-config=https://example.org/2.xml (1)",
		                                       "call sip-address=sip:first@example.org (0)",
		                                       "call sip-address=sip:second@example.org (0)"}));
		for (int i = 0; i < 5; ++i)
			fixture.runProcess();
		QCOMPARE(fixture.core->events, (QStringList{"show", "fetch-config https://example.org/1.xml",
		                                            "fetch-config https://example.org/2.xml",
		                                            "call sip:first@example.org", "call sip:second@example.org"}));
	}

	void emptyAndResetQueue() {
		CliFixture fixture;
		MessageCapture capture;
		fixture.runProcess();
		QCOMPARE(capture.count(QtInfoMsg, "[CliModel]: Queue is empty. Nothing to do."), 1);

		fixture.addProcess("show", {}, 0);
		fixture.addProcess("call", {{"sip-address", "sip:bob@example.org"}}, 1);
		QCOMPARE(fixture.queue().size(), 2);
		runInCoreThread([&] { fixture.cli->resetProcesses(); });
		fixture.runProcess();
		QCOMPARE(capture.count(QtInfoMsg, "[CliModel]: Queue is empty. Nothing to do."), 2);
		QVERIFY(fixture.core->events.isEmpty());
	}

	void syntax() {
		QCOMPARE(CliModel::mCommands["call"].getFunctionSyntax(), "\"call sip-address=<str>\"");
		QCOMPARE(CliModel::mCommands["show"].getFunctionSyntax(), "\"show\"");
		CliModel::Command command;
		command.functionName = "x";
		command.argumentScheme = {{"b", {CliModel::String, true}}, {"a", {CliModel::String, false}}};
		QCOMPARE(command.getFunctionSyntax(), "\"x a=<str> [b=<str>]\"");
	}
};

ORVELLE_TEST(CliModelParserTest)
#include "CliModelParserTest.moc"
