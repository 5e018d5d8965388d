// The emoji set of the service pages: the catalogue of every emoji with its name, category, skin
// tone and picture, the picture of any written form, the picker's search and message texts as
// rich text with the emoji drawn as pictures. The shipped catalogue is read once per process
// from ":/data/tovik7-emoji/catalog.json" (a separate binary resource); without it every function
// works on an empty catalogue.
#pragma once

#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QVariantList>

class Tovik7Emoji {
public:
	// One catalogue file: {"entries": [...], "lookup": {written form: picture code}}.
	class Catalogue {
	public:
		explicit Catalogue(const QString &path);
		const QJsonObject &data() const {
			return mData;
		}
		const QHash<QString, QString> &lookup() const {
			return mLookup;
		}
		// "qrc:/data/tovik7-emoji/images/<code>.png" of the exact text, or empty.
		QString image(const QString &emoji) const;
		// Entries in catalogue order, each with "source": the name or the emoji contains the query;
		// the category matches exactly; a tone of 1 to 5 keeps untoned entries and that tone.
		QVariantList search(const QString &query, const QString &category, int tone) const;
		// HTML fragment: the longest known emoji at each place becomes an image of size pixels,
		// everything else is escaped, a line feed becomes "<br/>".
		QString richText(const QString &text, int size) const;

	private:
		QJsonObject mData;
		QHash<QString, QString> mLookup;
		qsizetype mLongest = 0;
	};

	static const Catalogue &shared();
	static const QJsonObject &data() {
		return shared().data();
	}
	static const QHash<QString, QString> &lookup() {
		return shared().lookup();
	}
	static QString image(const QString &emoji) {
		return shared().image(emoji);
	}
	static QVariantList search(const QString &query, const QString &category, int tone) {
		return shared().search(query, category, tone);
	}
	static QString richText(const QString &text, int size) {
		return shared().richText(text, size);
	}
};
