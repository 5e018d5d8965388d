// The incoming-call command's template: what runs, with which arguments, and what is refused
// whatever the caller, for the lines a user writes and the forms that would let a caller's
// names choose what runs.
#include "TestRegistry.h"

#include "tool/CommandTemplate.h"

#include "WaitLimit.h"
#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace orvelle::test;
using namespace Qt::StringLiterals;
using Refusal = CommandTemplate::Refusal;

// Checks how a command line holding $1 and $2 becomes a program with its arguments, and what
// becomes of a caller's names on the way. Each test slot takes its rows from the slot of the same
// name ending in _data. The first compares a template's refusal and then what fill makes of two
// fixed names. The other two fill lines with names full of shell or program syntax, start the
// result in a temporary folder, and compare what it prints before looking for files that a name
// could have made there.
Q_DECLARE_METATYPE(CommandTemplate::Refusal)

namespace {
// A caller's user name and display name.
const QStringList Caller{QStringLiteral("bob"), QStringLiteral("Bob Lee")};

// Display names a caller chooses to run code in a shell's script or to reach its words, each
// with what is left of it as text; each would make the file PWNED in the working folder.
struct HostileName {
	// Ends the row's name, after the command line the name is tried with.
	const char *tag;
	QString name;
	QString text;
};
// The list is built at the first call and lives until the process ends, so the returned reference
// stays valid while the data slot loops over it for one line after another.
const QList<HostileName> &hostileNames() {
	// The pairs show what happens to a name: signs that mean something to a shell give way to
	// blanks, line breaks and runs of blanks shrink to one blank, none stays at the ends, and
	// straight quotes become the letters ʼ and ˮ, which a shell does not read as quotes. So "* a
	// b" leaves "a b", and "$1 $0 ${2} $HOME" leaves "1 0 2 HOME".
	static const QList<HostileName> names{
	    {"a command after a semicolon", u"x; touch PWNED"_s, u"x touch PWNED"_s},
	    {"a command substitution", u"$(touch PWNED)"_s, u"touch PWNED"_s},
	    {"backquotes", u"`touch PWNED`"_s, u"ʼtouch PWNEDʼ"_s},
	    {"out of single quotes", u"'; touch PWNED; '"_s, u"ʼ touch PWNED ʼ"_s},
	    {"out of double quotes", u"\"; touch PWNED; \""_s, u"ˮ touch PWNED ˮ"_s},
	    {"a line break", u"x\ntouch PWNED"_s, u"x touch PWNED"_s},
	    {"a pipe and an ampersand", u"x | touch PWNED & y"_s, u"x touch PWNED y"_s},
	    {"a parameter of the script", u"$1 $0 ${2} $HOME"_s, u"1 0 2 HOME"_s},
	    {"a glob and two blanks", u"* a  b"_s, u"a b"_s},
	    {"a redirection", u"> PWNED"_s, u"PWNED"_s},
	};
	return names;
}
} // namespace

// Qt Test finds the private slots through the meta-object and pairs fill_data with fill by name
// alone, so a slot and its data slot must be renamed together.
class CommandTemplateTest : public QObject {
	Q_OBJECT
private slots:
	// What a line the user writes runs, its placeholders filled, and what a line gets that would
	// let the caller choose what runs, or write code, whatever the caller.
	void fill_data() {
		// Each row must stream its values in the order and with the types of these columns, and
		// QFETCH looks them up by these names.
		QTest::addColumn<QString>("line");
		QTest::addColumn<Refusal>("refusal");
		QTest::addColumn<QStringList>("command"); // program and arguments; empty when refused
		// Ordinary lines: the values are arguments, whole.
		QTest::newRow("a program and the display name")
		    << "notify-send $2" << Refusal::None << QStringList{"notify-send", "Bob Lee"};
		// %1 is no placeholder here and must come through as written, so the filling cannot treat
		// the line as a pattern in which %1 is replaced.
		QTest::newRow("a program and a literal %1")
		    << "notify-send %1 $1" << Refusal::None << QStringList{"notify-send", "%1", "bob"};
		QTest::newRow("an option of the user's own")
		    << "/usr/bin/mytool --from=$2" << Refusal::None << QStringList{"/usr/bin/mytool", "--from=Bob Lee"};
		QTest::newRow("a script of the user's own") << "/home/u/bin/on-call.sh $1 \"$2\"" << Refusal::None
		                                            << QStringList{"/home/u/bin/on-call.sh", "bob", "Bob Lee"};
		// A shell given a script file and no -c needs no rewriting: the file's text is the user's,
		// and the names reach it as its parameters.
		QTest::newRow("a shell reading a script file")
		    << "/bin/sh /home/u/on-call.sh $1 $2" << Refusal::None
		    << QStringList{"/bin/sh", "/home/u/on-call.sh", "bob", "Bob Lee"};
		// No shell reads this line, so ? and & are plain characters of one argument, and the blank
		// in "Bob Lee" does not split it.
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
		// The caller has two values, so $3 has nothing to stand for and stays in the argument as
		// the two characters it is.
		QTest::newRow("a placeholder without a value")
		    << "notify-send $2 $3" << Refusal::None << QStringList{"notify-send", "Bob Lee", "$3"};
		// A POSIX shell's script: the values follow it as its parameters, and its placeholders
		// refer to them, quoted as their place needs.
		QTest::newRow("a script, unquoted")
		    << "sh -c \"echo $2 >/dev/null\"" << Refusal::None
		    << QStringList{"sh", "-c", "echo \"${2}\" >/dev/null", "sh", "bob", "Bob Lee"};
		// A parameter is not expanded within single quotes, so the quote is closed before it,
		// "${2}" is put in double quotes, and the quote is opened again: 'Call from $2' becomes
		// 'Call from '"${2}"''. The shell joins the pieces into one word. The word added as $0 is
		// the shell as the line wrote it, here /bin/bash.
		QTest::newRow("a script, in single quotes")
		    << "/bin/bash -c \"notify-send 'Call from $2' x\"" << Refusal::None
		    << QStringList{"/bin/bash", "-c", "notify-send 'Call from '\"${2}\"'' x", "/bin/bash", "bob", "Bob Lee"};
		// The rest of the text is opened again with $' and not with a plain ', or the backslashes
		// after the value would lose the meaning they have in ANSI-C quotes.
		QTest::newRow("a script, in ANSI-C quotes")
		    << "bash -c \"echo $'$1\\\\n'\"" << Refusal::None
		    << QStringList{"bash", "-c", "echo $''\"${1}\"$'\\\\n'", "bash", "bob", "Bob Lee"};
		// The inside of $( ) is script too, so the placeholder there is quoted like any other. The
		// script's own $x is no placeholder and stays.
		QTest::newRow("a script, in a command substitution")
		    << "dash -ec \"x=$(printf %s $1); echo $x\"" << Refusal::None
		    << QStringList{"dash", "-ec", "x=$(printf %s \"${1}\"); echo $x", "dash", "bob", "Bob Lee"};
		// $$ is the shell's process number, so in $$2 the 2 is a plain character, and \$1 is an
		// escaped dollar sign. Taking either for a placeholder would change the user's script;
		// only the last $1 is rewritten.
		QTest::newRow("a script, its own $$ and an escaped placeholder")
		    << "sh -c \"echo $$2 \\$1 $1\"" << Refusal::None
		    << QStringList{"sh", "-c", "echo $$2 \\$1 \"${1}\"", "sh", "bob", "Bob Lee"};
		// The first word after the script is its $0 and the next its $1, so "name" and "first"
		// take those places. The caller's values then come as $2 and $3, and the placeholders move
		// along: $2 of the line becomes ${3}, and $1 becomes ${2}. Without the shift the script
		// would print the user's own "first" for the caller's user name.
		QTest::newRow("a script with options and parameters of its own")
		    << "bash --norc -o pipefail -c \"echo $2 $1\" name first" << Refusal::None
		    << QStringList{"bash", "--norc", "-o",  "pipefail", "-c", "echo \"${3}\" \"${2}\"",
		                   "name", "first",  "bob", "Bob Lee"};
		// The -- ends the options, so the script is the word after it and not the word right after
		// -c.
		QTest::newRow("a script after -c and --")
		    << "sh -c -- \"echo $2\"" << Refusal::None
		    << QStringList{"sh", "-c", "--", "echo \"${2}\"", "sh", "bob", "Bob Lee"};
		// To find the shell, the options of env must be read with their values: HOME belongs to
		// -u, and the two words with = are assignments. The first word after them, zsh, is what
		// runs, and the script after its -c is rewritten.
		QTest::newRow("a script through env, its options and assignments")
		    << "/usr/bin/env -i -u HOME PATH=/usr/bin:/bin LANG=C zsh -c \"echo $2\"" << Refusal::None
		    << QStringList{"/usr/bin/env",  "-i",  "-u",  "HOME",   "PATH=/usr/bin:/bin", "LANG=C", "zsh", "-c",
		                   "echo \"${2}\"", "zsh", "bob", "Bob Lee"};
		// Both nohup and busybox are passed over to reach the shell, and the added $0 is the
		// shell's word, sh, not the program that the line starts with.
		QTest::newRow("a script through nohup and busybox")
		    << "nohup busybox sh -c \"echo $1\"" << Refusal::None
		    << QStringList{"nohup", "busybox", "sh", "-c", "echo \"${1}\"", "sh", "bob", "Bob Lee"};
		// The digits at the end do not hide the shell: the script of ksh93 gets the names as
		// parameters, not as text.
		QTest::newRow("a script of ksh93, with a version")
		    << "ksh93 -c \"echo $2\"" << Refusal::None
		    << QStringList{"ksh93", "-c", "echo \"${2}\"", "ksh93", "bob", "Bob Lee"};
		// The $0 and both values are added even though the script mentions neither, so the form of
		// the arguments does not depend on what the script says.
		QTest::newRow("a script that holds no placeholder")
		    << "sh -c \"echo hello\"" << Refusal::None << QStringList{"sh", "-c", "echo hello", "sh", "bob", "Bob Lee"};
		// The caller would choose what runs.
		QTest::newRow("the program") << "$1 incoming" << Refusal::ProgramWord << QStringList();
		// A fixed folder in front does not help: the value would still pick which file in it runs,
		// so a placeholder anywhere in the first word is refused.
		QTest::newRow("the program, quoted") << "\"/opt/hooks/$2\" --notify" << Refusal::ProgramWord << QStringList();
		// The first word is fixed here, but env starts the word after it. The Launch refusal
		// covers values that decide what runs further along the line, where ProgramWord covers the
		// first word alone.
		QTest::newRow("the program env starts") << "env $2" << Refusal::Launch << QStringList();
		// An assignment looks like data, but some variables change what a program loads, so a
		// value in an assignment is refused whichever program follows.
		QTest::newRow("an assignment of env") << "env LD_PRELOAD=$2 notify-send x" << Refusal::Launch << QStringList();
		QTest::newRow("an option of env")
		    << "/usr/bin/env --chdir $2 notify-send x" << Refusal::Launch << QStringList();
		// The value stands outside the text that env splits, and the line is refused all the same:
		// with -S the words that env finally sees are not the words of the line.
		QTest::newRow("a line env splits") << "env -S \"notify-send x\" $2" << Refusal::Launch << QStringList();
		QTest::newRow("the program after sudo and its options")
		    << "sudo -u ann -- $2" << Refusal::Launch << QStringList();
		// The duration stands before the program that timeout starts, so a value there is refused,
		// while one after the program, as in the web address row above, is an argument.
		QTest::newRow("the duration of timeout") << "timeout $1 notify-send x" << Refusal::Launch << QStringList();
		// Without -c the first word after the options is the file the shell runs, so the caller
		// would name the script. A value after a fixed file name is accepted.
		QTest::newRow("the script file a shell reads") << "bash -x $2" << Refusal::Launch << QStringList();
		QTest::newRow("a shell's option") << "bash -o $2 -c \"true\"" << Refusal::Launch << QStringList();
		QTest::newRow("a shell's startup file") << "bash --rcfile $2 -c \"true\"" << Refusal::Launch << QStringList();
		// In -oc the o takes the next word as its value, so $2 is the name of an option and "true"
		// is the script. Reading $2 as the script would give the same refusal for the wrong
		// reason.
		QTest::newRow("the value of a clustered option") << "bash -oc $2 \"true\"" << Refusal::Launch << QStringList();
		QTest::newRow("the whole script") << "sh -c $2" << Refusal::Launch << QStringList();
		QTest::newRow("the script's first command") << "sh -c \"$2 --verbose\"" << Refusal::Launch << QStringList();
		// The quotes around $2 keep the value one word, but that word still stands where a command
		// is expected, after the semicolon.
		QTest::newRow("a command after a semicolon") << "sh -c \"echo hi; '$2' x\"" << Refusal::Launch << QStringList();
		// exec and eval are fixed words, yet what follows them runs as a command, so the place
		// after them counts as a command's place too.
		QTest::newRow("a command after exec") << "bash -c \"exec $2\"" << Refusal::Launch << QStringList();
		QTest::newRow("a command after eval") << "bash -c \"eval $1\"" << Refusal::Launch << QStringList();
		// Assignments in front of a command do not use up its place: after LANG=C the next word is
		// still what runs.
		QTest::newRow("a command after an assignment") << "sh -c \"LANG=C $2\"" << Refusal::Launch << QStringList();
		QTest::newRow("a command in a command substitution")
		    << "sh -c \"echo $($1)\"" << Refusal::Launch << QStringList();
		QTest::newRow("a command in backquotes") << "sh -c \"echo `$1 x`\"" << Refusal::Launch << QStringList();
		QTest::newRow("a command in a subshell") << "sh -c \"(cd /tmp && $1)\"" << Refusal::Launch << QStringList();
		// The value would be only part of a file name, but it would choose where the shell writes,
		// so a fixed ending such as .log does not make the line acceptable.
		QTest::newRow("the file a redirection writes")
		    << "sh -c \"echo hi > $2.log\"" << Refusal::Launch << QStringList();
		QTest::newRow("the file a redirection reads") << "sh -c \"cat <$1\"" << Refusal::Launch << QStringList();
		// The value in code a program runs from its line, or in a script another program starts:
		// text in it, as in any argument.
		QTest::newRow("python -c") << "python3 -c \"print('$2')\"" << Refusal::None
		                           << QStringList{"python3", "-c", "print('Bob Lee')"};
		// The c comes last in the cluster -Ic and -W has taken "ignore", so the code is the word
		// after -Ic. The value is put into it as text, without added parameters.
		QTest::newRow("python, options before -c")
		    << "/usr/bin/python3 -W ignore -Ic \"print('$2')\"" << Refusal::None
		    << QStringList{"/usr/bin/python3", "-W", "ignore", "-Ic", "print('Bob Lee')"};
		QTest::newRow("perl -e") << "perl -e \"print '$2'\"" << Refusal::None
		                         << QStringList{"perl", "-e", "print 'Bob Lee'"};
		QTest::newRow("perl -ne, a value after the code")
		    << "perl -ne \"print\" $2" << Refusal::None << QStringList{"perl", "-ne", "print", "Bob Lee"};
		QTest::newRow("node --eval") << "node --eval \"console.log('$2')\"" << Refusal::None
		                             << QStringList{"node", "--eval", "console.log('Bob Lee')"};
		QTest::newRow("fish -c") << "fish -c \"echo $2\"" << Refusal::None << QStringList{"fish", "-c", "echo Bob Lee"};
		QTest::newRow("tcsh -c") << "tcsh -c \"echo $2\"" << Refusal::None << QStringList{"tcsh", "-c", "echo Bob Lee"};
		// Here the script comes before the user name. Nothing is added after "ann", and the value
		// is text within the argument of -c.
		QTest::newRow("su -c") << "su -c \"notify-send $2\" ann" << Refusal::None
		                       << QStringList{"su", "-c", "notify-send Bob Lee", "ann"};
		QTest::newRow("ssh's remote command")
		    << "ssh desk notify-send $2" << Refusal::None << QStringList{"ssh", "desk", "notify-send", "Bob Lee"};
		QTest::newRow("watch") << "watch -n 1 echo $2" << Refusal::None
		                       << QStringList{"watch", "-n", "1", "echo", "Bob Lee"};
		QTest::newRow("code through env")
		    << "env perl -e \"print '$2'\"" << Refusal::None << QStringList{"env", "perl", "-e", "print 'Bob Lee'"};
		// Unlike env and nohup above, xargs is not passed over to reach the shell: the script
		// keeps its form, the value goes into it as text, and no $0 or parameters follow. The same
		// holds for the rows through flock, a terminal and find. What keeps such a value from
		// running is what is taken out of the name, not quoting.
		QTest::newRow("a script through xargs") << "xargs -r0 sh -c \"echo $2\"" << Refusal::None
		                                        << QStringList{"xargs", "-r0", "sh", "-c", "echo Bob Lee"};
		QTest::newRow("a script through flock")
		    << "flock /tmp/ring.lock /bin/bash -ec \"notify-send $2\"" << Refusal::None
		    << QStringList{"flock", "/tmp/ring.lock", "/bin/bash", "-ec", "notify-send Bob Lee"};
		QTest::newRow("a script through a terminal")
		    << "x-terminal-emulator -e dash -c \"echo $2; read x\"" << Refusal::None
		    << QStringList{"x-terminal-emulator", "-e", "dash", "-c", "echo Bob Lee; read x"};
		// The final ; needs no backslash, since no shell reads the line before find does. The
		// argument list must end with it, so nothing may be added behind it.
		QTest::newRow("a script through find -exec")
		    << "find /tmp -maxdepth 0 -exec sh -c \"echo $2\" ;" << Refusal::None
		    << QStringList{"find", "/tmp", "-maxdepth", "0", "-exec", "sh", "-c", "echo Bob Lee", ";"};
		// With time between nice and the shell the script is filled as text, where nohup and
		// busybox above lead to parameters.
		QTest::newRow("a script through nice and time")
		    << "nice time zsh -c \"echo $1\"" << Refusal::None << QStringList{"nice", "time", "zsh", "-c", "echo bob"};
		QTest::newRow("code through systemd-run")
		    << "systemd-run --user python3 -c \"print('$2')\"" << Refusal::None
		    << QStringList{"systemd-run", "--user", "python3", "-c", "print('Bob Lee')"};
		QTest::newRow("script -c") << "script -qc \"echo $2\" /dev/null" << Refusal::None
		                           << QStringList{"script", "-qc", "echo Bob Lee", "/dev/null"};
		QTest::newRow("an awk program") << "awk \"BEGIN { print length($2) }\"" << Refusal::None
		                                << QStringList{"awk", "BEGIN { print length(Bob Lee) }"};
		QTest::newRow("a sed script") << "sed -n \"s/^/$2/p\" /etc/hostname" << Refusal::None
		                              << QStringList{"sed", "-n", "s/^/Bob Lee/p", "/etc/hostname"};
		QTest::newRow("expect -c") << "expect -c \"puts $2\"" << Refusal::None
		                           << QStringList{"expect", "-c", "puts Bob Lee"};
		QTest::newRow("Rscript -e") << "Rscript -e \"print('$2')\"" << Refusal::None
		                            << QStringList{"Rscript", "-e", "print('Bob Lee')"};
		QTest::newRow("vim -c") << "vim -c \"echo '$2'\"" << Refusal::None
		                        << QStringList{"vim", "-c", "echo 'Bob Lee'"};
		// A command substituted within double quotes of a shell's script is a command still
		// (a literal quote is three in a row): the value is its parameter there, and never the command.
		QTest::newRow("a script, a value substituted in double quotes")
		    << "sh -c \"printf %s \"\"\"$(echo $2)\"\"\"\"" << Refusal::None
		    << QStringList{"sh", "-c", "printf %s \"$(echo \"${2}\")\"", "sh", "bob", "Bob Lee"};
		// Double quotes do not turn a substitution into plain text: the shell still runs what $( )
		// holds, and here the value would be its first word.
		QTest::newRow("a command substituted in double quotes")
		    << "sh -c \"echo \"\"\"$($2)\"\"\"\"" << Refusal::Launch << QStringList();
		// The search must go through each substitution in the quotes and each command in it: $1 is
		// the command after the semicolon in the second one.
		QTest::newRow("a command substituted in double quotes, after others")
		    << "bash -c \"echo \"\"\"$(echo x) $(cd /tmp; $1 -v)\"\"\"\"" << Refusal::Launch << QStringList();
		// A shell's name as a plain argument, or a program started with plain words, starts nothing.
		QTest::newRow("a shell's name as an argument")
		    << "logger -t sh $2" << Refusal::None << QStringList{"logger", "-t", "sh", "Bob Lee"};
		QTest::newRow("a program through xargs")
		    << "xargs -r notify-send $2" << Refusal::None << QStringList{"xargs", "-r", "notify-send", "Bob Lee"};
		// The shell behind flock reads a fixed file, so the value stays an argument of that file's
		// script and nothing is rewritten.
		QTest::newRow("a script file through flock")
		    << "flock /tmp/ring.lock sh /home/u/on-call.sh $1" << Refusal::None
		    << QStringList{"flock", "/tmp/ring.lock", "sh", "/home/u/on-call.sh", "bob"};
	}
	// The refusal is known from the line alone, before any caller's values are given. After
	// filling, the refusal text must be empty exactly when the line is accepted.
	void fill() {
		QFETCH(QString, line);
		QFETCH(Refusal, refusal);
		QFETCH(QStringList, command);
		const CommandTemplate filled(line);
		QCOMPARE(filled.refusal(), refusal);
		const CommandTemplate::Command made = filled.fill(Caller);
		QCOMPARE(made.refusal.isEmpty(), refusal == Refusal::None);
		// A refused line must have no program, which counts as the empty list of its row.
		// Otherwise the program is put in front of its arguments, so one comparison covers all the
		// words and their order.
		QCOMPARE(made.program.isEmpty() ? QStringList() : QStringList{made.program} + made.arguments, command);
	}

	// Regression: with `sh -c "echo $2 >/dev/null"` a caller named "x; touch …/PWNED" made the file:
	// the name was text of the script. Run by the shells themselves, each script sees what is text
	// of the caller's names, whole, and nothing of them runs; so does a command it substitutes
	// within double quotes, where the name would otherwise be split.
	void shellsTakeNamesAsParameters_data() {
		QTest::addColumn<QString>("line");
		QTest::addColumn<QString>("name");
		QTest::addColumn<QString>("text");
		// printf uses its format again for each further argument, so a name split at its blanks
		// would print "[x][touch][PWNED]" and not "[x touch PWNED]"; the brackets make splitting
		// visible. The row with env -i sets PATH because the emptied environment leaves none to
		// find sh by. In the last row, three double quotes in a row stand for one literal quote.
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
		    "sh -c \"printf '[%s]' \"\"\"$(printf %s $2)\"\"\"\"",
		};
		// Ten lines with ten names each give a hundred rows. The line is passed as a value to
		// addRow and not as its format, since it holds a %s of its own.
		for (const QString &line : lines)
			for (const HostileName &hostile : hostileNames())
				QTest::addRow("%s, %s", qPrintable(line), hostile.tag) << line << hostile.name << hostile.text;
	}
	// These rows are not skipped when a shell is missing: the process would not start and the wait
	// would fail, so sh, bash, dash, env and nohup must be installed where this runs.
	void shellsTakeNamesAsParameters() {
		QFETCH(QString, line);
		QFETCH(QString, name);
		QFETCH(QString, text);
		const CommandTemplate::Command command = CommandTemplate(line).fill({"bob", name});
		QVERIFY2(command.refusal.isEmpty(), qPrintable(command.refusal));
		// Declared before the process, so the process is destroyed first and the folder it works
		// in is removed after it.
		QTemporaryDir folder;
		QProcess shell;
		shell.setWorkingDirectory(folder.path());
		shell.start(command.program, command.arguments);
		QVERIFY(shell.waitForFinished(waitLimit(10000)));
		QCOMPARE(shell.exitCode(), 0);
		// Read as UTF-8, because the letters that replace quotes take more than one byte each.
		QCOMPARE(QString::fromUtf8(shell.readAllStandardOutput()), "[" + text + "]");
		// The shells have no reason to write in this folder, so an entry of another name than
		// PWNED fails the row too, such as a file made by a redirection in a name.
		QVERIFY2(QDir(folder.path()).isEmpty(),
		         qPrintable(QDir(folder.path()).entryList(QDir::NoDotAndDotDot).join(' ')));
	}

	// Regression: a display name holding a program's own syntax ran as that program's code
	// ("Omar #(touch x)" through tmux's format, "')…('" out of python's string, ".shell …" as
	// sqlite's command, ":ew" ending sed's substitution): each line gets the caller's text alone,
	// exactly, and run for real where the program is here, nothing of the name runs.
	void namesAreNeverCode_data() {
		QTest::addColumn<QString>("line");        // %D: a folder of the test's own
		QTest::addColumn<QString>("name");        // each would make a file named PWNED… there
		QTest::addColumn<QStringList>("command"); // program and arguments
		QTest::addColumn<bool>("run");            // run where the program is installed
		QTest::addColumn<QString>("output");      // its output and what it wrote in "out"
		// In a tmux format #( ) runs a shell command and #{ } reads a variable. Without the signs,
		// both are words of the message.
		QTest::newRow("tmux's format") << "tmux -S %D/tmux display-message -p \"Call from $2\""
		                               << u"Omar #(touch PWNED)#{session_name}"_s
		                               << QStringList{"tmux",    "-S",
		                                              "%D/tmux", "display-message",
		                                              "-p",      "Call from Omar touch PWNED session_name"}
		                               << true << "Call from Omar touch PWNED session_name\n";
		// The command runs in a window of the server and not in the process started here, so its
		// text can be read only from the file "out".
		QTest::newRow("tmux's new window")
		    << "tmux -S %D/tmux new-window -d \"echo $2 >out\"" << u"x; touch PWNED"_s
		    << QStringList{"tmux", "-S", "%D/tmux", "new-window", "-d", "echo x touch PWNED >out"} << true
		    << "x touch PWNED\n";
		QTest::newRow("tmux's run-shell")
		    << "tmux -S %D/tmux run-shell \"echo $2 >out\"" << u"`touch PWNED`"_s
		    << QStringList{"tmux", "-S", "%D/tmux", "run-shell", "echo ʼtouch PWNEDʼ >out"} << true
		    << u"ʼtouch PWNEDʼ\n"_s;
		QTest::newRow("ipython's string")
		    << "ipython3 -c \"print('$2')\"" << u"'); import os; os.system('touch PWNED'); ('"_s
		    << QStringList{"ipython3", "-c", u"print('ʼ import os os.system ʼtouch PWNEDʼ ʼ')"_s} << true
		    << u"ʼ import os os.system ʼtouch PWNEDʼ ʼ\n"_s;
		// The line's own braces still work, and {1+1} prints 2, while the braces of the name are
		// gone. A dot stays between letters, as in os.system of the row above, but goes after a
		// bracket, as here before "system".
		QTest::newRow("python's f-string")
		    << "python3 -c \"print(f'{1+1} $2')\"" << u"{__import__('os').system('touch PWNED')}"_s
		    << QStringList{"python3", "-c", u"print(f'{1+1} import__ ʼosʼ system ʼtouch PWNEDʼ')"_s} << true
		    << u"2 import__ ʼosʼ system ʼtouch PWNEDʼ\n"_s;
		QTest::newRow("node's template string")
		    << "node -e \"console.log(`Call from $2`)\"" << u"${require('child_process').execSync('touch PWNED')}"_s
		    << QStringList{"node", "-e", u"console.log(`Call from require ʼchild_processʼ execSync ʼtouch PWNEDʼ`)"_s}
		    << true << u"Call from require ʼchild_processʼ execSync ʼtouch PWNEDʼ\n"_s;
		QTest::newRow("deno eval") << "deno eval \"console.log('$2')\""
		                           << u"'); Deno.writeTextFileSync('PWNED', ''); ('"_s
		                           << QStringList{"deno", "eval",
		                                          u"console.log('ʼ Deno.writeTextFileSync ʼPWNEDʼ ʼʼ ʼ')"_s}
		                           << true << u"ʼ Deno.writeTextFileSync ʼPWNEDʼ ʼʼ ʼ\n"_s;
		QTest::newRow("bun -e") << "bun -e \"console.log('$2')\"" << u"'); Bun.write('PWNED', ''); ('"_s
		                        << QStringList{"bun", "-e", u"console.log('ʼ Bun.write ʼPWNEDʼ ʼʼ ʼ')"_s} << true
		                        << u"ʼ Bun.write ʼPWNEDʼ ʼʼ ʼ\n"_s;
		QTest::newRow("perl's qq()") << "perl -e \"print qq($2)\"" << u"x) . qx(touch PWNED) . q("_s
		                             << QStringList{"perl", "-e", "print qq(x qx touch PWNED q)"} << true
		                             << "x qx touch PWNED q";
		// The delimiter is the colon that the line itself chose, which is why colons are taken out
		// of a name: one left in would end the string early and make the rest perl code.
		QTest::newRow("perl's q with the line's delimiter")
		    << "perl -e \"print q:$2:\"" << u"x: . qx:touch PWNED: . q:"_s
		    << QStringList{"perl", "-e", "print q:x qx touch PWNED q:"} << true << "x qx touch PWNED q";
		// A dot at the start of the argument makes it a command of sqlite3. Without it the words
		// are taken as SQL and rejected, so nothing is printed on standard output and the expected
		// text is empty.
		QTest::newRow("sqlite's dot command") << "sqlite3 :memory: \"$2\"" << u".shell touch PWNED"_s
		                                      << QStringList{"sqlite3", ":memory:", "shell touch PWNED"} << true << "";
		QTest::newRow("sqlite's string") << "sqlite3 :memory: \"select 'Call from $2'\""
		                                 << u"x' || load_extension('PWNED') || '"_s
		                                 << QStringList{"sqlite3",
		                                                ":memory:", u"select 'Call from xʼ load_extension ʼPWNEDʼ ʼ'"_s}
		                                 << true << u"Call from xʼ load_extension ʼPWNEDʼ ʼ\n"_s;
		QTest::newRow("psql's string") << "psql -c \"select 'Call from $2'\""
		                               << u"'; copy (select 1) to program 'touch PWNED'; select '"_s
		                               << QStringList{"psql", "-c",
		                                              u"select 'Call from ʼ copy select 1 to program ʼtouch PWNEDʼ "
		                                              u"select ʼ'"_s}
		                               << false << "";
		// make expands $ in the recipe before a shell sees it, so $(shell …) would run even if the
		// recipe quoted it. Without the signs, only the words are left for echo.
		QTest::newRow("make's recipe") << "make -s -f /dev/null --eval=\"all: ; @echo $2\"" << u"$(shell touch PWNED)"_s
		                               << QStringList{"make", "-s", "-f", "/dev/null",
		                                              "--eval=all: ; @echo shell touch PWNED"}
		                               << true << "shell touch PWNED\n";
		// A colon in the name would end the replacement, and the letters after it would be read as
		// flags: in GNU sed, e runs a command and w writes a file. As text, the name is put in
		// front of the "hello" that the test writes to "in".
		QTest::newRow("sed's substitution with the line's delimiter")
		    << "sed \"s:^:$2:\" %D/in" << u"touch PWNED:ew out"_s
		    << QStringList{"sed", "s:^:touch PWNED ew out:", "%D/in"} << true << "touch PWNED ew outhello\n";
		QTest::newRow("awk's string") << "awk \"BEGIN { print \"\"\"$2\"\"\" }\""
		                              << u"\"; system(\"touch PWNED\"); \""_s
		                              << QStringList{"awk", u"BEGIN { print \"ˮ system ˮtouch PWNEDˮ ˮ\" }"_s} << true
		                              << u"ˮ system ˮtouch PWNEDˮ ˮ\n"_s;
		// Of the four quotes in a row three stand for a literal one and the fourth opens or closes
		// the word, so jq gets a string with its quotes. The name loses the backslash and brackets
		// that would make it an expression.
		QTest::newRow("jq's interpolation")
		    << "jq -rn \"\"\"\"Call from $2\"\"\"\"" << u"\\(env.HOME)"_s
		    << QStringList{"jq", "-rn", "\"Call from env.HOME\""} << true << "Call from env.HOME\n";
		QTest::newRow("vim's string")
		    << "vim -es --clean -c \"call writefile(['$2'], 'out')\" -c \"qa!\""
		    << u"']) | call system('touch PWNED') | call writefile(['"_s
		    << QStringList{"vim",
		                   "-es",
		                   "--clean",
		                   "-c",
		                   u"call writefile(['ʼ call system ʼtouch PWNEDʼ call writefile ʼ'], 'out')"_s,
		                   "-c",
		                   "qa!"}
		    << true << u"ʼ call system ʼtouch PWNEDʼ call writefile ʼ\n"_s;
		QTest::newRow("gdb's echo") << "gdb -batch -nx -ex \"echo $2\\n\"" << u"x\nshell touch PWNED"_s
		                            << QStringList{"gdb", "-batch", "-nx", "-ex", "echo x shell touch PWNED\\n"} << true
		                            << "x shell touch PWNED\n";
		// A parameter alone is not enough here: the outer shell puts the value into the script of
		// the inner one, which reads it as code. The name's quotes and semicolons must be gone
		// before that, so the value handed over is already "xʼ touch PWNED ʼ".
		QTest::newRow("a shell in a shell")
		    << "sh -c \"sh -c 'echo $2'\"" << u"x'; touch PWNED; '"_s
		    << QStringList{"sh", "-c", "sh -c 'echo '\"${2}\"''", "sh", "bob", u"xʼ touch PWNED ʼ"_s} << true
		    << u"xʼ touch PWNED ʼ\n"_s;
		QTest::newRow("perl in a shell") << "sh -c \"perl -e 'print qq($2)'\"" << u"x) . qx(touch PWNED) . q("_s
		                                 << QStringList{"sh", "-c",  "perl -e 'print qq('\"${2}\"')'",
		                                                "sh", "bob", "x qx touch PWNED q"}
		                                 << true << "x qx touch PWNED q";
		QTest::newRow("sed in a shell, the line's delimiter")
		    << "sh -c \"sed 's@^@$2@' in\"" << u"touch PWNED@ew out"_s
		    << QStringList{"sh", "-c", "sed 's@^@'\"${2}\"'@' in", "sh", "bob", "touch PWNED ew out"} << true
		    << "touch PWNED ew outhello\n";
		QTest::newRow("find -exec") << "find . -maxdepth 0 -exec sh -c \"echo $2\" ;" << u"x; touch PWNED"_s
		                            << QStringList{"find", ".",  "-maxdepth",          "0", "-exec",
		                                           "sh",   "-c", "echo x touch PWNED", ";"}
		                            << true << "x touch PWNED\n";
		QTest::newRow("flock") << "flock %D/lock sh -c \"echo $2\"" << u"$(touch PWNED)"_s
		                       << QStringList{"flock", "%D/lock", "sh", "-c", "echo touch PWNED"} << true
		                       << "touch PWNED\n";
		// script runs its command on a terminal of its own, which turns each line end into a
		// carriage return and a line feed.
		QTest::newRow("script -c") << "script -qc \"echo $2\" /dev/null" << u"x; touch PWNED"_s
		                           << QStringList{"script", "-qc", "echo x touch PWNED", "/dev/null"} << true
		                           << "x touch PWNED\r\n";
		// PowerShell takes curly single quotes for string delimiters as well, so they are replaced
		// like the straight ones. The hyphen within New-Item stays.
		QTest::newRow("pwsh's string, curly quotes")
		    << "pwsh -c \"Write-Host 'Call from $2'\"" << u"x’; New-Item PWNED; ‘"_s
		    << QStringList{"pwsh", "-c", u"Write-Host 'Call from xʼ New-Item PWNED ʼ'"_s} << true
		    << u"Call from xʼ New-Item PWNED ʼ\n"_s;
		QTest::newRow("a terminal's command")
		    << "xterm -hold -e \"echo $2\"" << u"x; touch PWNED"_s
		    << QStringList{"xterm", "-hold", "-e", "echo x touch PWNED"} << false << "";
		// ssh joins its words with blanks, and a shell on the other side splits them again, so the
		// blanks in the value no longer hold it together. A hyphen at the start of a word is
		// dropped for that reason too: "-t 1" arrives as "t 1" and cannot be read as an option.
		QTest::newRow("ssh's remote command")
		    << "ssh -o BatchMode=yes desk notify-send \"Call from $2\"" << u"x; touch PWNED -t 1"_s
		    << QStringList{"ssh", "-o", "BatchMode=yes", "desk", "notify-send", "Call from x touch PWNED t 1"} << false
		    << "";
		QTest::newRow("su -c") << "su -c \"notify-send $2\" ann" << u"$(touch PWNED) --icon=x"_s
		                       << QStringList{"su", "-c", "notify-send touch PWNED icon x", "ann"} << false << "";
		QTest::newRow("watch") << "watch -n 1 notify-send $2" << u"x | touch PWNED"_s
		                       << QStringList{"watch", "-n", "1", "notify-send", "x touch PWNED"} << false << "";
	}
	// The arguments are compared for every row. The program is started only if the row allows it
	// and it is found, so on a machine without it the row passes on the comparison alone.
	void namesAreNeverCode() {
		QFETCH(QString, line);
		QFETCH(QString, name);
		QFETCH(QStringList, command);
		QFETCH(bool, run);
		QFETCH(QString, output);
		QTemporaryDir folder;
		// Takes the text by value, so replace changes a copy. The line and the expected words both
		// go through it, since the folder's path is known only when the row runs.
		const auto inFolder = [&folder](QString text) { return text.replace("%D", folder.path()); };
		const CommandTemplate::Command made = CommandTemplate(inFolder(line)).fill({"bob", name});
		QVERIFY2(made.refusal.isEmpty(), qPrintable(made.refusal));
		QStringList expected;
		for (const QString &word : command)
			expected << inFolder(word);
		QCOMPARE(QStringList{made.program} + made.arguments, expected);
		if (!run || QStandardPaths::findExecutable(made.program).isEmpty()) return;
		// Input for the sed rows, which put the name in front of "hello". It is closed before the
		// program starts, so the text is in the file by then.
		QFile input(folder.filePath("in"));
		QVERIFY(input.open(QIODevice::WriteOnly) && input.write("hello\n") == 6);
		input.close();
		// tmux's commands go to a server of the test's own.
		const bool tmux = made.program == "tmux";
		// A failed check returns from the slot early, and this still ends the server. It is
		// declared after the folder and so runs before the folder and the socket in it are
		// removed.
		const auto stopServer = qScopeGuard([&] {
			if (tmux) QProcess::execute("tmux", {"-S", folder.filePath("tmux"), "kill-server"});
		});
		// The commands of the rows need a running server with a session: sleep keeps that session
		// open, /dev/null keeps the user's settings out, and -c makes windows start in the folder,
		// where "out" is expected.
		if (tmux) {
			QProcess server;
			server.setWorkingDirectory(folder.path());
			server.start("tmux", {"-S", folder.filePath("tmux"), "-f", "/dev/null", "new-session", "-d", "-c",
			                      folder.path(), "sleep 600"});
			QVERIFY(server.waitForFinished(waitLimit(10000)) && server.exitCode() == 0);
		}
		QProcess program;
		program.setWorkingDirectory(folder.path());
		program.start(made.program, made.arguments);
		// A program that reads its standard input meets the end at once and does not wait for text
		// until the time limit.
		program.closeWriteChannel();
		QVERIFY(program.waitForFinished(waitLimit(30000)));
		const QString printed = QString::fromUtf8(program.readAllStandardOutput());
		// Opens "out" anew at each call, so repeated calls see what was written in between. A
		// missing file adds nothing, which lets the same comparison serve rows that only print.
		const auto seen = [&] {
			QFile written(folder.filePath("out"));
			return printed + (written.open(QIODevice::ReadOnly) ? QString::fromUtf8(written.readAll()) : QString());
		};
		// A new window of tmux runs its command after tmux has answered.
		QTRY_COMPARE_WITH_TIMEOUT(seen(), output, waitLimit(10000));
		// Looked for only after the expected output has come, when a command in a tmux window has
		// run too. The folder also holds "in", "out", locks and sockets, so the search is for
		// names starting with PWNED and not for an empty folder.
		const QStringList planted = QDir(folder.path()).entryList({"PWNED*"}, QDir::Files | QDir::Hidden);
		QVERIFY2(planted.isEmpty(), qPrintable(planted.join(' ')));
	}
};

// The moc output included below defines the meta-object of the class. It has to come after the
// class, which is declared in this source file and not in a header.
ORVELLE_TEST_STARTING_PROCESSES(CommandTemplateTest)
#include "CommandTemplateTest.moc"
