/*
 * Writes WAV and Matroska files through the media functions and probes them for duration, format
 * and tracks. Two files built by hand stand for those of other programs, and cut or foreign
 * content checks that the probe refuses what isn't whole. Further tests cover unfinished
 * recordings, a write that fails midway and paths that can't be written. The last one opens the
 * same kinds of files through the C player interface, which holds one file at a time.
 */
#include "FullDisk.h"
#include "PlatformTestHelpers.h"
#include "TestRegistry.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <fluxwane/factory.h>
#include <fluxwane/media_file.h>
#include <fluxwane/media_player.h>

namespace {
namespace media = fluxwane::media;
using media::Container;

std::string path(const QTemporaryDir &dir, const QString &name) {
	return dir.filePath(name).toStdString();
}

// Little-endian bytes of a value.
QByteArray le(quint32 value, int bytes) {
	// The lowest byte goes first: le(0xfffe, 2) gives FE FF, and le(3, 4) gives 03 00 00 00.
	QByteArray out;
	for (int i = 0; i < bytes; ++i)
		out.append(char((value >> (8 * i)) & 0xff));
	return out;
}

// A WAV file as other programs write it: an extensible format chunk, then a LIST chunk of odd
// size (padded to even) before 500 ms of 8 kHz stereo data.
QByteArray foreignWav() {
	// The chunk comes to 40 bytes: 16 of basic fields, 2 for the extension's length and the 22 of
	// the extension, left at zero here. The byte rate is 8000 frames of 4 bytes, two channels of
	// 16 bits.
	QByteArray format = le(0xfffe, 2) + le(2, 2) + le(8000, 4) + le(8000 * 4, 4) + le(4, 2) + le(16, 2) + le(22, 2) +
	                    QByteArray(22, '\0');
	// This makes 15 bytes: 8 of names, 4 of length and 3 of text.
	QByteArray list = "INFOISFT" + le(3, 4) + "sox";
	// At 32000 bytes a second, 16000 bytes last the 500 ms.
	QByteArray data(8000 * 4 / 2, '\0');
	// The padding byte follows the LIST chunk but isn't counted in its size. A reader that trusts
	// the size of 15 alone looks for the data chunk one byte too early.
	QByteArray body = "WAVE" + ("fmt " + le(format.size(), 4) + format) + ("LIST" + le(list.size(), 4) + list + '\0') +
	                  ("data" + le(data.size(), 4) + data);
	return "RIFF" + le(body.size(), 4) + body;
}

// A Matroska file of another writer: doc type "webm", a time scale of 2 ms, the duration as a
// 4-byte float (1500.0: 3 s), one video track and no audio.
QByteArray foreignMatroska() {
	// fromHex skips the spaces, which only set the parts apart. Lengths are written into the
	// bytes, so changing the size of one element means correcting those that enclose it.
	return QByteArray::fromHex("1A45DFA3 87 4282 84 7765626D"
	                           "18538067 A0"
	                           "1549A966 8E 2AD7B1 83 1E8480 4489 84 44BB8000"
	                           "1654AE6B 88 AE 86 D7 81 01 83 81 01");
}
} // namespace

class MediaFileTest : public QObject {
	Q_OBJECT
	QTemporaryDir mDir;

private slots:
	// What is written reads back with its duration, format and tracks.
	void writtenFilesReadBack_data() {
		QTest::addColumn<QString>("name");
		QTest::addColumn<qlonglong>("lengthMs");
		QTest::addColumn<int>("rate");
		QTest::addColumn<int>("channels");
		QTest::addColumn<int>("tone");
		QTest::addColumn<bool>("video");
		QTest::newRow("wav silence") << "a.wav" << 1500LL << 16000 << 1 << 0 << false;
		// The extension in capitals checks that containerFor ignores case.
		QTest::newRow("WAV tone stereo") << "b.WAV" << 250LL << 8000 << 2 << 440 << false;
		QTest::newRow("empty wav") << "c.wav" << 0LL << 16000 << 1 << 0 << false;
		QTest::newRow("mka") << "d.mka" << 1234LL << 16000 << 1 << 440 << false;
		QTest::newRow("mka of several clusters") << "e.mka" << 3700LL << 8000 << 1 << 0 << false;
		QTest::newRow("mkv with a video track") << "f.mkv" << 2000LL << 48000 << 2 << 0 << true;
		QTest::newRow("empty mka") << "g.mka" << 0LL << 16000 << 1 << 0 << false;
	}
	void writtenFilesReadBack() {
		QFETCH(QString, name);
		QFETCH(qlonglong, lengthMs);
		QFETCH(int, rate);
		QFETCH(int, channels);
		QFETCH(int, tone);
		QFETCH(bool, video);
		const std::string file = path(mDir, name);
		const Container container = media::containerFor(file);
		// The format of the container follows from the file's name alone. The braces give length,
		// sample rate with channels, tone and video track, in that order.
		QVERIFY(media::write(file, container, {lengthMs, {rate, channels}, tone, video}));
		const auto info = media::probe(file);
		QVERIFY(info);
		QCOMPARE(info->container, container);
		QCOMPARE(info->durationMs, lengthMs);
		QCOMPARE(info->format.sampleRate, rate);
		QCOMPARE(info->format.channels, channels);
		QCOMPARE(info->hasVideo, video && container == Container::Matroska);
		const QByteArray bytes = platform_test::readFile(QString::fromStdString(file));
		QVERIFY(bytes.startsWith(container == Container::Wav ? "RIFF" : "\x1A\x45\xDF\xA3"));
		// The samples themselves: 16-bit PCM, silent unless a tone was asked for.
		const qsizetype pcmBytes = lengthMs * rate / 1000 * channels * 2;
		// For 1500 ms at 16000 Hz mono this is 1500 * 16000 / 1000 * 1 * 2 = 48000 bytes. Matroska
		// adds framing of its own, so only a lower bound holds for both containers.
		QVERIFY(bytes.size() >= pcmBytes);
		if (container == Container::Wav) {
			// A WAV written here has a plain 44 byte header and nothing after the samples: 250 ms
			// of 8 kHz stereo gives 44 + 8000 bytes.
			QCOMPARE(bytes.size(), 44 + pcmBytes);
			// Works both ways: silence must be zero bytes throughout, and a tone must hold at
			// least one byte that isn't zero. An empty file passes as silence, with 0 equal to 0.
			QCOMPARE(bytes.mid(44).count('\0') == pcmBytes, tone == 0);
		}
	}

	void filesOfOtherWritersRead() {
		const QString wav = mDir.filePath("foreign.wav");
		platform_test::writeFile(wav, foreignWav());
		auto info = media::probe(wav.toStdString());
		QVERIFY(info);
		QCOMPARE(info->durationMs, 500LL);
		QCOMPARE(info->format.channels, 2);
		QCOMPARE(info->format.sampleRate, 8000);

		const QString mkv = mDir.filePath("foreign.webm");
		platform_test::writeFile(mkv, foreignMatroska());
		info = media::probe(mkv.toStdString());
		QVERIFY(info);
		QCOMPARE(info->container, Container::Matroska);
		QCOMPARE(info->durationMs, 3000LL); // Duration × TimecodeScale
		QVERIFY(info->hasVideo);
	}

	// Anything but a whole WAV or Matroska file is refused.
	void incompleteOrOtherFilesDoNotRead_data() {
		QTest::addColumn<QByteArray>("content");
		const QString wav = mDir.filePath("whole.wav"), mka = mDir.filePath("whole.mka");
		QVERIFY(media::write(wav.toStdString(), Container::Wav, {1000, {}, 0, false}));
		QVERIFY(media::write(mka.toStdString(), Container::Matroska, {1000, {}, 0, true}));
		const QByteArray wholeWav = platform_test::readFile(wav), wholeMka = platform_test::readFile(mka);
		QTest::newRow("empty") << QByteArray();
		QTest::newRow("text") << QByteArray("KESTROVA-MEDIA 1\nduration-ms 1000\n");
		QTest::newRow("mp3 header") << QByteArray::fromHex("494433030000000000") + QByteArray(64, 'x');
		// One missing byte is enough, since the data chunk then claims more than the file holds.
		QTest::newRow("wav cut in its data") << wholeWav.left(wholeWav.size() - 1);
		// The format chunk runs from byte 12 to byte 36, so this cut falls inside it.
		QTest::newRow("wav cut in its header") << wholeWav.left(30);
		// The cut at 36 falls just before the 8 byte head of the data chunk, leaving a complete
		// format chunk with no samples after it.
		QTest::newRow("wav without data chunk") << wholeWav.left(36);
		QTest::newRow("mka cut in a cluster") << wholeMka.left(wholeMka.size() - 1);
		QTest::newRow("mka cut in its header") << wholeMka.left(20);
		QTest::newRow("mka cut before its tracks") << wholeMka.left(wholeMka.indexOf("\x16\x54\xAE\x6B"));
		QTest::newRow("foreign matroska cut") << foreignMatroska().chopped(1);
		// The first 12 bytes of the hand-made file are its header. Replacing them with one of
		// another doc type leaves the rest as it was, so the doc type alone causes the refusal.
		QTest::newRow("other EBML document")
		    << QByteArray::fromHex("1A45DFA3 84 4282 81 78") + foreignMatroska().mid(12);
	}
	void incompleteOrOtherFilesDoNotRead() {
		QFETCH(QByteArray, content);
		const QString file = mDir.filePath("probe.bin");
		platform_test::writeFile(file, content);
		QVERIFY(!media::probe(file.toStdString()));
	}

	void unfinishedFilesDoNotReadUntilWritten() {
		for (const QString name : {"live.wav", "live.mka"}) {
			const std::string file = path(mDir, name);
			const Container container = media::containerFor(file);
			QVERIFY(media::writeUnfinished(file, container));
			QVERIFY(QFile::exists(QString::fromStdString(file)));
			QVERIFY(!media::probe(file));
			// Writing to the same path replaces the unfinished file, after which it probes like
			// any other.
			QVERIFY(media::write(file, container, {700, {}, 0, false}));
			QCOMPARE(media::probe(file)->durationMs, 700LL);
		}
	}

	// Regression: a recording was written over the file in place, and one cut short by a full disk
	// left half a file where the earlier one had been.
	void aRecordingCutShortLeavesTheEarlierFile() {
		// A folder of its own, because the listing at the end must show this test's files and no
		// others.
		const QTemporaryDir dir;
		const std::string file = path(dir, "take.wav");
		QVERIFY(media::write(file, Container::Wav, {500, {}, 0, false}));
		const qint64 earlier = QFileInfo(QString::fromStdString(file)).size();
		{
			// The room allowed is just above the size of the earlier file, while the new one has
			// ten times its samples, so the write fails partway. The block ends before the earlier
			// file is probed.
			const orvelle::test::FullDisk full(rlim_t(earlier + 100));
			QVERIFY(!media::write(file, Container::Wav, {5000, {}, 0, false}));
		}
		const auto kept = media::probe(file);
		QVERIFY(kept);
		QCOMPARE(kept->durationMs, 500LL);
		// Hidden files are listed too, so a temporary file left behind under a dotted name would
		// also fail the test.
		QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"take.wav"});
	}

	void unwritablePathsFail() {
		QVERIFY(!media::write("", Container::Wav, {}));
		// Neither write creates the folder that is absent from the path; both report failure.
		QVERIFY(!media::write(path(mDir, "missing/a.mka"), Container::Matroska, {}));
		QVERIFY(!media::writeUnfinished(path(mDir, "missing/a.mka"), Container::Matroska));
		QVERIFY(!media::probe(path(mDir, "missing/a.mka")));
		QVERIFY(!media::probe(mDir.path().toStdString())); // a folder
	}

	// The prober of the recordings list: one player opens file after file.
	void mediaPlayerProbes() {
		const std::string wav = path(mDir, "p.wav"), mkv = path(mDir, "p.mkv"), cut = path(mDir, "cut.mka");
		QVERIFY(media::write(wav, Container::Wav, {1200, {}, 0, false}));
		QVERIFY(media::write(mkv, Container::Matroska, {800, {}, 0, true}));
		QVERIFY(media::writeUnfinished(cut, Container::Matroska));
		FwFactory *factory = fw_factory_new();
		QVERIFY(!fw_media_player_new(nullptr, nullptr, nullptr, nullptr));
		FwMediaPlayer *player = fw_media_player_new(factory, nullptr, nullptr, nullptr);
		QCOMPARE(fw_media_player_get_duration(player), -1); // nothing open
		QCOMPARE(fw_media_player_open(player, wav.c_str()), 0);
		// The refused second open leaves the first file in place, as the duration of 1200 on the
		// next line shows. The player has to be closed before it can take another file.
		QCOMPARE(fw_media_player_open(player, mkv.c_str()), -1); // one at a time
		QCOMPARE(fw_media_player_get_duration(player), 1200);
		QCOMPARE(fw_media_player_has_video_track(player), 0);
		fw_media_player_close(player);
		QCOMPARE(fw_media_player_open(player, mkv.c_str()), 0);
		QCOMPARE(fw_media_player_get_duration(player), 800);
		QCOMPARE(fw_media_player_has_video_track(player), 1);
		fw_media_player_close(player);
		QCOMPARE(fw_media_player_open(player, cut.c_str()), -1);
		// The file before had a video track, so a 0 here shows that a failed open leaves nothing
		// of it behind.
		QCOMPARE(fw_media_player_has_video_track(player), 0);
		// The player was made from the factory, so it is freed first.
		fw_media_player_free(player);
		fw_factory_destroy(factory);
	}
};

ORVELLE_TEST(MediaFileTest)
#include "MediaFileTest.moc"
