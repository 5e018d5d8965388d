#include "CommandTemplate.h"

#include "CommandShape.h"
#include "CommandValue.h"

#include <QProcess>
#include <QRegularExpression>
#include <algorithm>

namespace {
const QRegularExpression &placeholder() {
	static const QRegularExpression pattern(QStringLiteral("\\$([1-9])"));
	return pattern;
}

// Whether the script refers there, by a form of its own rather than a placeholder, to a
// positional parameter of the shell after the first `offset` (those the values are): "$@", "$*",
// or braces around "@", "*" or such a number ("${2}", "${2:-x}", "${@}").
bool referencesParameters(const QString &script, qsizetype at, int offset) {
	if (script.at(at) != QLatin1Char('$') || at + 1 >= script.size()) return false;
	const QChar after = script.at(at + 1);
	if (after == QLatin1Char('@') || after == QLatin1Char('*')) return true;
	if (after != QLatin1Char('{') || at + 2 >= script.size()) return false;
	const QChar name = script.at(at + 2);
	if (name == QLatin1Char('@') || name == QLatin1Char('*')) return true;
	qsizetype end = at + 2;
	while (end < script.size() && script.at(end).isDigit() && script.at(end).unicode() < 0x80)
		++end;
	bool number = false;
	const int index = script.mid(at + 2, end - at - 2).toInt(&number);
	return number && index > offset;
}

// A POSIX shell's script with each placeholder a reference to a parameter of the shell.
struct ShellScript {
	QString text;
	// A placeholder where a command starts, or in the file name of a redirection: the caller's
	// value would name what runs or what is written.
	bool chooses = false;
};

// Reads a script as the shell reads its quotes, command substitutions and the start of its
// commands, and writes each "$N" with a value (N <= count) as the shell's parameter offset + N:
// "${P}" in double quotes outside them (so that the value is neither split nor globbed), ${P}
// within them, and '"${P}"' within single quotes, whose text the shell would take as it
// stands. Whatever the reading misjudges, a value stays a parameter: never text of the script.
ShellScript readShellScript(const QString &script, int offset, int count) {
	enum class Quote { None, Single, Double, Ansi };
	// What a word is to the shell: a command's name, a redirection's file, or anything else.
	enum class Word { Command, Target, Other };
	// A command substitution, backquotes or a subshell's parentheses, with what held it.
	enum class Nest { Substitution, Backquote, Parenthesis };
	// The words of a simple command as the shell hands them on (its quotes taken away), and which
	// hold a value: the launchers of the program table (CommandShape) read them as on a line.
	struct Simple {
		QStringList words;
		QList<bool> holdValue;
	};
	struct Frame {
		Nest nest;
		Quote quote;
		Word word;
		Simple simple;
	};
	// Words after which the next word is a command again.
	static const QStringList prefixes{"if",     "then", "else",  "elif", "while",   "until",   "do",
	                                  "!",      "{",    "exec",  "eval", "command", "builtin", ".",
	                                  "source", "time", "nohup", "env",  "sudo"};
	static const QRegularExpression assignment(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*="));
	ShellScript read;
	QList<Frame> frames;
	Quote quote = Quote::None;
	Word next = Word::Command;
	Word current = Word::Other;
	bool inWord = false;
	QString word;
	Simple simple;
	const auto startWord = [&] {
		if (inWord) return;
		inWord = true;
		current = next;
		next = Word::Other;
		simple.words.append(QString());
		simple.holdValue.append(false);
	};
	const auto literal = [&](const QString &text) {
		if (inWord && !simple.words.isEmpty()) simple.words.last() += text;
	};
	const auto holdValue = [&] {
		if (!simple.holdValue.isEmpty()) simple.holdValue.last() = true;
	};
	// A value in a word that chooses what the command runs (the program a launcher starts, its
	// options), or that is a shell's script and chooses there what it runs.
	const auto judge = [&] {
		const CommandShape shape(simple.words);
		for (qsizetype k = 0; k < simple.words.size(); ++k) {
			if (!simple.holdValue.at(k)) continue;
			const CommandShape::Role role = shape.roleOf(k);
			if (role == CommandShape::Role::Program || role == CommandShape::Role::Launch ||
			    (role == CommandShape::Role::Script && readShellScript(simple.words.at(k), offset, count).chooses))
				read.chooses = true;
		}
		simple = {};
	};
	const auto endWord = [&] {
		if (inWord && current == Word::Command && (prefixes.contains(word) || word.contains(assignment)))
			next = Word::Command;
		inWord = false;
		word.clear();
	};
	const auto open = [&](Nest nest) {
		frames.append({nest, quote, current, simple});
		simple = {};
		quote = Quote::None;
		inWord = false;
		word.clear();
		next = Word::Command;
	};
	const auto close = [&](Nest nest) {
		if (frames.isEmpty() || (frames.last().nest == Nest::Backquote) != (nest == Nest::Backquote)) return false;
		judge();
		const Frame frame = frames.takeLast();
		simple = frame.simple;
		quote = frame.quote;
		current = frame.word;
		inWord = true;
		word.clear();
		next = Word::Other;
		return true;
	};
	for (qsizetype i = 0; i < script.size(); ++i) {
		const QChar c = script.at(i);
		const QChar after = i + 1 < script.size() ? script.at(i + 1) : QChar();
		const int value =
		    c == QLatin1Char('$') && after >= QLatin1Char('1') && after <= QLatin1Char('9') ? after.digitValue() : 0;
		if (value > 0 && value <= count) {
			if (quote == Quote::None) startWord();
			read.chooses = read.chooses || current != Word::Other;
			holdValue();
			literal(script.mid(i, 2));
			const QString parameter = QStringLiteral("${%1}").arg(offset + value);
			switch (quote) {
			case Quote::None:
				read.text += QLatin1Char('"') + parameter + QLatin1Char('"');
				break;
			case Quote::Double:
				read.text += parameter;
				break;
			case Quote::Single:
				read.text += QStringLiteral("'\"") + parameter + QStringLiteral("\"'");
				break;
			case Quote::Ansi:
				read.text += QStringLiteral("'\"") + parameter + QStringLiteral("\"$'");
				break;
			}
			++i;
			continue;
		}
		// The script's own reference to the parameters the values are ("${2}", "$@", "${*}"): where
		// a command starts or a redirection names its file, a value would choose it.
		if (quote != Quote::Single && quote != Quote::Ansi && referencesParameters(script, i, offset)) {
			if (quote == Quote::None) startWord();
			read.chooses = read.chooses || current != Word::Other;
			holdValue();
		}
		read.text += c;
		if (quote == Quote::Single) {
			if (c == QLatin1Char('\''))
				quote = Quote::None;
			else
				literal(c);
			continue;
		}
		if (c == QLatin1Char('\\')) {
			// An escaped character is the character: "\$1" is the user's own "$1".
			if (quote == Quote::None) startWord();
			if (!after.isNull()) read.text += after;
			literal(quote == Quote::None ? QString(after) : QString(c) + after);
			++i;
			continue;
		}
		if (quote == Quote::Ansi) {
			if (c == QLatin1Char('\''))
				quote = Quote::None;
			else
				literal(c);
			continue;
		}
		if (c == QLatin1Char('$') && (after == QLatin1Char('$') || after == QLatin1Char('('))) {
			read.text += after;
			++i;
			if (after == QLatin1Char('(')) {
				if (quote == Quote::None) startWord();
				open(Nest::Substitution);
			}
			continue;
		}
		if (c == QLatin1Char('`')) {
			if (quote == Quote::None) startWord();
			if (!close(Nest::Backquote)) open(Nest::Backquote);
			continue;
		}
		if (quote == Quote::Double) {
			if (c == QLatin1Char('"'))
				quote = Quote::None;
			else
				literal(c);
			continue;
		}
		if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
			endWord();
		} else if (QStringLiteral(";&|\n").contains(c)) {
			endWord();
			judge();
			next = Word::Command;
		} else if (c == QLatin1Char('<') || c == QLatin1Char('>')) {
			endWord();
			next = Word::Target;
		} else if (c == QLatin1Char('(')) {
			endWord();
			open(Nest::Parenthesis);
		} else if (c == QLatin1Char(')')) {
			endWord();
			close(Nest::Parenthesis);
			inWord = false;
		} else {
			startWord();
			if (c == QLatin1Char('\'')) {
				quote = Quote::Single;
			} else if (c == QLatin1Char('"')) {
				quote = Quote::Double;
			} else if (c == QLatin1Char('$') && after == QLatin1Char('\'')) {
				quote = Quote::Ansi;
				read.text += after;
				++i;
			} else {
				word += c;
				literal(c);
			}
		}
	}
	judge();
	return read;
}

// The argument a word makes with values in place of its placeholders, each reduced to text and
// kept from ending what the word writes around it.
QString filled(const QString &word, const QStringList &values) {
	QString argument;
	qsizetype last = 0;
	for (auto it = placeholder().globalMatch(word); it.hasNext();) {
		const QRegularExpressionMatch match = it.next();
		const int index = match.captured(1).toInt() - 1;
		argument += word.mid(last, match.capturedStart() - last);
		argument += index < values.size()
		                ? CommandValue::reduced(values.at(index),
		                                        CommandValue::enclosing(QStringView(word).first(match.capturedStart()),
		                                                                QStringView(word).sliced(match.capturedEnd())))
		                : match.captured();
		last = match.capturedEnd();
	}
	return argument + word.mid(last);
}

// A shell's parameters: the values reduced to text, each kept from ending what the script writes
// around any of its places.
QStringList parameters(const QString &script, const QStringList &values) {
	QStringList reduced;
	for (qsizetype index = 0; index < values.size(); ++index) {
		QString enclosing;
		const QString name = QStringLiteral("$%1").arg(index + 1);
		for (qsizetype at = script.indexOf(name); at >= 0; at = script.indexOf(name, at + 1))
			enclosing +=
			    CommandValue::enclosing(QStringView(script).first(at), QStringView(script).sliced(at + name.size()));
		reduced << CommandValue::reduced(values.at(index), enclosing);
	}
	return reduced;
}
// The shell's parameters before the values: the words after the script are its "$0" and the
// line's own parameters; the values come after them.
int offsetOf(const QStringList &words, qsizetype script) {
	return std::max(int(words.size() - script - 1) - 1, 0);
}
} // namespace

CommandTemplate::CommandTemplate(const QString &line) : mWords(QProcess::splitCommand(line)) {
}

bool CommandTemplate::isEmpty() const {
	return mWords.isEmpty();
}

CommandTemplate::Refusal CommandTemplate::refusal() const {
	if (mWords.isEmpty()) return Refusal::None;
	if (mWords.first().contains(placeholder())) return Refusal::ProgramWord;
	const CommandShape shape(mWords);
	for (qsizetype i = 1; i < mWords.size(); ++i) {
		const CommandShape::Role role = shape.roleOf(i);
		if (role == CommandShape::Role::Script && readShellScript(mWords.at(i), offsetOf(mWords, i), 9).chooses)
			return Refusal::Launch;
		if (role == CommandShape::Role::Launch && mWords.at(i).contains(placeholder())) return Refusal::Launch;
	}
	return Refusal::None;
}

CommandTemplate::Command CommandTemplate::fill(const QStringList &values) const {
	Command command;
	switch (refusal()) {
	case Refusal::None:
		break;
	case Refusal::ProgramWord:
		command.refusal =
		    QStringLiteral("its program word holds a placeholder, so the caller would choose the program");
		return command;
	case Refusal::Launch:
		command.refusal = QStringLiteral("a placeholder stands where it chooses what runs (a launcher's words, the "
		                                 "program it starts, a shell's options, or a command or redirection of "
		                                 "its script), so the caller would choose it");
		return command;
	}
	if (mWords.isEmpty()) {
		command.refusal = QStringLiteral("the command is empty");
		return command;
	}
	const CommandShape shape(mWords);
	const qsizetype script = shape.scriptIndex();
	const QStringList given = values.mid(0, 9);
	const int own = script < 0 ? 0 : int(mWords.size() - script - 1);
	command.program = mWords.first();
	for (qsizetype i = 1; i < mWords.size(); ++i)
		command.arguments << (i == script ? readShellScript(mWords.at(i), offsetOf(mWords, i), int(given.size())).text
		                                  : filled(mWords.at(i), given));
	if (script >= 0) {
		if (own == 0) command.arguments << mWords.at(shape.programIndex());
		command.arguments << parameters(mWords.at(script), given);
	}
	return command;
}
