#include "CommandShape.h"

#include <algorithm>

namespace {
using Role = CommandShape::Role;

// A program that starts the program named after its own options, assignments and operands.
struct Launcher {
	QString name;
	// Options that take a value, short and long ("--ch" is GNU's "--chdir" too).
	QString valueShort;
	QStringList valueLong;
	// Options whose value is split into the rest of the line (env -S): what runs is then known
	// only to the launcher, so every word after it chooses it.
	QString splitShort;
	QStringList splitLong;
	// NAME=VALUE words before the program.
	bool assignments = false;
	// Words after the options that are the launcher's own (the duration of timeout).
	int operands = 0;
};

const QList<Launcher> &launchers() {
	static const QList<Launcher> table{
	    {"env", "uCS", {"unset", "chdir", "split-string"}, "S", {"split-string"}, true, 0},
	    {"nohup", "", {}, "", {}, false, 0},
	    {"setsid", "", {}, "", {}, false, 0},
	    {"nice", "n", {"adjustment"}, "", {}, false, 0},
	    {"ionice", "cnpPu", {"class", "classdata", "pid", "pgid", "uid"}, "", {}, false, 0},
	    {"stdbuf", "ioe", {"input", "output", "error"}, "", {}, false, 0},
	    {"timeout", "sk", {"signal", "kill-after"}, "", {}, false, 1},
	    {"busybox", "", {}, "", {}, false, 0},
	    {"sudo",
	     "CDghpRrTtUu",
	     {"close-from", "chdir", "group", "host", "prompt", "chroot", "role", "command-timeout", "type", "other-user",
	      "user"},
	     "",
	     {},
	     true,
	     0},
	    {"doas", "Cu", {}, "", {}, false, 0},
	};
	return table;
}

// A POSIX shell, which takes the words after its "-c" script as the script's own parameters
// ("$0", "$1"…), so that a value need never be the script's text.
const QStringList &posixShells() {
	static const QStringList names{"sh",   "bash",  "rbash", "dash",  "ash",  "zsh",  "ksh",  "mksh",
	                               "lksh", "pdksh", "oksh",  "loksh", "yash", "posh", "bosh", "hush"};
	return names;
}
// A shell's options that take a value ("-o pipefail", "--rcfile file").
const QString ShellValueShort = QStringLiteral("oOTR");
const QStringList ShellValueLong{"rcfile", "init-file", "emulate", "profile"};

// The name a word runs: its file name, without a version after it ("python3.11", "ksh93").
QString commandName(const QString &word) {
	QString name = word.mid(word.lastIndexOf(QLatin1Char('/')) + 1);
	while (!name.isEmpty() &&
	       (name.back().isDigit() || name.back() == QLatin1Char('.') || name.back() == QLatin1Char('-')))
		name.chop(1);
	return name;
}

// Whether a long option's name, maybe abbreviated as GNU allows, is one of these.
bool isLong(const QString &word, const QStringList &names) {
	const QString name = word.mid(2).section(QLatin1Char('='), 0, 0);
	return !name.isEmpty() && std::any_of(names.cbegin(), names.cend(),
	                                      [&name](const QString &option) { return option.startsWith(name); });
}

const Launcher *launcherOf(const QString &word) {
	const QString name = commandName(word);
	const auto &table = launchers();
	const auto found =
	    std::find_if(table.cbegin(), table.cend(), [&name](const Launcher &l) { return l.name == name; });
	return found == table.cend() ? nullptr : &*found;
}

// The first word after a launcher's options, assignments and operands; *split when an option
// hands the rest of the line to the launcher to split.
qsizetype afterLauncher(const QStringList &words, qsizetype at, const Launcher &launcher, bool *split) {
	while (at < words.size()) {
		const QString &word = words.at(at);
		if (word == QLatin1String("--")) {
			++at;
			break;
		}
		if (word.startsWith(QLatin1String("--"))) {
			*split = *split || isLong(word, launcher.splitLong);
			at += !word.contains(QLatin1Char('=')) && isLong(word, launcher.valueLong) ? 2 : 1;
			continue;
		}
		if (!word.startsWith(QLatin1Char('-'))) break;
		++at; // a lone "-" is env's "-i"
		for (qsizetype k = 1; k < word.size(); ++k) {
			*split = *split || launcher.splitShort.contains(word[k]);
			if (launcher.valueShort.contains(word[k])) {
				at += k + 1 == word.size() ? 1 : 0; // glued, the value is the rest of the word
				break;
			}
		}
	}
	while (launcher.assignments && at < words.size() && words.at(at).contains(QLatin1Char('=')) &&
	       !words.at(at).startsWith(QLatin1Char('-')))
		++at;
	return at + launcher.operands;
}
} // namespace

CommandShape::CommandShape(const QStringList &words) : mRoles(words.size(), Role::Argument) {
	const qsizetype count = words.size();
	if (count == 0) return;
	qsizetype at = 0;
	while (at < count) {
		const Launcher *launcher = launcherOf(words.at(at));
		if (!launcher) break;
		bool split = false;
		const qsizetype next = std::min(afterLauncher(words, at + 1, *launcher, &split), count);
		std::fill(mRoles.begin() + at, mRoles.begin() + (split ? count : next), Role::Launch);
		if (split) {
			mRoles[0] = Role::Program;
			mProgram = count;
			return;
		}
		at = next;
	}
	mProgram = at;
	if (at < count) mRoles[at] = Role::Launch;
	mRoles[0] = Role::Program;
	if (at >= count) return;
	if (!posixShells().contains(commandName(words.at(at)))) return;
	// A shell's options come first, "-c" among them; its first operand is then the script, else
	// the script file it reads.
	bool script = false;
	qsizetype operand = at + 1;
	while (operand < count) {
		const QString &word = words.at(operand);
		if (word == QLatin1String("--") || word == QLatin1String("-")) {
			mRoles[operand++] = Role::Launch;
			break;
		}
		if (word.size() < 2 || (word[0] != QLatin1Char('-') && word[0] != QLatin1Char('+'))) break;
		mRoles[operand++] = Role::Launch;
		if (word.startsWith(QLatin1String("--"))) {
			if (!word.contains(QLatin1Char('=')) && isLong(word, ShellValueLong) && operand < count)
				mRoles[operand++] = Role::Launch;
			continue;
		}
		for (qsizetype k = 1; k < word.size(); ++k) {
			script = script || (word[0] == QLatin1Char('-') && word[k] == QLatin1Char('c'));
			// Each option of the cluster that takes a value takes the next word ("-oc pipefail").
			if (ShellValueShort.contains(word[k]) && operand < count) mRoles[operand++] = Role::Launch;
		}
	}
	if (operand >= count) return;
	mRoles[operand] = script ? Role::Script : Role::Launch;
	if (script) mScript = operand;
}

CommandShape::Role CommandShape::roleOf(qsizetype index) const {
	return mRoles.value(index, Role::Argument);
}

qsizetype CommandShape::scriptIndex() const {
	return mScript;
}

qsizetype CommandShape::programIndex() const {
	return mProgram;
}
