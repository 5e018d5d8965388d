// A command line run without a shell, with "$1".."$9" filled from values that come from outside
// (the caller's names for the incoming-call command). The line is split first (blanks separate,
// double quotes group), then each word is filled, so a value stays within its argument, and each
// value is filled in only as text (CommandValue), wherever it stands and whatever program reads
// it. The outside can still choose nothing of the command's shape: a placeholder where it would
// choose what runs (the program word, a launcher's words, a shell's options, a command or a
// redirection of a shell's script, a launcher's words or a shell's script within that script) is
// refused outright. The script of a POSIX shell's "-c" never
// holds a value as its text: the values follow it as the shell's own parameters, and its
// placeholders become references to them.
#pragma once

#include <QString>
#include <QStringList>

class CommandTemplate {
public:
	// Why a line may never run, whatever the values.
	enum class Refusal {
		None,
		// A placeholder in the first word would let a value name the program to run.
		ProgramWord,
		// One in a launcher's words, the program it starts, a shell's options or script file, or
		// where a shell's script starts a command or names a file to redirect to.
		Launch,
	};

	explicit CommandTemplate(const QString &line);

	bool isEmpty() const;
	Refusal refusal() const;

	struct Command {
		QString program;
		QStringList arguments;
		// Why nothing may run, in words for the log; empty when the command may run.
		QString refusal;
	};
	// The program and its arguments with values[0..8] reduced to text in place of "$1".."$9" (a
	// placeholder without a value stays as written), each value inserted once and never read for
	// placeholders itself. A shell's script gets the values as its parameters instead.
	Command fill(const QStringList &values) const;

private:
	QStringList mWords;
};
