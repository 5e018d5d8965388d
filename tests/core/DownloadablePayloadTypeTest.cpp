// Downloadable codecs: loading a plug-in library, telling whether an installed copy is up to
// date, and installing one from a bzip2-packed library at a file: URL (checksum required and
// compared in any letter case; an update takes the library's place before the version is
// recorded).
#include "../model/DriverFixture.h"

#include "app/utils/Utils.h"
#include "core/payload-type/DownloadablePayloadTypeCore.h"
#include "model/payload-type/DownloadablePayloadTypeModel.h"
#include "tool/Paths.h"

#include "FullDisk.h"
#include "WaitLimit.h"
#include <QCryptographicHash>
#include <QProcess>
#include <QSignalSpy>

using namespace orvelle::test;

namespace {
const QString Plugin = QStringLiteral(ORVELLE_TEST_CODEC_PLUGIN);

// Collects the program's log lines (any thread) while it lives.
class LogCapture {
public:
	LogCapture() {
		gLines.clear();
		mPrevious = qInstallMessageHandler(&LogCapture::handle);
	}
	~LogCapture() {
		qInstallMessageHandler(mPrevious);
	}
	static void note(const QString &line) {
		QMutexLocker guard(&gMutex);
		gLines << line;
	}
	// The lines holding one of the markers, in order, each cut to the longest marker it holds
	// ("Finished Loading library:" also holds "Loading library:").
	static QStringList matching(const QStringList &markers) {
		QMutexLocker guard(&gMutex);
		QStringList seen;
		for (const QString &line : gLines) {
			QString found;
			for (const QString &marker : markers)
				if (line.contains(marker) && marker.size() > found.size()) found = marker;
			if (!found.isEmpty()) seen << found;
		}
		return seen;
	}

private:
	static void handle(QtMsgType, const QMessageLogContext &, const QString &message) {
		note(message);
	}
	QtMessageHandler mPrevious;
	static inline QMutex gMutex;
	static inline QStringList gLines;
};

QByteArray contents(const QString &path) {
	QFile file(path);
	return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class DownloadablePayloadTypeTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;
	QTemporaryDir mSource;
	QString mArchive;
	QString mChecksum;
	QString mCodecs;

	QSharedPointer<DownloadablePayloadTypeCore> codec(const QString &url, const QString &checksum) {
		return inCore<QSharedPointer<DownloadablePayloadTypeCore>>([url, checksum] {
			return DownloadablePayloadTypeCore::create(PayloadTypeCore::Video, "X264", "test codec", url, "libx264.so",
			                                           checksum);
		});
	}
	void write(const QString &name, const QByteArray &content) {
		QFile file(mCodecs + name);
		QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
		file.write(content);
	}

private slots:
	void initTestCase() {
		QVERIFY(QFile::exists(Plugin));
		// The library packed as it would be served.
		const QString packed = mSource.filePath("libx264.so");
		QVERIFY(QFile::copy(Plugin, packed));
		QCOMPARE(QProcess::execute("bzip2", {"-f", packed}), 0);
		mArchive = packed + ".bz2";
		mChecksum = Utils::getFileChecksum(mArchive);
		QVERIFY(!mChecksum.isEmpty());
	}
	void init() {
		mFixture = std::make_unique<DriverFixture>();
		mFixture->start();
		mCodecs = Paths::getCodecsDirPath();
		QDir(mCodecs).removeRecursively();
		QVERIFY(QDir().mkpath(mCodecs));
	}
	void cleanup() {
		mFixture.reset();
	}

	void loadLibrary_data() {
		QTest::addColumn<QString>("path");
		QTest::addColumn<bool>("success");
		QTest::addColumn<QStringList>("sequence");
		QTest::newRow("unpacked update name")
		    << Plugin + ".in" << false
		    << QStringList{"Loading library:", "not a library file", "loaded(0)", "Finished Loading library:"};
		QTest::newRow("module library") << Plugin << true
		                                << QStringList{"Loading library:", "Successfully loaded library:",
		                                               "reloadFwPlugins", "loaded(1)", "Finished Loading library:"};
	}
	void loadLibrary() {
		QFETCH(QString, path);
		QFETCH(bool, success);
		QFETCH(QStringList, sequence);
		kestrova::sim::clearOperations();
		auto model = inCore<std::shared_ptr<DownloadablePayloadTypeModel>>(
		    [] { return Utils::makeQObject_ptr<DownloadablePayloadTypeModel>(); });
		connect(
		    model.get(), &DownloadablePayloadTypeModel::loaded, this,
		    [](bool ok) {
			    for (const auto &operation : kestrova::sim::operations())
				    if (operation.name.rfind("Core::reloadFwPlugins", 0) == 0) LogCapture::note("reloadFwPlugins");
			    LogCapture::note(QStringLiteral("loaded(%1)").arg(int(ok)));
		    },
		    Qt::DirectConnection);
		QSignalSpy loaded(model.get(), &DownloadablePayloadTypeModel::loaded);
		{
			LogCapture capture;
			runInCoreThread([&] { model->loadLibrary(path); });
			QCOMPARE(LogCapture::matching({"Loading library:", "not a library file", "Successfully loaded library:",
			                               "reloadFwPlugins", "loaded(0)", "loaded(1)", "Finished Loading library:"}),
			         sequence);
		}
		QCOMPARE(loaded.count(), 1);
		QCOMPARE(loaded.at(0).at(0).toBool(), success);
	}

	void shouldDownloadUpdate_data() {
		QTest::addColumn<bool>("library");
		QTest::addColumn<QByteArray>("version"); // null: no version file
		QTest::addColumn<bool>("update");
		const QByteArray url = "file:///codecs/X264-1.bz2";
		QTest::newRow("nothing installed") << false << QByteArray() << true;
		QTest::newRow("library without version") << true << QByteArray() << true;
		QTest::newRow("version in other case") << true << QByteArray("FILE:///CODECS/x264-1.BZ2") << false;
		QTest::newRow("version with a line end") << true << url + "\n" << true;
		QTest::newRow("version without library") << false << url << true;
		QTest::newRow("older version") << true << QByteArray("file:///codecs/X264-0.bz2") << true;
	}
	void shouldDownloadUpdate() {
		QFETCH(bool, library);
		QFETCH(QByteArray, version);
		QFETCH(bool, update);
		if (library) write("libx264.so", "library");
		if (!version.isNull()) write("X264.txt", version);
		const auto entry = codec("file:///codecs/X264-1.bz2", mChecksum);
		QCOMPARE(entry->shouldDownloadUpdate(), update);
	}

	void install_data() {
		QTest::addColumn<QString>("checksum"); // "ok": the archive's, "OK": in upper case
		QTest::addColumn<bool>("installed");
		QTest::newRow("checksum") << "ok" << true;
		QTest::newRow("upper-case checksum") << "OK" << true;
		QTest::newRow("wrong checksum") << QString(64, '0') << false;
		QTest::newRow("no checksum") << "" << false; // code is never loaded unchecked
	}
	void install() {
		QFETCH(QString, checksum);
		QFETCH(bool, installed);
		if (checksum == "ok") checksum = mChecksum;
		if (checksum == "OK") checksum = mChecksum.toUpper();
		const QString url = QUrl::fromLocalFile(mArchive).toString();
		const auto entry = codec(url, checksum);
		QSignalSpy loaded(entry.get(), &DownloadablePayloadTypeCore::loaded);
		QSignalSpy downloadError(entry.get(), &DownloadablePayloadTypeCore::downloadError);
		entry->downloadAndExtract();
		if (installed) {
			QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, waitLimit(5000));
			QVERIFY(loaded.at(0).at(0).toBool());
			QCOMPARE(contents(mCodecs + "libx264.so"), contents(Plugin));
			QCOMPARE(contents(mCodecs + "X264.txt"), url.toUtf8());
			QVERIFY(!entry->shouldDownloadUpdate());
		} else {
			QTRY_COMPARE_WITH_TIMEOUT(downloadError.count(), 1, waitLimit(5000));
			QCOMPARE(loaded.count(), 0);
			QVERIFY(!QFile::exists(mCodecs + "libx264.so"));
			QVERIFY(!QFile::exists(mCodecs + "X264.txt"));
		}
		QCOMPARE(QDir(mCodecs).entryList({"*.bz2"}, QDir::Files), QStringList{}); // no archive left
	}

	// An update is unpacked beside the library and put in its place; the new version is recorded
	// once the library loaded.
	void updateReplacesTheLibraryThenTheVersion() {
		write("libx264.so", "an older build");
		write("X264.txt", "file:///old.bz2");
		const QString url = QUrl::fromLocalFile(mArchive).toString();
		const auto entry = codec(url, mChecksum);
		QVERIFY(entry->shouldDownloadUpdate());
		QSignalSpy loaded(entry.get(), &DownloadablePayloadTypeCore::loaded);
		QSignalSpy extracted(entry.get(), &DownloadablePayloadTypeCore::extractSuccess);
		connect(entry.get(), &DownloadablePayloadTypeCore::extractSuccess, this, [this] {
			// Already in place, the version not yet recorded.
			QCOMPARE(contents(mCodecs + "libx264.so"), contents(Plugin));
			QCOMPARE(contents(mCodecs + "X264.txt"), QByteArray("file:///old.bz2"));
		});
		entry->downloadAndExtract(true);
		QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, waitLimit(5000));
		QVERIFY(loaded.at(0).at(0).toBool());
		QCOMPARE(extracted.at(0).at(0).toString(), mCodecs + "libx264.so");
		QVERIFY(!QFile::exists(mCodecs + "libx264.so.in"));
		QCOMPARE(contents(mCodecs + "X264.txt"), url.toUtf8());
	}

	// Regression: a version the disk took only the first bytes of was recorded all the same (only
	// a failed write was checked), and the cut version stood for the installed one.
	void aVersionCutShortIsNotRecorded() {
		write("libx264.so", "an older build");
		write("X264.txt", "file:///old.bz2");
		const QString url = QUrl::fromLocalFile(mArchive).toString();
		const auto entry = codec(url, mChecksum);
		// From the library in place on (the archive and the library are written whole before), the
		// disk takes no more than a few bytes of a file.
		std::unique_ptr<FullDisk> full;
		connect(entry.get(), &DownloadablePayloadTypeCore::extractSuccess, this,
		        [&full] { full = std::make_unique<FullDisk>(8); });
		QSignalSpy loaded(entry.get(), &DownloadablePayloadTypeCore::loaded);
		entry->downloadAndExtract(true);
		QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, waitLimit(5000));
		full.reset();
		QVERIFY(loaded.at(0).at(0).toBool());
		QCOMPARE(contents(mCodecs + "X264.txt"), QByteArray("file:///old.bz2"));
		QVERIFY(entry->shouldDownloadUpdate());
	}
};

ORVELLE_TEST_STARTING_PROCESSES(DownloadablePayloadTypeTest)
#include "DownloadablePayloadTypeTest.moc"
