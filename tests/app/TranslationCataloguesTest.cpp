// The shipped catalogues: the English one holds every text of the sources, and each of its texts
// has a finished French and German translation that keeps its placeholders and markup.
#include "TestRegistry.h"

#include "WaitLimit.h"
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

using orvelle::test::waitLimit;

namespace {
// Ends with a slash, as the callers append a bare file name such as "en.ts".
const QString Languages = QStringLiteral(ORVELLE_SOURCE_DIR "/src/data/languages/");

struct Message {
	QStringList forms; // one text, or the plural forms
	QString type;      // "unfinished", "vanished", "obsolete" or nothing
};
// By context and source text.
using Catalogue = QMap<QPair<QString, QString>, Message>;

// Writes to error only on failure, so a caller can pass the same string to two reads and test it
// once afterwards. A file that can't be opened gives an empty catalogue; malformed XML gives the
// entries read up to that point, so the result counts only while error is empty.
Catalogue read(const QString &path, QString &error) {
	QFile file(path);
	if (!file.open(QIODevice::ReadOnly)) {
		error = path + ": " + file.errorString();
		return {};
	}
	Catalogue catalogue;
	QXmlStreamReader xml(&file);
	QString context, source;
	Message message;
	while (!xml.atEnd()) {
		xml.readNext();
		if (!xml.isStartElement()) continue;
		const auto name = xml.name();
		if (name == u"name") {
			// The context name comes once, ahead of its messages, and stays in force until the
			// next one.
			context = xml.readElementText();
		} else if (name == u"message") {
			source.clear();
			message = {};
		} else if (name == u"source") {
			source = xml.readElementText();
		} else if (name == u"translation") {
			message.type = xml.attributes().value("type").toString();
			// Either text or <numerusform> children.
			QString text;
			while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != u"translation") {
				// Line breaks and indentation between plural forms also end up in text; they do no
				// harm, since text is used only when no form was found.
				if (xml.isCharacters()) text += xml.text();
				if (xml.isStartElement() && xml.name() == u"numerusform") message.forms << xml.readElementText();
				// In a truncated file the closing tag never arrives. Without this exit the loop
				// would go on forever, because readNext keeps returning an invalid token.
				if (xml.atEnd()) break;
			}
			// Keeps forms from ever being empty: an empty translation becomes one empty form,
			// which finished() rejects and on which markup() can still call last().
			if (message.forms.isEmpty()) message.forms << text;
			// The key is context and source only, so a later message with the same pair replaces
			// the earlier one.
			catalogue.insert({context, source}, message);
		}
	}
	if (xml.hasError()) error = path + ": " + xml.errorString();
	return catalogue;
}

// Any type at all counts as not finished, and so does a single blank plural form among filled
// ones.
bool finished(const Message &message) {
	if (!message.type.isEmpty()) return false;
	for (const QString &form : message.forms)
		if (form.trimmed().isEmpty()) return false;
	return true;
}

// "%1" … "%9" and "%n" over every form, each once.
QStringList placeholders(const QStringList &forms) {
	static const QRegularExpression Placeholder(QStringLiteral("%[1-9n]"));
	QStringList found;
	for (const QString &form : forms)
		for (auto it = Placeholder.globalMatch(form); it.hasNext();)
			found << it.next().captured();
	found.removeDuplicates();
	found.sort();
	return found;
}

// The rich-text tags of the last form, in order.
QStringList markup(const QStringList &forms) {
	static const QRegularExpression Tag(QStringLiteral("</?(?:b|i|u|br)\\s*/?>"));
	QStringList found;
	for (auto it = Tag.globalMatch(forms.last()); it.hasNext();)
		found << it.next().captured();
	return found;
}

QString where(const QPair<QString, QString> &key) {
	return key.first + " / " + key.second;
}

// Lists at most 30 problems but counts them all: 45 problems give 30 lines and "… and 15 more".
QString report(const QStringList &problems) {
	QStringList shown = problems.mid(0, 30);
	if (problems.size() > shown.size()) shown << QString("… and %1 more").arg(problems.size() - shown.size());
	return QString("%1 problem(s):\n").arg(problems.size()) + shown.join('\n');
}

// Prefers the tool installed with the Qt in use over one found on the PATH. The result is empty
// when neither exists.
QString lupdateProgram() {
	const QString beside = QLibraryInfo::path(QLibraryInfo::BinariesPath) + "/lupdate";
	return QFile::exists(beside) ? beside : QStandardPaths::findExecutable("lupdate");
}
} // namespace

class TranslationCataloguesTest : public QObject {
	Q_OBJECT
private slots:
	void englishIsComplete() {
		QString error;
		const Catalogue english = read(Languages + "en.ts", error);
		QVERIFY2(error.isEmpty(), qPrintable(error));
		QVERIFY(!english.isEmpty());
		QStringList problems;
		for (auto it = english.cbegin(); it != english.cend(); ++it)
			if (!finished(*it)) problems << where(it.key());
		QVERIFY2(problems.isEmpty(), qPrintable(report(problems)));
	}

	void translationsAreComplete_data() {
		QTest::addColumn<QString>("language");
		QTest::newRow("French") << "fr";
		QTest::newRow("German") << "de";
	}
	// Walks the English entries, so an extra entry in a translation is not reported. The checks
	// form a chain, and each entry reports just the first one it fails; placeholders and markup
	// are compared only once both sides are known to have the same number of forms.
	void translationsAreComplete() {
		QFETCH(QString, language);
		QString error;
		const Catalogue english = read(Languages + "en.ts", error);
		const Catalogue translated = read(Languages + language + ".ts", error);
		QVERIFY2(error.isEmpty(), qPrintable(error));
		QStringList problems;
		for (auto it = english.cbegin(); it != english.cend(); ++it) {
			const auto found = translated.constFind(it.key());
			if (found == translated.cend()) {
				problems << "missing: " + where(it.key());
			} else if (!finished(*found)) {
				problems << "not finished: " + where(it.key());
			} else if (found->forms.size() != it->forms.size()) {
				problems << "plural forms: " + where(it.key());
			} else if (placeholders(found->forms) != placeholders(it->forms)) {
				problems << "placeholders " + placeholders(found->forms).join(' ') + " instead of " +
				                placeholders(it->forms).join(' ') + ": " + where(it.key());
			} else if (markup(found->forms) != markup(it->forms)) {
				problems << "markup: " + where(it.key());
			}
		}
		QVERIFY2(problems.isEmpty(), qPrintable(report(problems)));
	}

	// A text added to the sources without its catalogue entry, or an entry whose text has gone:
	// scripts/update-translations.sh brings the catalogues up to date.
	void catalogueFollowsTheSources() {
		const QString lupdate = lupdateProgram();
		QVERIFY2(!lupdate.isEmpty(), "lupdate is missing (qt6-l10n-tools)");
		QTemporaryDir dir;
		QVERIFY(dir.isValid());
		// lupdate rewrites the file it is given, so it works on a copy and the source tree stays
		// as it is.
		const QString copy = dir.filePath("en.ts");
		QVERIFY(QFile::copy(Languages + "en.ts", copy));
		// QFile::copy takes over the permissions of the original, so a copy from a read-only
		// source tree could not be updated without this.
		QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
		QProcess process;
		// Makes the "." in the arguments mean the src directory. The -no-obsolete option drops
		// entries whose text has gone, which is what lets the second loop below find them.
		process.setWorkingDirectory(ORVELLE_SOURCE_DIR "/src");
		process.start(lupdate, {"-silent", "-locations", "none", "-no-obsolete", "-recursive", ".", "-extensions",
		                        "cpp,h,qml,js", "-ts", copy});
		QVERIFY(process.waitForFinished(waitLimit(120000)));
		QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
		         process.readAllStandardError().constData());

		// Only the keys are compared, in both directions: a key found only in the updated copy is
		// a new text, one found only in the shipped file is a leftover.
		QString error;
		const Catalogue shipped = read(Languages + "en.ts", error);
		const Catalogue sources = read(copy, error);
		QVERIFY2(error.isEmpty(), qPrintable(error));
		QStringList problems;
		for (auto it = sources.cbegin(); it != sources.cend(); ++it)
			if (!shipped.contains(it.key())) problems << "not in the catalogue: " + where(it.key());
		for (auto it = shipped.cbegin(); it != shipped.cend(); ++it)
			if (!sources.contains(it.key())) problems << "no longer in the sources: " + where(it.key());
		QVERIFY2(problems.isEmpty(), qPrintable(report(problems)));
	}
};

ORVELLE_TEST_STARTING_PROCESSES(TranslationCataloguesTest)
#include "TranslationCataloguesTest.moc"
