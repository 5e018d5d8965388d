// A text of the application's catalogue with its English form, which stands in when no
// catalogue has it (none installed yet, or an incomplete one): an identifier never reaches
// the screen.
#pragma once

#include <QCoreApplication>
#include <QString>

struct TranslatedText {
	const char *id;
	const char *english;
	const char *context = "App";

	QString translated() const {
		const QString translation = QCoreApplication::translate(context, id);
		return translation == QLatin1String(id) ? QString::fromUtf8(english) : translation;
	}
};
