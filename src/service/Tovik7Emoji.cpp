/*
 * Loads the emoji catalogue from a JSON file and answers from memory: the constructor copies the
 * lookup object into a hash, image() turns an exact written form into a picture address, and
 * search() and richText() both get their pictures through it. A file that cannot be opened or
 * holds no JSON object leaves the catalogue empty, so searches find nothing and texts come out
 * merely escaped.
 */
#include "Tovik7Emoji.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

Tovik7Emoji::Catalogue::Catalogue(const QString &path) {
	QFile file(path);
	if (!file.open(QIODevice::ReadOnly)) return;
	const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
	if (!document.isObject()) return;
	mData = document.object();
	const QJsonObject lookup = mData.value("lookup").toObject();
	for (auto it = lookup.constBegin(); it != lookup.constEnd(); ++it) {
		mLookup.insert(it.key(), it.value().toString());
		// Counted in UTF-16 units, as richText() cuts its candidates; a longer form in the lookup
		// widens that window by itself.
		mLongest = qMax(mLongest, it.key().size());
	}
}

const Tovik7Emoji::Catalogue &Tovik7Emoji::shared() {
	// A function-local static: built once, thread-safe.
	static const Catalogue catalogue(QStringLiteral(":/data/tovik7-emoji/catalog.json"));
	return catalogue;
}

QString Tovik7Emoji::Catalogue::image(const QString &emoji) const {
	const QString code = mLookup.value(emoji);
	return code.isEmpty() ? QString()
	                      : QStringLiteral("qrc:/data/tovik7-emoji/images/") + code + QStringLiteral(".png");
}

QVariantList Tovik7Emoji::Catalogue::search(const QString &query, const QString &category, int tone) const {
	const QString wanted = query.trimmed().toLower();
	QVariantList result;
	for (const QJsonValue &value : mData.value("entries").toArray()) {
		const QJsonObject entry = value.toObject();
		if (!category.isEmpty() && entry.value("category").toString() != category) continue;
		const QString emoji = entry.value("emoji").toString();
		if (!wanted.isEmpty() && !entry.value("name").toString().contains(wanted, Qt::CaseInsensitive) &&
		    !emoji.contains(wanted))
			continue;
		const int entryTone = entry.value("tone").toInt();
		// Tone 3 keeps entries of tone 0 and 3 and drops 1, 2, 4 and 5; tone 0 filters nothing.
		if (tone >= 1 && entryTone != 0 && entryTone != tone) continue;
		QVariantMap element = entry.toVariantMap();
		element.insert("source", image(emoji));
		result << element;
	}
	return result;
}

QString Tovik7Emoji::Catalogue::richText(const QString &text, int size) const {
	const QString dimension = QString::number(size);
	QString html;
	for (qsizetype at = 0; at < text.size();) {
		// Longest candidate first: a toned thumb of 4 units is tried before the plain thumb of 2
		// units it begins with, so the tone is not left behind as a stray character.
		qsizetype length = qMin(mLongest, text.size() - at);
		QString source;
		for (; length > 0; --length) {
			source = image(text.mid(at, length));
			if (!source.isEmpty()) break;
		}
		if (length > 0) {
			html += QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%2\" alt=\"%3\" />")
			            .arg(source, dimension, text.mid(at, length).toHtmlEscaped());
			at += length;
			continue;
		}
		// No known form starts here, so one UTF-16 unit is copied; both halves of an unknown
		// surrogate pair follow each other and join again in the result.
		const QChar c = text.at(at++);
		html += c == '\n' ? QStringLiteral("<br/>") : QString(c).toHtmlEscaped();
	}
	return html;
}
