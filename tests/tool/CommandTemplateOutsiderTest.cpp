// The incoming-call command's lines that reach the caller's names through the shell's own
// references to its parameters ("${2}", "$@") rather than a placeholder: where such a reference
// would choose what runs or what is written, the line is refused as a placeholder there is;
// as an argument, it stays the caller's name as text.
#include "TestRegistry.h"

#include "tool/CommandTemplate.h"

#include "WaitLimit.h"
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace orvelle::test;
using namespace Qt::StringLiterals;

namespace {
// A caller whose display name is a command, as a caller may choose it.
const QStringList Caller{u"kofi"_s, u"touch PWNED"_s};
} // namespace

class CommandTemplateOutsiderTest : public QObject {
	Q_OBJECT
private slots:
	void referenceChoosingWhatRunsIsRefused_data() {
		QTest::addColumn<QString>("line");
		QTest::newRow("the whole script, a number in braces") << "sh -c \"${2}\"";
		QTest::newRow("a command after another, with a default") << "bash -c \"notify-send hi && ${2:-true}\"";
		QTest::newRow("every parameter as the script") << "dash -c \"$@\"";
		QTest::newRow("every parameter in braces, after a pipe") << "sh -c \"date | ${*}\"";
		QTest::newRow("the file a redirection writes") << "sh -c \"date >${2}.log\"";
		QTest::newRow("a value's number after the line's own parameters") << "sh -c \"${2} --notify\" sh /opt/hook";
	}
	void referenceChoosingWhatRunsIsRefused() {
		QFETCH(QString, line);
		const CommandTemplate::Command made = CommandTemplate(line).fill(Caller);
		QVERIFY2(!made.refusal.isEmpty(), qPrintable((QStringList{made.program} + made.arguments).join(" | ")));
		QVERIFY(made.program.isEmpty());
		QCOMPARE(CommandTemplate(line).refusal(), CommandTemplate::Refusal::Launch);
	}

	// Within a shell's script, the program a launcher starts (its options and operands read as on
	// the line), and the script of a shell the script starts, are where a name would choose what
	// runs, as they are on the line itself.
	void valueChoosingWhatRunsInAScriptIsRefused_data() {
		QTest::addColumn<QString>("line");
		QTest::newRow("env with an option") << "sh -c \"env -i $2\"";
		QTest::newRow("nice with its adjustment") << "sh -c \"nice -n 5 $2\"";
		QTest::newRow("timeout with its duration") << "bash -c \"timeout 3 $2\"";
		QTest::newRow("sudo as another user") << "sh -c \"notify-send x; sudo -u ann $1\"";
		QTest::newRow("setsid in a command substitution") << "sh -c \"echo $(setsid $2)\"";
		QTest::newRow("stdbuf in a subshell") << "sh -c \"(stdbuf -oL $2)\"";
		QTest::newRow("a shell's script in single quotes") << "sh -c \"sh -c '$2'\"";
		QTest::newRow("a shell's script through env") << "bash -c \"env LANG=C dash -c '$2 --now'\"";
	}
	void valueChoosingWhatRunsInAScriptIsRefused() {
		QFETCH(QString, line);
		QCOMPARE(CommandTemplate(line).refusal(), CommandTemplate::Refusal::Launch);
		QVERIFY(CommandTemplate(line).fill(Caller).program.isEmpty());
	}

	// What such lines do with the names as the programs' arguments is taken.
	void valueAsALaunchedProgramsArgumentIsTaken_data() {
		QTest::addColumn<QString>("line");
		QTest::newRow("env before the program") << "sh -c \"env -i notify-send $2\"";
		QTest::newRow("nice before the program") << "sh -c \"nice -n 5 notify-send Call $1 $2\"";
		QTest::newRow("sudo's user and program") << "sh -c \"sudo -u ann notify-send $2\"";
		QTest::newRow("a shell's script with the name as an argument") << "sh -c \"sh -c 'notify-send $2'\"";
		QTest::newRow("timeout in a command substitution") << "sh -c \"echo $(timeout 2 printf %s $2)\"";
	}
	void valueAsALaunchedProgramsArgumentIsTaken() {
		QFETCH(QString, line);
		QCOMPARE(CommandTemplate(line).refusal(), CommandTemplate::Refusal::None);
		QCOMPARE(CommandTemplate(line).fill(Caller).program, u"sh"_s);
	}

	void referenceAsAnArgumentIsText_data() {
		QTest::addColumn<QString>("line");
		QTest::addColumn<QString>("name");
		QTest::addColumn<QString>("output");
		QTest::newRow("a number in braces")
		    << "sh -c \"printf [%s] ${2}\"" << u"Seán O'Brien"_s << u"[Seán][OʼBrien]"_s;
		QTest::newRow("every parameter") << "sh -c \"printf '<%s>' $@\"" << u"Kofi; touch PWNED"_s
		                                 << u"<kofi><Kofi><touch><PWNED>"_s;
		// Its own parameters come first: "${2}" is then the first value, the caller's user name.
		QTest::newRow("the line's own program, a value after it")
		    << "sh -c \"${1} -n ${2} $2\" sh /bin/echo" << u"$(touch PWNED)"_s << u"kofi touch PWNED"_s;
	}
	void referenceAsAnArgumentIsText() {
		QFETCH(QString, line);
		QFETCH(QString, name);
		QFETCH(QString, output);
		const CommandTemplate::Command made = CommandTemplate(line).fill({Caller.first(), name});
		QVERIFY2(made.refusal.isEmpty(), qPrintable(made.refusal));
		QTemporaryDir folder;
		QProcess shell;
		shell.setWorkingDirectory(folder.path());
		shell.start(made.program, made.arguments);
		QVERIFY(shell.waitForFinished(waitLimit(10000)));
		QCOMPARE(QString::fromUtf8(shell.readAllStandardOutput()), output);
		QVERIFY(!QFile::exists(folder.filePath("PWNED")));
	}
};

ORVELLE_TEST_STARTING_PROCESSES(CommandTemplateOutsiderTest)
#include "CommandTemplateOutsiderTest.moc"
