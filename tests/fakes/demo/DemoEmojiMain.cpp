// The emoji of the service pages for the program's test build (the demo, the user's day), whose
// own catalogue is made from the network by the "emoji-resource" target and is missing from a
// plain build: the few dozen most used, in the catalogue's form, their pictures drawn from the
// system's colour emoji font at the size of the catalogue's own (136 × 128).
//
//   orvelle_demo_emoji <folder> <count>   writes <folder>/catalog.json and <folder>/images/<code>.png;
//                                         fails unless it has count emoji (the build lists the files)
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <cstdio>

namespace {
struct Emoji {
	const char *text;
	const char *name;
	const char *category;
};

const Emoji Table[] = {
    {"👍", "thumbs up", "People & Body"},
    {"❤️", "red heart", "Smileys & Emotion"},
    {"😂", "face with tears of joy", "Smileys & Emotion"},
    {"😊", "smiling face with smiling eyes", "Smileys & Emotion"},
    {"😮", "face with open mouth", "Smileys & Emotion"},
    {"😢", "crying face", "Smileys & Emotion"},
    {"🙏", "folded hands", "People & Body"},
    {"👏", "clapping hands", "People & Body"},
    {"🙌", "raising hands", "People & Body"},
    {"👌", "OK hand", "People & Body"},
    {"👎", "thumbs down", "People & Body"},
    {"👀", "eyes", "People & Body"},
    {"🎉", "party popper", "Activities"},
    {"🔥", "fire", "Travel & Places"},
    {"🚀", "rocket", "Travel & Places"},
    {"☕", "hot beverage", "Food & Drink"},
    {"🍕", "pizza", "Food & Drink"},
    {"🐶", "dog face", "Animals & Nature"},
    {"🌟", "glowing star", "Travel & Places"},
    {"✅", "check mark button", "Symbols"},
    {"💯", "hundred points", "Smileys & Emotion"},
    {"❓", "red question mark", "Symbols"},
    {"📞", "telephone receiver", "Objects"},
    {"📅", "calendar", "Objects"},
    {"😍", "smiling face with heart-eyes", "Smileys & Emotion"},
    {"🎂", "birthday cake", "Food & Drink"},
    {"🥐", "croissant", "Food & Drink"},
};
constexpr int Width = 136;
constexpr int Height = 128;
// The font's bitmaps are 136 × 128 at this size.
constexpr int PixelSize = 109;

QImage picture(const QString &emoji) {
	QImage image(Width, Height, QImage::Format_ARGB32_Premultiplied);
	image.fill(Qt::transparent);
	QPainter painter(&image);
	QFont font(QStringLiteral("Noto Color Emoji"));
	font.setPixelSize(PixelSize);
	painter.setFont(font);
	painter.drawText(image.rect(), Qt::AlignCenter, emoji);
	return image;
}
} // namespace

int main(int argc, char *argv[]) {
	QGuiApplication app(argc, argv);
	const QStringList arguments = app.arguments();
	if (arguments.size() != 3 || arguments.at(2).toInt() != int(std::size(Table))) {
		std::fprintf(stderr, "usage: orvelle_demo_emoji <folder> %d\n", int(std::size(Table)));
		return 2;
	}
	if (!QFontDatabase::families().contains(QStringLiteral("Noto Color Emoji"))) {
		std::fprintf(stderr, "The font Noto Color Emoji is missing (Debian: fonts-noto-color-emoji).\n");
		return 1;
	}
	const QDir folder(arguments.at(1));
	if (!folder.mkpath("images")) return 1;
	QJsonArray entries;
	QJsonObject lookup;
	int index = 0;
	for (const Emoji &emoji : Table) {
		const QString text = QString::fromUtf8(emoji.text);
		const QString code = QString::number(++index, 16).rightJustified(2, '0');
		if (!picture(text).save(folder.filePath("images/" + code + ".png"))) return 1;
		entries << QJsonObject{{"emoji", text},
		                       {"name", QString::fromUtf8(emoji.name)},
		                       {"category", QString::fromUtf8(emoji.category)},
		                       {"image", code},
		                       {"tone", 0},
		                       {"base", text}};
		// Also written without its variation selector.
		lookup.insert(text, code);
		lookup.insert(QString(text).remove(QChar(0xFE0F)), code);
	}
	QFile catalogue(folder.filePath("catalog.json"));
	if (!catalogue.open(QIODevice::WriteOnly)) return 1;
	catalogue.write(QJsonDocument(QJsonObject{{"entries", entries}, {"lookup", lookup}}).toJson());
	return 0;
}
