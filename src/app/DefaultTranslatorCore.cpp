#include "DefaultTranslatorCore.h"

#include <QDebug>
#include <QDirIterator>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

DefaultTranslatorCore::DefaultTranslatorCore(QObject *parent)
    : QTranslator(parent), mContexts(QtConcurrent::run(&DefaultTranslatorCore::walkContexts)) {
	connect(&mWalk, &QFutureWatcherBase::finished, this, &DefaultTranslatorCore::reportEarlyMisses);
	mWalk.setFuture(mContexts);
}

QSet<QString> DefaultTranslatorCore::walkContexts() {
	QSet<QString> contexts;
	// Files under a file-selector folder are variants of a base file; Qt's own are not ours.
	static const QStringList skipped{"+linux", "+mac", "+windows", "+custom", "+5.9"};
	QDirIterator it(":", QDirIterator::Subdirectories);
	while (it.hasNext()) {
		const QFileInfo info(it.next());
		if (info.suffix() != "qml") continue;
		const QString folder = info.absolutePath();
		if (folder.startsWith(":/QtQuick")) continue;
		if (std::any_of(skipped.begin(), skipped.end(), [&](const QString &s) { return folder.contains(s); })) continue;
		contexts.insert(info.baseName());
	}
	return contexts;
}

QString DefaultTranslatorCore::translate(const char *context, const char *sourceText, const char *disambiguation,
                                         int n) const {
	if (!context) return {};
	const QString translation = QTranslator::translate(context, sourceText, disambiguation, n);
	if (!translation.isEmpty()) return translation;
	const Miss miss{QString::fromUtf8(context), QString::fromUtf8(sourceText), QString::fromUtf8(disambiguation)};
	{
		QMutexLocker lock(&mMutex);
		if (!mContexts.isFinished()) {
			mEarlyMisses.append(miss);
			return translation;
		}
	}
	reportEarlyMisses();
	if (mContexts.result().contains(miss.context)) report(miss);
	return translation;
}

void DefaultTranslatorCore::report(const Miss &miss) {
	qDebug().noquote() << QStringLiteral("Unable to find a translation. (context=%1, label=%2, disambiguation=%3)")
	                          .arg(miss.context, miss.sourceText, miss.disambiguation);
}

void DefaultTranslatorCore::reportEarlyMisses() const {
	QList<Miss> misses;
	{
		QMutexLocker lock(&mMutex);
		misses.swap(mEarlyMisses);
	}
	if (misses.isEmpty()) return;
	const QSet<QString> contexts = mContexts.result();
	for (const Miss &miss : std::as_const(misses))
		if (contexts.contains(miss.context)) report(miss);
}

QSet<QString> DefaultTranslatorCore::knownContexts() const {
	return mContexts.result();
}
