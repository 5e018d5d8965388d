/*
 * Runs the voice recorder without a microphone or real waiting: a fake backend supplies permission
 * answers and sample buffers, and the test moves the clock by hand. A take goes from start()
 * through fed buffers and the event loop to stop(), and ends as "ready" with a file or as "idle"
 * with an error. Other tests build WAV files byte by byte and give them to the static check that
 * finished takes must pass as well. Every test gets a fresh recorder, backend and temporary
 * folder.
 */
#include "TestRegistry.h"
#include "VoiceFixture.h"

#include "WaitLimit.h"
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using orvelle::test::waitLimit;

using namespace voice_test;

namespace {
const char TooShort[] = "The recording was too short or interrupted. Please record again.";

// RIFF numbers are little-endian whatever the host's byte order. All four bytes are overwritten,
// so the array may start uninitialized.
QByteArray le32(quint32 value) {
	QByteArray bytes(4, Qt::Uninitialized);
	qToLittleEndian(value, bytes.data());
	return bytes;
}
QByteArray le16(quint16 value) {
	QByteArray bytes(2, Qt::Uninitialized);
	qToLittleEndian(value, bytes.data());
	return bytes;
}
// A negative length means the true body size; another value writes a false size over the same
// bytes. An odd body gets a pad byte that the size does not count: 27 bytes are stored as size 27
// but take 8 + 28 = 36 bytes.
QByteArray chunk(const QByteArray &id, const QByteArray &body, qint64 length = -1) {
	QByteArray bytes = id + le32(quint32(length < 0 ? body.size() : length)) + body;
	if (body.size() % 2) bytes += '\0';
	return bytes;
}
// The byte rate and block size follow from the other fields, so a row can vary one property and
// stay consistent. The defaults give 48000 * 1 * 16 / 8 = 96000 bytes per second and 2 bytes per
// sample.
QByteArray format(quint16 audioFormat = 1, quint16 channels = 1, quint32 rate = 48000, quint16 bits = 16) {
	return le16(audioFormat) + le16(channels) + le32(rate) + le32(rate * channels * bits / 8) +
	       le16(channels * bits / 8) + le16(bits);
}
// A RIFF file of chunks; sizeDelta moves the RIFF size away from the truth.
QByteArray wav(const QByteArray &chunks, int sizeDelta = 0) {
	// The RIFF size leaves out its own first 8 bytes but counts "WAVE", hence the 4.
	return "RIFF" + le32(quint32(4 + chunks.size() + sizeDelta)) + "WAVE" + chunks;
}
// 48 kHz mono samples of ms milliseconds.
QByteArray milliseconds(int ms, qint16 value = 3000) {
	return samples(48 * ms, value);
}
} // namespace

// The voice-note recorder with scripted sound devices: the checks of a finished file, a take from
// permission to "ready", its limits, and that no file outlives its take.
class OrvelleVoiceRecordingTest : public QObject {
	Q_OBJECT
	std::shared_ptr<orvelle::test::FakeAudioBackend> mAudio;
	std::unique_ptr<OrvelleVoiceRecording> mRecording;
	std::unique_ptr<QTemporaryDir> mDir;
	// Milliseconds. Time stands still for the recorder until a test adds to this.
	qint64 mNow = 0;

	// Nothing in init() creates this folder; take() finds a file in it after start(), and
	// failures() can put a plain file at the same path.
	QString folder() const {
		return mDir->filePath("recordings");
	}
	// Also empty when the folder does not exist, so an empty list does not show that the folder
	// was made.
	QStringList files() const {
		return QDir(folder()).entryList(QDir::Files);
	}
	// Records the buffers, each handed over as the audio thread would, then lets them arrive.
	void record(const QList<QByteArray> &buffers) {
		for (const QByteArray &buffer : buffers)
			QVERIFY(mAudio->feed(buffer));
		QCoreApplication::processEvents();
	}

private slots:
	void init() {
		mAudio = std::make_shared<orvelle::test::FakeAudioBackend>();
		mAudio->format = {48000, 1};
		mRecording = std::make_unique<OrvelleVoiceRecording>();
		mRecording->setBackend(mAudio);
		// Needed before any start(): a recorder in the background stays "idle", as lateAnswers()
		// shows.
		mRecording->setApplicationState(Qt::ApplicationActive);
		mNow = 1000;
		mRecording->setClock([this] { return mNow; });
		mDir = std::make_unique<QTemporaryDir>();
	}
	void cleanup() {
		// The recorder goes first because it deletes its take when destroyed, and that file lies
		// inside mDir.
		mRecording.reset();
		mDir.reset();
	}

	void valid_data() {
		QTest::addColumn<QByteArray>("file");
		QTest::addColumn<bool>("valid");
		// 9600 bytes are 4800 samples, exactly 0.1 s and the shortest data accepted; the row with
		// 9598 bytes is one sample short.
		const QByteArray good = chunk("fmt ", format()) + chunk("data", QByteArray(9600, '\1'));
		QTest::newRow("canonical") << wav(good) << true;
		// The 27-byte body is padded, so the check finds "fmt " only if it steps over the pad
		// byte.
		QTest::newRow("list chunk first") << wav(chunk("LIST", QByteArray(27, 'x')) + good) << true;
		QTest::newRow("long fmt") << wav(chunk("fmt ", format() + le16(22) + QByteArray(22, '\0')) +
		                                 chunk("data", QByteArray(9600, '\1')))
		                          << true;
		QTest::newRow("riff size one more") << wav(good, 1) << false;
		QTest::newRow("riff size one less") << wav(good, -1) << false;
		QTest::newRow("44100 Hz") << wav(chunk("fmt ", format(1, 1, 44100)) + chunk("data", QByteArray(9600, '\1')))
		                          << false;
		QTest::newRow("stereo") << wav(chunk("fmt ", format(1, 2)) + chunk("data", QByteArray(9600, '\1'))) << false;
		QTest::newRow("float") << wav(chunk("fmt ", format(3, 1, 48000, 32)) + chunk("data", QByteArray(9600, '\1')))
		                       << false;
		// Half a sample is left over. The pad byte and the RIFF size are right, so the odd length
		// is the only fault.
		QTest::newRow("odd data") << wav(chunk("fmt ", format()) + chunk("data", QByteArray(9601, '\1'))) << false;
		QTest::newRow("data under 0.1 s")
		    << wav(chunk("fmt ", format()) + chunk("data", QByteArray(9598, '\1'))) << false;
		// The data chunk claims 9602 bytes where 9600 follow, while the RIFF size still fits the
		// real file.
		QTest::newRow("chunk longer than the file")
		    << wav(chunk("fmt ", format()) + chunk("data", QByteArray(9600, '\1'), 9602)) << false;
		QTest::newRow("short fmt") << wav(chunk("fmt ", format().left(14)) + chunk("data", QByteArray(9600, '\1')))
		                           << false;
		QTest::newRow("no data") << wav(chunk("fmt ", format()) + chunk("LIST", QByteArray(9600, 'x'))) << false;
		QTest::newRow("no fmt") << wav(chunk("data", QByteArray(9600, '\1'))) << false;
		// A good pair of chunks does not end the check: a stereo format after it still spoils the
		// file.
		QTest::newRow("later bad fmt counts") << wav(good + chunk("fmt ", format(1, 2))) << false;
		QTest::newRow("stray bytes at the end") << wav(good + "abc") << false;
		QTest::newRow("not wave") << QByteArray("RIFF") + le32(9648) + "AVI " + good << false;
		QTest::newRow("header only") << wav(QByteArray()) << false;
	}
	void valid() {
		QFETCH(QByteArray, file);
		QFETCH(bool, valid);
		const QString path = mDir->filePath("take.wav");
		QFile out(path);
		QVERIFY(out.open(QIODevice::WriteOnly));
		out.write(file);
		// Closing flushes the buffered bytes; the check opens the file again by its path.
		out.close();
		QCOMPARE(OrvelleVoiceRecording::valid(path), valid);
	}

	// A second of audio becomes a private WAV file that passes the checks; the meter follows the
	// peak; the take is deleted with the recorder.
	void take() {
		QSignalSpy changed(mRecording.get(), &OrvelleVoiceRecording::changed);
		mRecording->start(folder());
		QCOMPARE(mRecording->getState(), "recording");
		QVERIFY(!mAudio->lastWasVoice);
		QVERIFY(mRecording->getFile().isEmpty());
		// The file exists from the start of the take, but getFile() stays empty until it is ready,
		// so the path has to come from the folder.
		QCOMPARE(files().size(), 1);
		QVERIFY(QRegularExpression("^Voice recording-[0-9a-f-]{36}\\.wav$").match(files().first()).hasMatch());
		const QString path = QDir(folder()).filePath(files().first());
		const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
		                                  QFile::WriteOther | QFile::ExeOther;
		// The mask drops the flags for the current user, which Qt may report besides the owner's,
		// and keeps each group and other bit that must be off.
		QCOMPARE(QFile::permissions(path) & (others | QFile::ReadOwner | QFile::WriteOwner),
		         QFile::ReadOwner | QFile::WriteOwner);
		QList<QByteArray> buffers;
		// Fifty buffers of 20 ms make one second. The loud one, number 10, would read 0.5, but the
		// level checked below is 3000 / 32768, about 0.092: an early peak does not hold the meter
		// up.
		for (int i = 0; i < 50; ++i)
			buffers << milliseconds(20, i == 10 ? -16384 : 3000);
		record(buffers);
		mNow += 1000;
		QTRY_COMPARE_WITH_TIMEOUT(mRecording->getDuration(), 1000, waitLimit(5000)); // the meter tick
		QCOMPARE(mRecording->getLevel(), 3000 / 32768.0);
		mRecording->stop();
		QCOMPARE(mRecording->getState(), "ready");
		QCOMPARE(mRecording->getLevel(), 0.0);
		QCOMPARE(mRecording->getFile(), QUrl::fromLocalFile(path));
		QVERIFY(OrvelleVoiceRecording::valid(path));
		// 48000 samples of 2 bytes after a 44-byte header: 12 for RIFF, 24 for "fmt " and 8 for
		// the head of the data chunk.
		QCOMPARE(QFileInfo(path).size(), 44 + 96000);
		QVERIFY(changed.count() >= 3);
		mRecording.reset();
		QVERIFY(!QFile::exists(path));
	}

	// 50 ms is too short: no file is kept.
	void tooShort() {
		// 50 ms are 4800 bytes, half of what valid() asks for.
		mRecording->start(folder());
		record({milliseconds(50)});
		mNow += 50;
		mRecording->stop();
		QCOMPARE(mRecording->getState(), "idle");
		QCOMPARE(mRecording->getError(), TooShort);
		QVERIFY(files().isEmpty());
		QCOMPARE(mAudio->alive, 0);
	}

	// After five minutes the take ends by itself, and its data never passes 300 s.
	void fiveMinutes() {
		mRecording->start(folder());
		const QByteArray second = milliseconds(1000);
		// The event loop runs every 20 buffers, so at most 20 seconds of sound wait at a time
		// instead of all 299.
		const auto feed = [this, &second](int seconds) {
			for (int i = 0; i < seconds; ++i) {
				QVERIFY(mAudio->feed(second));
				if (i % 20 == 0) QCoreApplication::processEvents();
			}
			QCoreApplication::processEvents();
		};
		feed(299);
		mNow += 299000;
		QTRY_COMPARE_WITH_TIMEOUT(mRecording->getDuration(), 299000, waitLimit(5000));
		QCOMPARE(mRecording->getState(), "recording");
		// More than the rest of the five minutes arrives at once: the take ends with exactly 300 s.
		mNow += 800;
		// 299 s plus 2 s would be 301 s, so the last second is cut and 300 * 96000 = 28800000
		// bytes remain. The clock is at 299800 ms, below its own limit, so it is the data that
		// ends this take.
		QVERIFY(mAudio->feed(second + second));
		QTRY_COMPARE_WITH_TIMEOUT(mRecording->getState(), "ready", waitLimit(5000));
		// The duration comes from the clock, not from the 300 s of data.
		QCOMPARE(mRecording->getDuration(), 299800);
		const QString path = mRecording->getFile().toLocalFile();
		QCOMPARE(QFileInfo(path).size(), 44 + 28800000);
		QVERIFY(OrvelleVoiceRecording::valid(path));

		// By the clock alone, once past 299899 ms.
		mRecording->start(folder());
		// One second is enough for a valid file and far from the data limit, which leaves the
		// clock to end the take.
		feed(1);
		mNow += 299900;
		QTRY_COMPARE_WITH_TIMEOUT(mRecording->getState(), "ready", waitLimit(5000));
		QCOMPARE(mRecording->getDuration(), 299900);
	}

	void permission_data() {
		QTest::addColumn<int>("status");
		QTest::addColumn<int>("answer"); // -1: none asked, 0: no, 1: yes
		QTest::addColumn<QString>("state");
		QTest::addColumn<QString>("error");
		QTest::newRow("refused before") << int(OrvelleAudioBackend::Refused) << -1 << "idle"
		                                << "Allow microphone access for Orvelle in your sound settings.";
		QTest::newRow("prompt says no") << int(OrvelleAudioBackend::Undetermined) << 0 << "idle"
		                                << "Microphone access was not allowed.";
		QTest::newRow("prompt says yes") << int(OrvelleAudioBackend::Undetermined) << 1 << "recording"
		                                 << "";
	}
	void permission() {
		QFETCH(int, status);
		QFETCH(int, answer);
		QFETCH(QString, state);
		QFETCH(QString, error);
		mAudio->status = OrvelleAudioBackend::Permission(status);
		mRecording->start(folder());
		// The prompt has to be pending before it is answered, and the answer takes effect later,
		// so the state is polled. With -1 the result must be there as soon as start() returns.
		if (answer >= 0) {
			QCOMPARE(mRecording->getState(), "requesting");
			mAudio->answer(answer == 1);
			QTRY_COMPARE_WITH_TIMEOUT(mRecording->getState(), state, waitLimit(5000));
		}
		QCOMPARE(mRecording->getState(), state);
		QCOMPARE(mRecording->getError(), error);
	}

	// An answer that comes after the take was given up, or after the user left, does nothing.
	void lateAnswers() {
		mAudio->status = OrvelleAudioBackend::Undetermined;
		mRecording->start(folder());
		mRecording->cancel();
		mAudio->answer(true);
		// Gives the event loop time to deliver the late answer; checked at once, the state would
		// prove nothing.
		QTest::qWait(20);
		QCOMPARE(mRecording->getState(), "idle");
		QCOMPARE(mAudio->made, 0);

		mRecording->start(folder());
		mRecording->setApplicationState(Qt::ApplicationInactive);
		QCOMPARE(mRecording->getState(), "idle");
		// Leaving while the prompt is open gives up silently, unlike a refusal, which sets an
		// error text.
		QVERIFY(mRecording->getError().isEmpty());
		mAudio->answer(true);
		QTest::qWait(20);
		QCOMPARE(mAudio->made, 0);
		mRecording->start(folder());
		QCOMPARE(mRecording->getState(), "idle"); // not while in the background
	}

	// A new take replaces a ready one; a running take is not restarted.
	void newTake() {
		mRecording->start(folder());
		// 200 ms are 19200 bytes, above the minimum, so stop() leaves a file that the next start()
		// has to replace.
		record({milliseconds(200)});
		mRecording->stop();
		const QString first = mRecording->getFile().toLocalFile();
		QVERIFY(QFile::exists(first));
		mRecording->start(folder());
		QCOMPARE(mRecording->getState(), "recording");
		QVERIFY(!QFile::exists(first));
		const QStringList running = files();
		mRecording->start(folder());
		QCOMPARE(files(), running);
		// Two takes, two inputs: the third start() neither opened another nor changed the file.
		QCOMPARE(mAudio->made, 2);
	}

	void failures_data() {
		QTest::addColumn<QString>("where"); // "file": a file stands where the folder goes
		QTest::addColumn<int>("channels");
		QTest::addColumn<int>("startError");
		QTest::addColumn<QString>("error");
		// The error text tells the two kinds of failure apart: the first two rows fail over the
		// folder, the last two over the device.
		QTest::newRow("no folder") << "none" << 1 << 0 << "The recording could not be prepared.";
		QTest::newRow("folder is a file") << "file" << 1 << 0 << "The recording could not be prepared.";
		QTest::newRow("no input") << "" << 0 << 0 << "Recording could not start. Check the microphone and try again.";
		QTest::newRow("device refuses") << "" << 1 << 3
		                                << "Recording could not start. Check the microphone and try again.";
	}
	void failures() {
		QFETCH(QString, where);
		QFETCH(int, channels);
		QFETCH(int, startError);
		QFETCH(QString, error);
		// Replaces the working mono format from init(), and has to be set before start().
		mAudio->format = {48000, channels};
		mAudio->startError = startError;
		if (where == u"file") {
			QFile file(folder());
			QVERIFY(file.open(QIODevice::WriteOnly));
		}
		mRecording->start(where == u"none" ? QString() : folder());
		QCOMPARE(mRecording->getState(), "idle");
		QCOMPARE(mRecording->getError(), error);
		// After a device failure, no file prepared for the take may stay behind.
		if (where.isEmpty()) QVERIFY(files().isEmpty());
		QCOMPARE(mAudio->alive, 0);
	}
};

ORVELLE_TEST(OrvelleVoiceRecordingTest)
#include "OrvelleVoiceRecordingTest.moc"
