// Translator that reports the program's QML texts no catalogue translates. It knows the QML
// contexts (the base names of the QML files in the resources) and logs each miss of one at
// debug level, then returns nothing so the next installed translator is asked.
#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QList>
#include <QMutex>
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
	struct Miss {
		QString context, sourceText, disambiguation;
	};
	static QSet<QString> walkContexts();
	static void report(const Miss &miss);
	// Told in order, by the first miss after the walk or by the walk's end, whichever comes first.
	void reportEarlyMisses() const;

	// Walked on a worker: the resource tree holds thousands of Qt's own files, and the start
	// need not wait for it. Misses meanwhile (Qt asks for its own texts as the translators are
	// installed) are told once it is done.
	QFuture<QSet<QString>> mContexts;
	mutable QMutex mMutex;
	mutable QList<Miss> mEarlyMisses;
	QFutureWatcher<QSet<QString>> mWalk;
};
