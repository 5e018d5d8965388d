/*
 * Exercises the file helpers of Utils on real files: free names for saving, URLs from file
 * dialogs, checksums, media types and image reading, with a few string checks at the end.
 * initTestCase() writes the shared samples into one temporary folder, and the later tests read
 * them there without changing them. A test that creates files or links of its own makes a new
 * temporary folder, so a name taken in one row cannot change the answer in the next. Tests pass
 * paths through fixture() whether or not the file exists, since missing files are cases of their
 * own.
 */
#include "TestFiles.h"
#include "TestRegistry.h"

#include "app/utils/Utils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace orvelle::test;

namespace {
// A 1×1 GIF with `frames` frames (an animation loop block when there are several).
QByteArray makeGif(int frames) {
	QByteArray gif("GIF89a");
	gif += QByteArray::fromHex("01000100800000"); // 1×1, global table of 2 colours
	gif += QByteArray::fromHex("ffffff000000");
	if (frames > 1) gif += QByteArray::fromHex("21ff0b") + "NETSCAPE2.0" + QByteArray::fromHex("0301000000");
	for (int i = 0; i < frames; ++i) {
		gif += QByteArray::fromHex("21f904000a000000");               // 10 cs delay
		gif += QByteArray::fromHex("2c0000000001000100000202440100"); // one pixel
	}
	// A semicolon is the byte that ends a GIF stream.
	return gif + ";";
}

} // namespace

class UtilsFilesTest : public QObject {
	Q_OBJECT
private:
	// Made with the test object and deleted from disk, with its contents, when that object is
	// destroyed.
	QTemporaryDir mFixtures;

	// Joins the name to the folder and does not look for the file: "missing.png", "clip.mp4" and
	// others are never written.
	QString fixture(const QString &name) const {
		return mFixtures.filePath(name);
	}

private slots:
	void initTestCase() {
		QVERIFY(mFixtures.isValid());
		writeFile(fixture("one.gif"), makeGif(1));
		writeFile(fixture("two.gif"), makeGif(2));
		QImage png(4, 3, QImage::Format_RGB32);
		// A QImage made from a size has uninitialised pixels until it is filled.
		png.fill(Qt::red);
		QVERIFY(png.save(fixture("picture.png")));
		// The explicit format takes precedence over the suffix, so this file holds PNG data under
		// a JPEG name; image() reads it back.
		QVERIFY(png.save(fixture("png-named.jpg"), "PNG"));
		writeFile(fixture("plain.txt"), "hello\n");
		writeFile(fixture("fake.png"), "not a picture\n");
		writeFile(fixture("empty"), "");
		writeFile(fixture("abc"), "abc");
	}

	void safeFilePath_data() {
		QTest::addColumn<QStringList>("existing");
		QTest::addColumn<QString>("wanted");
		QTest::addColumn<bool>("relative"); // asked by a name relative to the current folder
		QTest::addColumn<QString>("expected");
		QTest::addColumn<bool>("ok");

		// Gives "a.txt" and its numbered copies up to `last`, so taken(99) is a list of 100 names.
		const auto taken = [](int last) {
			QStringList names{"a.txt"};
			for (int n = 1; n <= last; ++n)
				names << QString("a (%1).txt").arg(n);
			return names;
		};

		QTest::newRow("free name") << QStringList{} << "a.txt" << false << "a.txt" << true;
		QTest::newRow("free name, relative: unchanged") << QStringList{} << "a.txt" << true << "a.txt" << true;
		QTest::newRow("next free number") << taken(1) << "a.txt" << false << "a (2).txt" << true;
		QTest::newRow("relative: in the absolute folder") << taken(1) << "a.txt" << true << "a (2).txt" << true;
		QTest::newRow("number before the first dot")
		    << QStringList{"archive.tar.gz"} << "archive.tar.gz" << false << "archive (1).tar.gz" << true;
		// The number goes on from the plain name: the first free one is taken, and no second
		// number is added to "report (1)".
		QTest::newRow("report, then report (2)") << QStringList{"report.tar.gz", "report (1).tar.gz"} << "report.tar.gz"
		                                         << false << "report (2).tar.gz" << true;
		QTest::newRow("no dot keeps the pattern's dot")
		    << QStringList{"notes"} << "notes" << false << "notes (1)." << true;
		// Guards against "%" sequences in a name being taken for placeholders.
		QTest::newRow("percent in name") << QStringList{"50%2.txt"} << "50%2.txt" << false << "50%2 (1).txt" << true;
		QTest::newRow("1 to 98 taken, the 99th free") << taken(98) << "a.txt" << false << "a (99).txt" << true;
		// A numbered name stays within the file system's 255 bytes, its number kept: the suffix kept
		// whole made 259 bytes of a name of 255 with many dots, and the shorter base kept half an
		// accented letter.
		const QString dots = QString(".b").repeated(127);
		// The name is 1 + 127 × 2 = 255 bytes, with no room for " (1)". Two ".b" parts are dropped
		// from the end, which gives 5 + 125 × 2 = 255 again.
		QTest::newRow("many dots") << QStringList{"a" + dots} << "a" + dots << false
		                           << "a (1)" + QString(".b").repeated(125) << true;
		// One character of three bytes in UTF-8. The limit is in bytes, so a count of characters
		// would not do.
		const QString han = QString::fromUtf8("\xe5\xa0\xb1");
		// The name has 2 + 84 × 3 = 254 bytes. With " (1)" it would be 258, so one whole character
		// goes and 6 + 83 × 3 = 255 remain.
		QTest::newRow("long non-Latin suffix") << QStringList{"a." + han.repeated(84)} << "a." + han.repeated(84)
		                                       << false << "a (1)." + han.repeated(83) << true;
		// 82 characters of three bytes, then an "e" with a separate combining accent of two bytes:
		// 249 bytes, or 253 with ".txt". The number brings it to 257. Dropping the accent alone
		// would fit in 255 but change the letter, so the "e" goes with it and 254 bytes remain.
		const QString accented = han.repeated(82) + QString::fromUtf8("e\xcc\x81");
		QTest::newRow("accent at the cut")
		    << QStringList{accented + ".txt"} << accented + ".txt" << false << han.repeated(82) + " (1).txt" << true;
		// The numbers stop at 99. After that the result is an empty path and the flag is false.
		QTest::newRow("all 99 taken") << taken(99) << "a.txt" << false << QString() << false;
	}

	void safeFilePath() {
		QFETCH(QStringList, existing);
		QFETCH(QString, wanted);
		QFETCH(bool, relative);
		QFETCH(QString, expected);
		QFETCH(bool, ok);
		// A new folder for each row, because getSafeFilePath() keeps the names it has given from
		// being given again.
		QTemporaryDir dir;
		for (const QString &name : existing)
			writeFile(dir.filePath(name), "x");
		const QString current = QDir::currentPath();
		// Lets the bare name be looked up in the row's folder. The current folder belongs to the
		// whole process, so it is put back below.
		if (relative) QVERIFY(QDir::setCurrent(dir.path()));
		const QString asked = relative ? wanted : dir.filePath(wanted);

		// What a "Save as" proposes follows the rule and keeps nothing for itself: asked twice, the
		// same path; with all 99 taken, the path itself (the save then asks before replacing).
		const QString proposed = Utils::proposedSavePath(asked);
		QCOMPARE(Utils::proposedSavePath(asked), proposed);

		// Starts as the opposite of the expected value, so a call that did not write the flag
		// would fail the check.
		bool success = !ok;
		const QString result = Utils::getSafeFilePath(asked, &success);
		// Asked again before anything is written there, as two downloads of one name at once are:
		// another path, never the one just given (both downloads wrote to one file).
		const QString again = Utils::getSafeFilePath(asked);
		// Done ahead of the comparisons below, since a failing QCOMPARE returns from the function
		// at once and would leave the process in a folder about to be deleted.
		QDir::setCurrent(current);
		// A free name comes back just as it was asked for, relative or not. A numbered one comes
		// back as an absolute path in the folder, even for a relative question.
		const QString answer = existing.isEmpty() ? asked : dir.filePath(expected);
		QCOMPARE(result, expected.isEmpty() ? QString() : answer);
		QVERIFY2(QFileInfo(result).fileName().toUtf8().size() <= 255, qPrintable(result));
		QCOMPARE(success, ok);
		// Left out when no name was found, as both results would then be empty and equal.
		if (!result.isEmpty()) QVERIFY2(again != result, qPrintable(again));
		QCOMPARE(proposed, expected.isEmpty() ? asked : answer);
	}

	// A link that points nowhere is no free name: a write would go through it, out of the folder.
	void aLinkThatPointsNowhereIsTaken() {
		QTemporaryDir dir;
		// The first argument is the target, the second the link. The folder "elsewhere" is not
		// created, so the link leads nowhere and an ordinary existence check, which follows links,
		// would report the name as free.
		QVERIFY(QFile::link(dir.filePath("elsewhere/x.txt"), dir.filePath("a.txt")));
		QCOMPARE(Utils::getSafeFilePath(dir.filePath("a.txt")), dir.filePath("a (1).txt"));
	}

	void saveWouldReplace() {
		QTemporaryDir dir;
		writeFile(dir.filePath("a.txt"), "x");
		QVERIFY(QDir(dir.path()).mkdir("folder"));
		QVERIFY(QFile::link(dir.filePath("elsewhere/x.txt"), dir.filePath("link.txt")));
		QVERIFY(Utils::saveWouldReplace(QUrl::fromLocalFile(dir.filePath("a.txt"))));
		// A folder of that name is in the way as much as a file is.
		QVERIFY(Utils::saveWouldReplace(QUrl::fromLocalFile(dir.filePath("folder"))));
		QVERIFY(Utils::saveWouldReplace(QUrl::fromLocalFile(dir.filePath("link.txt"))));
		QVERIFY(!Utils::saveWouldReplace(QUrl::fromLocalFile(dir.filePath("b.txt"))));
		// A web address names no local file, so there is nothing to replace.
		QVERIFY(!Utils::saveWouldReplace(QUrl("https://example.org/a.txt")));
		// A platform file dialog asks about a file, never about a link that points nowhere: the
		// save is told so and keeps that link.
		QVERIFY(Utils::fileDialogAskedToReplace(QUrl::fromLocalFile(dir.filePath("a.txt"))));
		QVERIFY(!Utils::fileDialogAskedToReplace(QUrl::fromLocalFile(dir.filePath("link.txt"))));
		QVERIFY(!Utils::fileDialogAskedToReplace(QUrl::fromLocalFile(dir.filePath("b.txt"))));
	}

	// Qt's own file dialog gives a name typed in its field as a bare path, which no save took for
	// a local file.
	void localFileUrl_data() {
		QTest::addColumn<QUrl>("chosen");
		QTest::addColumn<QUrl>("expected");
		QTest::newRow("typed name") << QUrl("/home/u/Downloads/a.png")
		                            << QUrl::fromLocalFile("/home/u/Downloads/a.png");
		// Read as a URL, the text breaks at "#": the path ends with "a " and the rest, "2?x.png",
		// becomes the fragment. The conversion has to put the pieces together again to get the
		// name that was typed.
		QTest::newRow("\"#\" and \"?\" in the name")
		    << QUrl("/home/u/a #2?x.png") << QUrl::fromLocalFile("/home/u/a #2?x.png");
		// The folder and the typed name meet in a double slash; the result has a single one and
		// stays below the folder.
		QTest::newRow("absolute name typed in a folder")
		    << QUrl("/home/u//tmp/y.png") << QUrl::fromLocalFile("/home/u/tmp/y.png");
		QTest::newRow("file URL") << QUrl::fromLocalFile("/home/u/a b.png") << QUrl::fromLocalFile("/home/u/a b.png");
		// A path that does not start at the root is left as it is, and so is a URL that already
		// has a scheme.
		QTest::newRow("relative") << QUrl("a.png") << QUrl("a.png");
		QTest::newRow("web") << QUrl("https://example.org/a.png") << QUrl("https://example.org/a.png");
	}
	void localFileUrl() {
		QFETCH(QUrl, chosen);
		QFETCH(QUrl, expected);
		QCOMPARE(Utils::localFileUrl(chosen), expected);
	}

	void savedFilename() {
		// The clock is not pinned here, so the time is checked by its shape alone. Date,
		// underscore and time take 10 + 1 + 8 = 19 characters, which is why the checks below look
		// at the name from position 19.
		const QRegularExpression stamp("^\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d_");
		const QString empty = Utils::generateSavedFilename("john_doe-2", "");
		QVERIFY2(stamp.match(empty).hasMatch(), qPrintable(empty));
		// Underscores and hyphens are removed from the parts, so an underscore in the result is a
		// separator. An empty second part still leaves its separator at the end.
		QCOMPARE(empty.mid(19), QString("_johndoe2_"));
		const QString unfit = Utils::generateSavedFilename("a<b>c:d\"e/f\\g?h*i+j|k", "x--y");
		QCOMPARE(unfit.mid(19), QString("_abcdefghijk_xy"));
	}

	void checksum_data() {
		QTest::addColumn<QString>("path");
		QTest::addColumn<QString>("expected");
		// An empty file has a checksum like any other; an empty result means that the path could
		// not be read as a file.
		QTest::newRow("empty file") << fixture("empty")
		                            << "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
		QTest::newRow("abc") << fixture("abc") << "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
		QTest::newRow("missing file") << fixture("missing") << QString();
		QTest::newRow("folder") << mFixtures.path() << QString();
	}

	void checksum() {
		QFETCH(QString, path);
		QFETCH(QString, expected);
		QCOMPARE(Utils::getFileChecksum(path), expected);
	}

	// The content decides for a file that exists and the name for one that does not. "fake.png"
	// holds text and is no image, while "missing.png" passes as one; the video, PDF and
	// OpenDocument rows also name files that are not there.
	void mediaTypes_data() {
		QTest::addColumn<QString>("path");
		QTest::addColumn<bool>("image");
		QTest::addColumn<bool>("animated");
		QTest::addColumn<bool>("video");
		QTest::addColumn<bool>("pdf");
		QTest::addColumn<bool>("text");
		QTest::addColumn<bool>("thumbnail");

		QTest::newRow("1-frame gif") << fixture("one.gif") << true << false << false << false << false << true;
		// The same format as the row above, told apart by the number of frames: a path is a still
		// image or an animated one, not both, and either can have a thumbnail.
		QTest::newRow("2-frame gif") << fixture("two.gif") << false << true << false << false << false << true;
		QTest::newRow("png") << fixture("picture.png") << true << false << false << false << false << true;
		QTest::newRow("text named png") << fixture("fake.png") << false << false << false << false << false << false;
		QTest::newRow("missing png, judged by name")
		    << fixture("missing.png") << true << false << false << false << false << true;
		QTest::newRow("plain text") << fixture("plain.txt") << false << false << false << false << true << false;
		QTest::newRow("opendocument text")
		    << fixture("letter.odt") << false << false << false << false << true << false;
		QTest::newRow("video") << fixture("clip.mp4") << false << false << true << false << false << true;
		// A PDF is recognised as such but has no thumbnail.
		QTest::newRow("pdf") << fixture("paper.pdf") << false << false << false << true << false << false;
		QTest::newRow("empty path") << QString() << false << false << false << false << false << false;
	}

	void mediaTypes() {
		QFETCH(QString, path);
		QFETCH(bool, image);
		QFETCH(bool, animated);
		QFETCH(bool, video);
		QFETCH(bool, pdf);
		QFETCH(bool, text);
		QFETCH(bool, thumbnail);
		QCOMPARE(Utils::isImage(path), image);
		QCOMPARE(Utils::isAnimatedImage(path), animated);
		QCOMPARE(Utils::isVideo(path), video);
		QCOMPARE(Utils::isPdf(path), pdf);
		QCOMPARE(Utils::isText(path), text);
		QCOMPARE(Utils::canHaveThumbnail(path), thumbnail);
	}

	void fileExists() {
		QVERIFY(Utils::fileExists(fixture("abc")));
		// A folder counts as existing too, unlike in the checksum rows, where it gives nothing.
		QVERIFY(Utils::fileExists(mFixtures.path()));
		QVERIFY(!Utils::fileExists(fixture("missing")));
		QVERIFY(!Utils::fileExists(QString()));
	}

	void image() {
		QCOMPARE(Utils::getImage(fixture("picture.png")).size(), QSize(4, 3));
		// The name says JPEG, the content is PNG: the reader falls back to the content.
		QCOMPARE(Utils::getImage(fixture("png-named.jpg")).size(), QSize(4, 3));
		// Content that is no picture and a missing file both end in a null image.
		QVERIFY(Utils::getImage(fixture("plain.txt")).isNull());
		QVERIFY(Utils::getImage(fixture("missing.png")).isNull());
	}

	void filename() {
		// The percent sequence is decoded, so the name has a real space.
		QCOMPARE(Utils::getFilename(QUrl("qrc:/emoji/1f600%20smile.svg")), QString("1f600 smile.svg"));
		// A path that ends with a slash has no file name.
		QCOMPARE(Utils::getFilename(QUrl("https://host/folder/")), QString());
	}

	void integer_data() {
		QTest::addColumn<QString>("text");
		QTest::addColumn<bool>("expected");
		QTest::newRow("empty") << "" << false;
		QTest::newRow("letter") << "12a" << false;
		QTest::newRow("leading zeros") << "0042" << true;
		QTest::newRow("space") << " 12" << false;
		// In a regular expression "$" also matches just before a final line feed, so a pattern
		// built with it would let this text through.
		QTest::newRow("trailing newline") << "12\n" << false;
		// Only digits are accepted, so a negative number is refused as well.
		QTest::newRow("sign") << "-1" << false;
	}

	void integer() {
		QFETCH(QString, text);
		QFETCH(bool, expected);
		QCOMPARE(Utils::isInteger(text), expected);
	}

	void matchFormat() {
		// The pattern is invalid, its group is not closed. Such a pattern matches nothing, not
		// even a text that looks the same.
		QVERIFY(!Utils::stringMatchFormat("(", QRegularExpression("(")));
		QVERIFY(!Utils::stringMatchFormat("", QRegularExpression("[")));
		// A match anywhere in the text is enough; the next check shows that an anchor in the
		// pattern is still respected.
		QVERIFY(Utils::stringMatchFormat("abbc", QRegularExpression("b+")));
		QVERIFY(!Utils::stringMatchFormat("abbc", QRegularExpression("^b")));
	}
};

ORVELLE_TEST(UtilsFilesTest)
#include "UtilsFilesTest.moc"
