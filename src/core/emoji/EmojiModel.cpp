/*
 * Turns the JSON catalogue into three lookups filled in one pass: entries by category, character
 * by code, and entries by keyword. Everything after loading only reads them. Picture paths are
 * built on request from the icon path and type, so a change of either shows in the next answer.
 */
#include "EmojiModel.h"

#include <QFile>
#include <QJsonDocument>

EmojiModel::EmojiModel(QObject *parent) : EmojiModel(QString::fromLatin1(CataloguePath), parent) {
}

EmojiModel::EmojiModel(const QString &cataloguePath, QObject *parent) : QObject(parent) {
	load(cataloguePath);
}

void EmojiModel::load(const QString &cataloguePath) {
	QFile file(cataloguePath);
	if (!file.open(QIODevice::ReadOnly)) return;
	const QJsonObject catalogue = QJsonDocument::fromJson(file.readAll()).object();
	for (auto category = catalogue.begin(); category != catalogue.end(); ++category) {
		const QJsonArray entries = category.value().toArray();
		mCategories.insert(category.key(), entries);
		for (const auto &value : entries) {
			const QJsonObject entry = value.toObject();
			// Inserting replaces, so of two entries with the same code the later character stays.
			mChars.insert(entry.value("code").toString(), entry.value("char").toString());
			for (const auto &keyword : entry.value("keywords").toArray())
				mKeywords[keyword.toString()].append(entry);
		}
	}
}

QString EmojiModel::getIconsPath() const {
	return mIconsPath;
}

void EmojiModel::setIconsPath(const QString &path) {
	mIconsPath = path;
}

QString EmojiModel::getIconsType() const {
	return mIconsType;
}

void EmojiModel::setIconsType(const QString &type) {
	mIconsType = type;
}

int EmojiModel::count(const QString &category) const {
	return int(mCategories.value(category).size());
}

QString EmojiModel::pathOf(const QJsonObject &entry, int skinColor) const {
	const QJsonArray types = entry.value("types").toArray();
	const QString code =
	    skinColor >= 0 && skinColor < types.size() ? types.at(skinColor).toString() : entry.value("code").toString();
	// Plain concatenation: the path must bring its closing slash and the type its dot.
	return mIconsPath + code + mIconsType;
}

QString EmojiModel::path(const QString &category, int index, int skinColor) const {
	const QJsonArray entries = mCategories.value(category);
	if (index < 0 || index >= entries.size()) return QString();
	return pathOf(entries.at(index).toObject(), skinColor);
}

QStringList EmojiModel::search(const QString &text, int skinColor) const {
	QStringList paths;
	// Starts at the first keyword not below the text and stops at the first without the prefix. An
	// empty text matches every keyword.
	for (auto keyword = mKeywords.lowerBound(text); keyword != mKeywords.end() && keyword.key().startsWith(text);
	     ++keyword) {
		for (const auto &entry : keyword.value()) {
			// Duplicates are recognised by finished path, since one emoji can sit under several
			// matching keywords.
			const QString path = pathOf(entry, skinColor);
			if (!paths.contains(path)) paths.append(path);
		}
	}
	return paths;
}

QString EmojiModel::text(const QString &path) const {
	const QString name = path.section('/', -1);
	// "x/1f44d_1f3fd.png" gives "1f44d-1f3fd"; if that is no default code, the loop below joins
	// U+1F44D and U+1F3FD.
	const QString code = name.section('.', 0, 0).replace('_', '-');
	const QString known = mChars.value(code);
	if (!known.isEmpty()) return known;
	QString result;
	for (const QString &part : code.split('-', Qt::SkipEmptyParts)) {
		bool ok = false;
		const uint point = part.toUInt(&ok, 16);
		// One part that is not hexadecimal, or lies above the last Unicode code point, voids the
		// whole text.
		if (!ok || point > 0x10FFFF) return QString();
		const char32_t codePoint = point;
		result += QString::fromUcs4(&codePoint, 1);
	}
	return result;
}
