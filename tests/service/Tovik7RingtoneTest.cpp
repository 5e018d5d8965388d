/*
 * Checks which ringtones are offered, which one is marked as current, and how a chosen file is
 * taken into a store. Qt Test calls init() before each row, so package, store and chosen files
 * start out in a new temporary folder. write() and writeCatalog() lay out the files, and shown()
 * turns the returned maps into short texts in which "*" marks the selected entry. Both halves
 * depend on SHA-256: the presets recognise a stored copy by it, and the import names its folder
 * after it.
 */
#include "TestRegistry.h"

#include "tool/Tovik7Ringtone.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The header takes 12 bytes, so size must be at least 12, and wave(12) is the header alone. Equal
// sizes give equal bytes and thus equal hashes, while another size is enough to get a different
// ringtone.
QByteArray wave(int size = 64) {
	QByteArray bytes = QByteArray("RIFF") + QByteArray(4, '\0') + QByteArray("WAVE");
	bytes.append(QByteArray(size - bytes.size(), 'x'));
	return bytes;
}
// With 4 + 60 bytes this is as long as wave() by default, so the two differ in content and not in
// size.
QByteArray matroska() {
	return QByteArray::fromHex("1a45dfa3") + QByteArray(60, 'y');
}
// The digest is in lower-case hex. The import compares its folder name with this form, while one
// catalogue entry below carries it in upper case.
QString sha(const QByteArray &bytes) {
	return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}
} // namespace

class Tovik7RingtoneTest : public QObject {
	Q_OBJECT
	std::unique_ptr<QTemporaryDir> mDir;

	QString write(const QString &name, const QByteArray &bytes) {
		const QString path = mDir->filePath(name);
		// QFile does not create missing folders, so the parents come first. Writing to an existing
		// name replaces its contents.
		QDir().mkpath(QFileInfo(path).absolutePath());
		QFile file(path);
		if (file.open(QIODevice::WriteOnly)) file.write(bytes);
		return path;
	}
	// The "path" in an entry is relative to the package folder, not to the folder of the
	// catalogue.
	void writeCatalog(const QJsonArray &entries) {
		write("package/tovik7/ringtones/catalog.json", QJsonDocument(entries).toJson());
	}
	QString package() const {
		return mDir->filePath("package");
	}
	static QStringList shown(const QVariantList &presets) {
		QStringList result;
		for (const auto &entry : presets)
			result << entry.toMap().value("name").toString() + (entry.toMap().value("selected").toBool() ? "*" : "");
		return result;
	}

private slots:
	void init() {
		mDir = std::make_unique<QTemporaryDir>();
	}

	void presetsWithoutCatalog() {
		QCOMPARE(Tovik7Ringtone::presets(package(), ""), QVariantList());
		// The current ringtone need not exist to be listed: it appears under its file name, marked
		// as custom and selected.
		const QVariantList custom = Tovik7Ringtone::presets(package(), "/somewhere/bell.wav");
		QCOMPARE(shown(custom), QStringList{"bell.wav (custom)*"});
		QCOMPARE(custom.first().toMap().value("source").toUrl(), QUrl::fromLocalFile("/somewhere/bell.wav"));
	}

	void presetsSelection_data() {
		QTest::addColumn<QString>("current"); // "" none; "a", "b": a catalogue file; "copy": stored copy of "a"
		QTest::addColumn<QStringList>("expected");
		QTest::newRow("by path") << "b" << QStringList{"Alpha", "Twin", "Beta*"};
		// The copy lies outside the package, so no path matches, and its hash equals that of both
		// Alpha and Twin. One entry alone may be selected, and the earlier one gets the mark.
		QTest::newRow("by content: the first of two") << "copy" << QStringList{"Alpha*", "Twin", "Beta"};
		QTest::newRow("none") << "" << QStringList{"Alpha", "Twin", "Beta"};
		QTest::newRow("matching nothing") << "other" << QStringList{"other.wav (custom)*", "Alpha", "Twin", "Beta"};
	}
	void presetsSelection() {
		QFETCH(QString, current);
		QFETCH(QStringList, expected);
		write("package/rings/a.wav", wave());
		write("package/rings/twin.wav", wave());
		write("package/rings/b.wav", wave(80));
		// Five entries go in and three come out: the one whose file is missing and the one with an
		// empty name are left out in every row. Beta's hash is in upper case, which must not keep
		// it off the list.
		writeCatalog({QJsonObject{{"path", "rings/a.wav"}, {"name", "Alpha"}, {"sha256", sha(wave())}},
		              QJsonObject{{"path", "rings/twin.wav"}, {"name", "Twin"}, {"sha256", sha(wave())}},
		              QJsonObject{{"path", "rings/missing.wav"}, {"name", "Missing"}},
		              QJsonObject{{"path", "rings/a.wav"}, {"name", ""}},
		              QJsonObject{{"path", "rings/b.wav"}, {"name", "Beta"}, {"sha256", sha(wave(80)).toUpper()}}});
		// The path stays empty for the row without a current ringtone. The "other" file has 100
		// bytes, a content that no entry has.
		QString path;
		if (current == "a" || current == "b")
			path = mDir->filePath("package/rings/" + current + ".wav");
		else if (current == "copy")
			path = write("store/x/a.wav", wave());
		else if (current == "other")
			path = write("other.wav", wave(100));
		QCOMPARE(shown(Tovik7Ringtone::presets(package(), path)), expected);
	}

	// The current ringtone is hashed only up to the size limit: a larger stored copy of a shipped
	// ringtone is no longer recognised by its content and shows as the custom entry.
	void presetsHashUpToTheLimit_data() {
		// The values are cast to int in the rows because QTest requires the type streamed in to be
		// the column's own.
		QTest::addColumn<int>("size");
		QTest::addColumn<QStringList>("expected");
		QTest::newRow("at the limit") << int(Tovik7Ringtone::MaxSize) << QStringList{"Long*"};
		QTest::newRow("one byte more") << int(Tovik7Ringtone::MaxSize + 1) << QStringList{"long.wav (custom)*", "Long"};
	}
	void presetsHashUpToTheLimit() {
		QFETCH(int, size);
		QFETCH(QStringList, expected);
		// Sparse files of a WAVE header and zeros: large without writing them out.
		const QByteArray header = wave(12);
		const auto sparse = [&](const QString &name) {
			const QString path = write(name, header);
			QFile file(path);
			// resize() fills the file with zeros up to the wanted size. QVERIFY cannot be used
			// here, since it returns without a value and this lambda returns a path.
			if (!file.resize(size)) qFatal("cannot size %s", qPrintable(name));
			return path;
		};
		const QString shipped = sparse("package/rings/long.wav");
		// The hash is taken over the same bytes the sparse file reads back as: 12 of header and
		// size - 12 zeros. Were they to differ, the row at the limit would fail for the wrong
		// reason.
		writeCatalog({QJsonObject{
		    {"path", "rings/long.wav"}, {"name", "Long"}, {"sha256", sha(header + QByteArray(size - 12, '\0'))}}});
		const QString copy = sparse("store/x/long.wav");
		QCOMPARE(shown(Tovik7Ringtone::presets(package(), copy)), expected);
		// By its path it is still the shipped one, whatever its size.
		QCOMPARE(shown(Tovik7Ringtone::presets(package(), shipped)), QStringList{"Long*"});
	}

	// Name and content both count: the suffix is matched in either case, and the first bytes have
	// to belong to the format it names. MaxSize itself is still accepted, and the first refused
	// size is one byte more.
	void importChecks_data() {
		QTest::addColumn<QString>("name");
		QTest::addColumn<QByteArray>("bytes");
		QTest::addColumn<QString>("error");
		const QString size = "Choose a nonempty audio file smaller than 20 MB.";
		const QString invalid = "This is not a valid WAV or MKV file. Choose another audio file.";
		QTest::newRow("wave") << "bell.wav" << wave() << "";
		QTest::newRow("upper-case suffix") << "bell.MKV" << matroska() << "";
		QTest::newRow("largest") << "big.wav" << wave(Tovik7Ringtone::MaxSize) << "";
		QTest::newRow("one byte more") << "big.wav" << wave(Tovik7Ringtone::MaxSize + 1) << size;
		QTest::newRow("empty") << "empty.wav" << QByteArray() << size;
		QTest::newRow("other suffix") << "bell.wave" << wave() << "Choose a WAV or MKV audio file.";
		QTest::newRow("matroska named wav") << "bell.wav" << matroska() << invalid;
		QTest::newRow("wave named mkv") << "bell.mkv" << wave() << invalid;
	}
	void importChecks() {
		QFETCH(QString, name);
		QFETCH(QByteArray, bytes);
		QFETCH(QString, error);
		const QString source = write("chosen/" + name, bytes);
		const auto result = Tovik7Ringtone::importFile(QUrl::fromLocalFile(source), mDir->filePath("store"));
		QCOMPARE(result.error, error);
		// A result has either a path or an error, never both and never neither.
		QCOMPARE(result.path.isEmpty(), !error.isEmpty());
		if (!error.isEmpty()) return;
		// The file is stored as store/<hash>/<name>, with the name kept as chosen, "bell.MKV"
		// included. The store folder does not exist before the call, so the import has to create
		// it.
		QCOMPARE(result.path, QDir(mDir->filePath("store")).filePath(sha(bytes) + "/" + name));
		QFile stored(result.path);
		QVERIFY(stored.open(QIODevice::ReadOnly));
		QCOMPARE(stored.readAll(), bytes);
	}

	void importRefusesWhatIsNotALocalFile() {
		const QString store = mDir->filePath("store");
		QCOMPARE(Tovik7Ringtone::importFile(QUrl("https://example.org/bell.wav"), store).error,
		         "Choose an audio file from your computer.");
		// This URL is local but names no file, which is told apart from an address on the web by
		// its own sentence.
		QCOMPARE(Tovik7Ringtone::importFile(QUrl::fromLocalFile(mDir->filePath("none.wav")), store).error,
		         "This file is unavailable. Choose it again.");
	}

	void importingAgainKeepsOneCopy() {
		const QString store = mDir->filePath("store");
		const auto first = Tovik7Ringtone::importFile(QUrl::fromLocalFile(write("a/bell.wav", wave())), store);
		const QDateTime written = QFileInfo(first.path).lastModified();
		// The pause makes a second write visible: without it, a rewritten copy could carry the
		// same time stamp as the first.
		QThread::msleep(20);
		const auto again = Tovik7Ringtone::importFile(QUrl::fromLocalFile(write("a/bell.wav", wave())), store);
		QCOMPARE(again.path, first.path);
		QCOMPARE(QFileInfo(again.path).lastModified(), written); // nothing written the second time
		// The same bytes under another name lead to the same hash, so the new name lands in the
		// folder that already exists.
		const auto renamed = Tovik7Ringtone::importFile(QUrl::fromLocalFile(write("b/ring.wav", wave())), store);
		QCOMPARE(QFileInfo(renamed.path).absolutePath(), QFileInfo(first.path).absolutePath());
	}
};

ORVELLE_TEST(Tovik7RingtoneTest)
#include "Tovik7RingtoneTest.moc"
