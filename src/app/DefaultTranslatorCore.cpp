#include "DefaultTranslatorCore.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <algorithm>

namespace {
// The base names of the program's QML files, walked once: every translator shares them, and the
// resources they come from are all registered before the first translator is made.
const QSet<QString> &qmlContexts() {
	static const QSet<QString> contexts = [] {
		// Files under a file-selector folder are variants of a base file; Qt's own are not ours.
		static const QStringList skipped{"+linux", "+mac", "+windows", "+custom", "+5.9"};
		QSet<QString> found;
		// Paths only: a file information per entry would look each one up in the resources again.
		QDirIterator it(":", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
		while (it.hasNext()) {
			const QString path = it.next();
			const qsizetype slash = path.lastIndexOf('/');
			const QStringView folder = QStringView(path).left(slash);
			if (folder.startsWith(u":/QtQuick")) continue;
			if (std::any_of(skipped.begin(), skipped.end(), [&](const QString &s) { return folder.contains(s); }))
				continue;
			const QStringView name = QStringView(path).mid(slash + 1);
			found.insert(name.left(name.indexOf('.')).toString());
		}
		return found;
	}();
	return contexts;
}
} // namespace

DefaultTranslatorCore::DefaultTranslatorCore(QObject *parent) : QTranslator(parent), mContexts(qmlContexts()) {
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
