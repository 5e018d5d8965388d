// The incoming-call command's template: what runs, with which arguments, and what is refused
// whatever the caller, for the lines a user writes and the forms that would let a caller's
// names choose what runs.
#include "TestRegistry.h"

#include "tool/CommandTemplate.h"

#include "WaitLimit.h"
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace orvelle::test;
using Refusal = CommandTemplate::Refusal;

Q_DECLARE_METATYPE(CommandTemplate::Refusal)

namespace {
// A caller's user name and display name.
const QStringList Caller{QStringLiteral("bob"), QStringLiteral("Bob Lee")};

// Display names a caller chooses to run code in a shell's script or to reach its words, each
// with the file it would make in the working folder.
const QList<std::pair<const char *, QString>> &hostileNames() {
	static const QList<std::pair<const char *, QString>> names{
	    {"a command after a semicolon", QStringLiteral("x; touch PWNED")},
	    {"a command substitution", QStringLiteral("$(touch PWNED)")},
	    {"backquotes", QStringLiteral("`touch PWNED`")},
	    {"out of single quotes", QStringLiteral("'; touch PWNED; '")},
	    {"out of double quotes", QStringLiteral("\"; touch PWNED; \"")},
	    {"a line break", QStringLiteral("x\ntouch PWNED")},
	    {"a pipe and an ampersand", QStringLiteral("x | touch PWNED & y")},
	    {"a parameter of the script", QStringLiteral("$1 $0 ${2} $HOME")},
	    {"a glob and two blanks", QStringLiteral("* a  b")},
	    {"a redirection", QStringLiteral("> PWNED")},
	};
	return names;
}
} // namespace

class CommandTemplateTest : public QObject {
	Q_OBJECT
private slots:
	// What a line the user writes runs, its placeholders filled, and what a line gets that would
	// let the caller choose what runs, or write code, whatever the caller.
	void fill_data() {
		QTest::addColumn<QString>("line");
		QTest::addColumn<Refusal>("refusal");
		QTest::addColumn<QStringList>("command"); // program and arguments; empty when refused
		// Ordinary lines: the values are arguments, whole.
		QTest::newRow("a program and the display name")
		    << "notify-send $2" << Refusal::None << QStringList{"notify-send", "Bob Lee"};
		QTest::newRow("a program and a literal %1")
		    << "notify-send %1 $1" << Refusal::None << QStringList{"notify-send", "%1", "bob"};
		QTest::newRow("an option of the user's own")
		    << "/usr/bin/mytool --from=$2" << Refusal::None << QStringList{"/usr/bin/mytool", "--from=Bob Lee"};
		QTest::newRow("a script of the user's own") << "/home/u/bin/on-call.sh $1 \"$2\"" << Refusal::None
		                                            << QStringList{"/home/u/bin/on-call.sh", "bob", "Bob Lee"};
		QTest::newRow("a shell reading a script file")
		    << "/bin/sh /home/u/on-call.sh $1 $2" << Refusal::None
		    << QStringList{"/bin/sh", "/home/u/on-call.sh", "bob", "Bob Lee"};
		QTest::newRow("a web address") << "timeout 5 curl https://example.org/incoming?phone=$1&displayName=$2"
		                               << Refusal::None
		                               << QStringList{"timeout", "5", "curl",
		                                              "https://example.org/incoming?phone=bob&displayName=Bob Lee"};
		QTest::newRow("env with an assignment") << "env DISPLAY=:0 notify-send $2" << Refusal::None
		                                        << QStringList{"env", "DISPLAY=:0", "notify-send", "Bob Lee"};
		QTest::newRow("nice and sudo") << "nice -n 10 sudo -u ann /usr/bin/mytool $1" << Refusal::None
		                               << QStringList{"nice", "-n", "10", "sudo", "-u", "ann", "/usr/bin/mytool",
		                                              "bob"};
		QTest::newRow("an interpreter and its script")
		    << "python3.11 /home/u/hook.py --name=$2 $1" << Refusal::None
		    << QStringList{"python3.11", "/home/u/hook.py", "--name=Bob Lee", "bob"};
		QTest::newRow("a placeholder without a value")
		    << "notify-send $2 $3" << Refusal::None << QStringList{"notify-send", "Bob Lee", "$3"};
		// A POSIX shell's script: the values follow it as its parameters, and its placeholders
		// refer to them, quoted as their place needs.
		QTest::newRow("a script, unquoted")
		    << "sh -c \"echo $2 >/dev/null\"" << Refusal::None
		    << QStringList{"sh", "-c", "echo \"${2}\" >/dev/null", "sh", "bob", "Bob Lee"};
		QTest::newRow("a script, in single quotes")
		    << "/bin/bash -c \"notify-send 'Call from $2' x\"" << Refusal::None
		    << QStringList{"/bin/bash", "-c", "notify-send 'Call from '\"${2}\"'' x", "/bin/bash", "bob", "Bob Lee"};
		QTest::newRow("a script, in ANSI-C quotes")
		    << "bash -c \"echo $'$1\\\\n'\"" << Refusal::None
		    << QStringList{"bash", "-c", "echo $''\"${1}\"$'\\\\n'", "bash", "bob", "Bob Lee"};
		QTest::newRow("a script, in a command substitution")
		    << "dash -ec \"x=$(printf %s $1); echo $x\"" << Refusal::None
		    << QStringList{"dash", "-ec", "x=$(printf %s \"${1}\"); echo $x", "dash", "bob", "Bob Lee"};
		QTest::newRow("a script, its own $$ and an escaped placeholder")
		    << "sh -c \"echo $$2 \\$1 $1\"" << Refusal::None
		    << QStringList{"sh", "-c", "echo $$2 \\$1 \"${1}\"", "sh", "bob", "Bob Lee"};
		QTest::newRow("a script with options and parameters of its own")
		    << "bash --norc -o pipefail -c \"echo $2 $1\" name first" << Refusal::None
		    << QStringList{"bash", "--norc", "-o",  "pipefail", "-c", "echo \"${3}\" \"${2}\"",
		                   "name", "first",  "bob", "Bob Lee"};
		QTest::newRow("a script after -c and --")
		    << "sh -c -- \"echo $2\"" << Refusal::None
		    << QStringList{"sh", "-c", "--", "echo \"${2}\"", "sh", "bob", "Bob Lee"};
		QTest::newRow("a script through env, its options and assignments")
		    << "/usr/bin/env -i -u HOME PATH=/usr/bin:/bin LANG=C zsh -c \"echo $2\"" << Refusal::None
		    << QStringList{"/usr/bin/env",  "-i",  "-u",  "HOME",   "PATH=/usr/bin:/bin", "LANG=C", "zsh", "-c",
		                   "echo \"${2}\"", "zsh", "bob", "Bob Lee"};
		QTest::newRow("a script through nohup and busybox")
		    << "nohup busybox sh -c \"echo $1\"" << Refusal::None
		    << QStringList{"nohup", "busybox", "sh", "-c", "echo \"${1}\"", "sh", "bob", "Bob Lee"};
		QTest::newRow("a script of ksh93, with a version")
		    << "ksh93 -c \"echo $2\"" << Refusal::None
		    << QStringList{"ksh93", "-c", "echo \"${2}\"", "ksh93", "bob", "Bob Lee"};
		QTest::newRow("a script that holds no placeholder")
		    << "sh -c \"echo hello\"" << Refusal::None << QStringList{"sh", "-c", "echo hello", "sh", "bob", "Bob Lee"};
		// The caller would choose what runs.
		QTest::newRow("the program") << "$1 incoming" << Refusal::ProgramWord << QStringList();
		QTest::newRow("the program, quoted") << "\"/opt/hooks/$2\" --notify" << Refusal::ProgramWord << QStringList();
		QTest::newRow("the program env starts") << "env $2" << Refusal::Launch << QStringList();
		QTest::newRow("an assignment of env") << "env LD_PRELOAD=$2 notify-send x" << Refusal::Launch << QStringList();
		QTest::newRow("an option of env")
		    << "/usr/bin/env --chdir $2 notify-send x" << Refusal::Launch << QStringList();
		QTest::newRow("a line env splits") << "env -S \"notify-send x\" $2" << Refusal::Launch << QStringList();
		QTest::newRow("the program after sudo and its options")
		    << "sudo -u ann -- $2" << Refusal::Launch << QStringList();
		QTest::newRow("the duration of timeout") << "timeout $1 notify-send x" << Refusal::Launch << QStringList();
		QTest::newRow("the script file a shell reads") << "bash -x $2" << Refusal::Launch << QStringList();
		QTest::newRow("a shell's option") << "bash -o $2 -c \"true\"" << Refusal::Launch << QStringList();
		QTest::newRow("a shell's startup file") << "bash --rcfile $2 -c \"true\"" << Refusal::Launch << QStringList();
		QTest::newRow("the value of a clustered option") << "bash -oc $2 \"true\"" << Refusal::Launch << QStringList();
		QTest::newRow("the whole script") << "sh -c $2" << Refusal::Launch << QStringList();
		QTest::newRow("the script's first command") << "sh -c \"$2 --verbose\"" << Refusal::Launch << QStringList();
		QTest::newRow("a command after a semicolon") << "sh -c \"echo hi; '$2' x\"" << Refusal::Launch << QStringList();
		QTest::newRow("a command after exec") << "bash -c \"exec $2\"" << Refusal::Launch << QStringList();
		QTest::newRow("a command after eval") << "bash -c \"eval $1\"" << Refusal::Launch << QStringList();
		QTest::newRow("a command after an assignment") << "sh -c \"LANG=C $2\"" << Refusal::Launch << QStringList();
		QTest::newRow("a command in a command substitution")
		    << "sh -c \"echo $($1)\"" << Refusal::Launch << QStringList();
		QTest::newRow("a command in backquotes") << "sh -c \"echo `$1 x`\"" << Refusal::Launch << QStringList();
		QTest::newRow("a command in a subshell") << "sh -c \"(cd /tmp && $1)\"" << Refusal::Launch << QStringList();
		QTest::newRow("the file a redirection writes")
		    << "sh -c \"echo hi > $2.log\"" << Refusal::Launch << QStringList();
		QTest::newRow("the file a redirection reads") << "sh -c \"cat <$1\"" << Refusal::Launch << QStringList();
		// Code that takes no parameter the shell's way: the value would be code.
		QTest::newRow("python -c") << "python3 -c \"print('$2')\"" << Refusal::Code << QStringList();
		QTest::newRow("python, options before -c")
		    << "/usr/bin/python3 -W ignore -Ic \"print('$2')\"" << Refusal::Code << QStringList();
		QTest::newRow("perl -e") << "perl -e \"print '$2'\"" << Refusal::Code << QStringList();
		QTest::newRow("perl -ne, a value after the code") << "perl -ne \"print\" $2" << Refusal::Code << QStringList();
		QTest::newRow("node --eval") << "node --eval \"console.log('$2')\"" << Refusal::Code << QStringList();
		QTest::newRow("fish -c") << "fish -c \"echo $2\"" << Refusal::Code << QStringList();
		QTest::newRow("tcsh -c") << "tcsh -c \"echo $2\"" << Refusal::Code << QStringList();
		QTest::newRow("su -c") << "su -c \"notify-send $2\" ann" << Refusal::Code << QStringList();
		QTest::newRow("ssh's remote command") << "ssh desk notify-send $2" << Refusal::Code << QStringList();
		QTest::newRow("watch") << "watch -n 1 echo $2" << Refusal::Code << QStringList();
		QTest::newRow("code through env") << "env perl -e \"print '$2'\"" << Refusal::Code << QStringList();
		// Regression: a shell started by a program no row knew ran the caller's name as its script.
		QTest::newRow("a script through xargs") << "xargs -r0 sh -c \"echo $2\"" << Refusal::Code << QStringList();
		QTest::newRow("a script through flock")
		    << "flock /tmp/ring.lock /bin/bash -ec \"notify-send $2\"" << Refusal::Code << QStringList();
		QTest::newRow("a script through a terminal")
		    << "x-terminal-emulator -e dash -c \"echo $2; read x\"" << Refusal::Code << QStringList();
		QTest::newRow("a script through find -exec")
		    << "find /tmp -maxdepth 0 -exec sh -c \"echo $2\" ;" << Refusal::Code << QStringList();
		QTest::newRow("a script through nice and time")
		    << "nice time zsh -c \"echo $1\"" << Refusal::Code << QStringList();
		QTest::newRow("code through systemd-run")
		    << "systemd-run --user python3 -c \"print('$2')\"" << Refusal::Code << QStringList();
		QTest::newRow("script -c") << "script -qc \"echo $2\" /dev/null" << Refusal::Code << QStringList();
		QTest::newRow("an awk program") << "awk \"BEGIN { print length($2) }\"" << Refusal::Code << QStringList();
		QTest::newRow("a sed script") << "sed -n \"s/^/$2/p\" /etc/hostname" << Refusal::Code << QStringList();
		QTest::newRow("expect -c") << "expect -c \"puts $2\"" << Refusal::Code << QStringList();
		QTest::newRow("Rscript -e") << "Rscript -e \"print('$2')\"" << Refusal::Code << QStringList();
		QTest::newRow("vim -c") << "vim -c \"echo '$2'\"" << Refusal::Code << QStringList();
		// A shell's name as a plain argument, or a program started with plain words, starts nothing.
		QTest::newRow("a shell's name as an argument")
		    << "logger -t sh $2" << Refusal::None << QStringList{"logger", "-t", "sh", "Bob Lee"};
		QTest::newRow("a program through xargs")
		    << "xargs -r notify-send $2" << Refusal::None << QStringList{"xargs", "-r", "notify-send", "Bob Lee"};
		QTest::newRow("a script file through flock")
		    << "flock /tmp/ring.lock sh /home/u/on-call.sh $1" << Refusal::None
		    << QStringList{"flock", "/tmp/ring.lock", "sh", "/home/u/on-call.sh", "bob"};
	}
	void fill() {
		QFETCH(QString, line);
		QFETCH(Refusal, refusal);
		QFETCH(QStringList, command);
		const CommandTemplate filled(line);
		QCOMPARE(filled.refusal(), refusal);
		const CommandTemplate::Command made = filled.fill(Caller);
		QCOMPARE(made.refusal.isEmpty(), refusal == Refusal::None);
		QCOMPARE(made.program.isEmpty() ? QStringList() : QStringList{made.program} + made.arguments, command);
	}

	// Regression: with `sh -c "echo $2 >/dev/null"` a caller named "x; touch …/PWNED" made the file:
	// the name was text of the script. Run by the shells themselves, each script sees the caller's
	// names as they are, and nothing of them runs.
	void shellsTakeNamesAsParameters_data() {
		QTest::addColumn<QString>("line");
		QTest::addColumn<QString>("name");
		const QStringList lines{
		    "sh -c \"printf '[%s]' $2\"",
		    "/bin/sh -c \"printf '[%s]' '$2'\"",
		    "bash -ec \"printf '[%s]' $2 >&1\"",
		    "bash -c \"printf '[%s]' $'$2'\"",
		    "dash -c \"printf '[%s]' $2\"",
		    "/usr/bin/env -i PATH=/usr/bin:/bin sh -c \"printf '[%s]' $2\"",
		    "env -u HOME bash --norc -c \"printf '[%s]' $2\"",
		    "nohup sh -c \"printf '[%s]' $2\"",
		    "sh -c \"printf '[%s]' $2\" shell",
		};
		for (const QString &line : lines)
			for (const auto &[tag, name] : hostileNames())
				QTest::addRow("%s, %s", qPrintable(line), tag) << line << name;
	}
	void shellsTakeNamesAsParameters() {
		QFETCH(QString, line);
		QFETCH(QString, name);
		const CommandTemplate::Command command = CommandTemplate(line).fill({"bob", name});
		QVERIFY2(command.refusal.isEmpty(), qPrintable(command.refusal));
		QTemporaryDir folder;
		QProcess shell;
		shell.setWorkingDirectory(folder.path());
		shell.start(command.program, command.arguments);
		QVERIFY(shell.waitForFinished(waitLimit(10000)));
		QCOMPARE(shell.exitCode(), 0);
		QCOMPARE(QString::fromUtf8(shell.readAllStandardOutput()), "[" + name + "]");
		QVERIFY2(QDir(folder.path()).isEmpty(),
		         qPrintable(QDir(folder.path()).entryList(QDir::NoDotAndDotDot).join(' ')));
	}
};

ORVELLE_TEST_STARTING_PROCESSES(CommandTemplateTest)
#include "CommandTemplateTest.moc"
