#include "DefaultTranslatorCore.h"

#include <QDebug>
#include <QDirIterator>
#include <QFileInfo>

DefaultTranslatorCore::DefaultTranslatorCore(QObject *parent) : QTranslator(parent) {
	// Files under a file-selector folder are variants of a base file; Qt's own are not ours.
	static const QStringList skipped{"+linux", "+mac", "+windows", "+custom", "+5.9"};
	QDirIterator it(":", QDirIterator::Subdirectories);
	while (it.hasNext()) {
		const QFileInfo info(it.next());
		if (info.suffix() != "qml") continue;
		const QString folder = info.absolutePath();
		if (folder.startsWith(":/QtQuick")) continue;
		if (std::any_of(skipped.begin(), skipped.end(), [&](const QString &s) { return folder.contains(s); })) continue;
		mContexts.insert(info.baseName());
	}
}

QString DefaultTranslatorCore::translate(const char *context, const char *sourceText, const char *disambiguation,
										 int n) const {
	if (!context) return {};
	const QString translation = QTranslator::translate(context, sourceText, disambiguation, n);
	if (!translation.isEmpty()) return translation;
	if (mContexts.contains(QString::fromUtf8(context)))
		qDebug().noquote() << QStringLiteral("Unable to find a translation. (context=%1, label=%2, disambiguation=%3)")
								  .arg(QString::fromUtf8(context), QString::fromUtf8(sourceText),
									   QString::fromUtf8(disambiguation));
	return translation;
}

QSet<QString> DefaultTranslatorCore::knownContexts() const {
	return mContexts;
}
