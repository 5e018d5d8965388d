#include "CommandTemplate.h"

#include <QProcess>
#include <QRegularExpression>

namespace {
const QRegularExpression &placeholder() {
	static const QRegularExpression pattern(QStringLiteral("\\$([1-9])"));
	return pattern;
}
} // namespace

CommandTemplate::CommandTemplate(const QString &line) : mWords(QProcess::splitCommand(line)) {
}

bool CommandTemplate::isEmpty() const {
	return mWords.isEmpty();
}

bool CommandTemplate::programHasPlaceholder() const {
	return !mWords.isEmpty() && mWords.first().contains(placeholder());
}

CommandTemplate::Command CommandTemplate::fill(const QStringList &values) const {
	Command command;
	if (mWords.isEmpty()) {
		command.refusal = QStringLiteral("the command is empty");
		return command;
	}
	if (programHasPlaceholder()) {
		command.refusal =
		    QStringLiteral("its program word holds a placeholder, so the caller would choose the program");
		return command;
	}
	command.program = mWords.first();
	for (qsizetype i = 1; i < mWords.size(); ++i) {
		const QString &word = mWords.at(i);
		QString argument;
		qsizetype last = 0;
		for (auto it = placeholder().globalMatch(word); it.hasNext();) {
			const QRegularExpressionMatch match = it.next();
			const int index = match.captured(1).toInt() - 1;
			argument += word.mid(last, match.capturedStart() - last);
			if (index < values.size()) {
				const QString &value = values.at(index);
				// The argument's first character is the value's own: a "-" there is an option.
				if (argument.isEmpty() && value.startsWith('-')) {
					command.refusal =
					    QStringLiteral("the value of \"%1\" (%2 characters) begins with \"-\" at the "
					                   "start of an argument, where the program would read it as an option")
					        .arg(match.captured(), QString::number(value.size()));
					command.program.clear();
					command.arguments.clear();
					return command;
				}
				argument += value;
			} else {
				argument += match.captured();
			}
			last = match.capturedEnd();
		}
		command.arguments << argument + word.mid(last);
	}
	return command;
}
