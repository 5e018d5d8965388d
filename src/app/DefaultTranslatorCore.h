// Translator that reports the program's QML texts no catalogue translates. It knows the QML
// contexts (the base names of the QML files in the resources) and logs each miss of one at
// debug level, then returns nothing so the next installed translator is asked.
#pragma once

#include <QSet>
#include <QTranslator>

class DefaultTranslatorCore : public QTranslator {
	Q_OBJECT
public:
	explicit DefaultTranslatorCore(QObject *parent = nullptr);

	QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
	                  int n = -1) const override;

	QSet<QString> knownContexts() const;

private:
	QSet<QString> mContexts;
};
