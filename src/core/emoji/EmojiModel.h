// The emoji catalogue of the picker: emoji by category with their keywords and skin-tone
// variants, read once from ":/data/emoji/emoji.json". Answers the number of emoji of a category,
// the picture path of one (in a chosen tone) and the emoji whose keywords begin with a text.
#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class EmojiModel : public QObject {
	Q_OBJECT
	Q_PROPERTY(QString iconsPath READ getIconsPath WRITE setIconsPath)
	Q_PROPERTY(QString iconsType READ getIconsType WRITE setIconsType)
public:
	static constexpr const char *CataloguePath = ":/data/emoji/emoji.json";

	explicit EmojiModel(QObject *parent = nullptr);
	// Another catalogue of the same form (tests); one that cannot be read leaves the model empty.
	EmojiModel(const QString &cataloguePath, QObject *parent);

	QString getIconsPath() const;
	void setIconsPath(const QString &path);
	QString getIconsType() const;
	void setIconsType(const QString &type);

public slots:
	int count(const QString &category) const;
	// skinColor: -1 for the default emoji, 0 to 4 for the variants light to dark; an emoji without
	// variants, or a tone outside 0 to 4, gives the default picture. Empty outside the category.
	QString path(const QString &category, int index, int skinColor = -1) const;
	// Keyword by keyword in ascending order, each emoji once; case-sensitive prefix match.
	QStringList search(const QString &text, int skinColor = -1) const;
	// The text of the emoji a picture path shows: the catalogue's character for a default emoji
	// (with its variation selector, "2764" is "\u2764\uFE0F"), else the code points of the file name.
	QString text(const QString &path) const;

private:
	void load(const QString &cataloguePath);
	QString pathOf(const QJsonObject &entry, int skinColor) const;

	QString mIconsPath;
	QString mIconsType;
	QMap<QString, QJsonArray> mCategories;
	QHash<QString, QString> mChars; // default code -> character
	// Ordered by keyword text (UTF-16 code units), so the keywords of one prefix form one run.
	QMap<QString, QList<QJsonObject>> mKeywords;
};
