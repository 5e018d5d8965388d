// A command line run without a shell, with "$1".."$9" filled from values that come from outside
// (the caller's names for the incoming-call command). The line is split first (blanks separate,
// double quotes group), then each word is filled, so a value stays within its argument whatever
// it holds. The outside can still choose nothing of the command's shape: a placeholder in the
// program word is refused outright, and a filled line whose argument would begin with a value's
// "-" (an option, to most programs) is refused for those values.
#pragma once

#include <QString>
#include <QStringList>

class CommandTemplate {
public:
	explicit CommandTemplate(const QString &line);

	bool isEmpty() const;
	// A placeholder in the first word would let a value name the program to run.
	bool programHasPlaceholder() const;

	struct Command {
		QString program;
		QStringList arguments;
		// Why nothing may run, in words for the log (the values themselves only by their length);
		// empty when the command may run.
		QString refusal;
	};
	// The program and its arguments with values[0..8] in place of "$1".."$9" (a placeholder
	// without a value stays as written), each value inserted once and never read for
	// placeholders itself.
	Command fill(const QStringList &values) const;

private:
	QStringList mWords;
};
