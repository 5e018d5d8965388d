/*
 * Records the microphone into one WAV file per take. start settles the permission and begin opens
 * the file and the device; buffers are converted where the backend delivers them, then posted to
 * the application's thread, where captured appends them. A timer publishes level and length and
 * calls stop at the limit, which completes the header and lets valid decide between keeping and
 * deleting the file. mRecordingGeneration ties these asynchronous steps together: cancel raises
 * it, so a permission answer or a buffer of an earlier take is ignored.
 */
#include "OrvelleVoiceRecording.h"

#include "service/OrvelleAudioConverter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QUuid>
#include <QtEndian>

namespace {
constexpr int Rate = 48000;
constexpr int MeterMs = 100;
constexpr int LongestMs = 300000;
// The last length at which a tick lets the take go on. The next tick is due 100 ms later, so from
// 299900 on it would reach the limit of 300000.
constexpr int LastTickMs = 299899;
constexpr qint64 HeaderBytes = 44;
// 300 s of 48 kHz 16-bit mono.
constexpr qint64 LargestData = 28800000;
// 0.1 s: 4800 samples of two bytes.
constexpr qint64 SmallestData = 9600;
// The largest file valid accepts, with room for chunks besides "fmt " and "data".
constexpr qint64 LargestFile = 28804097;

const char NotPrepared[] = "The recording could not be prepared.";
const char CouldNotStart[] = "Recording could not start. Check the microphone and try again.";
const char TooShort[] = "The recording was too short or interrupted. Please record again.";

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

// The canonical header of a 48 kHz 16-bit mono PCM file with dataBytes of samples.
QByteArray header(quint32 dataBytes) {
	// The RIFF size leaves out its own first 8 bytes: 9600 bytes of samples give 36 + 9600 = 9636
	// in a file of 9644 bytes. valid compares exactly these two numbers.
	return "RIFF" + le32(quint32(HeaderBytes - 8) + dataBytes) + "WAVE" + "fmt " + le32(16) + le16(1) + le16(1) +
	       le32(Rate) + le32(Rate * 2) + le16(2) + le16(16) + "data" + le32(dataBytes);
}

// What the capture callback shares with begin. The callback holds it by shared_ptr, so the
// converter outlives the take's Audio for as long as the backend keeps the callback.
struct Tap {
	QPointer<OrvelleVoiceRecording> recording;
	quint64 generation = 0;
	std::unique_ptr<OrvelleAudioConverter> converter;
};
} // namespace

class OrvelleVoiceRecording::Audio {
public:
	std::unique_ptr<OrvelleAudioBackend::Device> device;
	QFile file;
	qint64 dataBytes = 0;
	qint64 startedAt = 0;
	double peak = 0;

	bool full() const {
		return dataBytes >= LargestData;
	}
	// Completes the header with the sizes of what was written.
	bool close() {
		// The device is let go before the file is finished. begin also calls this after a failed
		// start, when the file may never have been opened.
		device.reset();
		if (!file.isOpen()) return false;
		const bool ok = file.seek(0) && file.write(header(quint32(dataBytes))) == HeaderBytes && file.flush();
		file.close();
		return ok;
	}
};

OrvelleVoiceRecording::OrvelleVoiceRecording(QObject *parent) : QObject(parent) {
	mMeterTimer.setInterval(MeterMs);
	connect(&mMeterTimer, &QTimer::timeout, this, &OrvelleVoiceRecording::meterTick);
}

OrvelleVoiceRecording::~OrvelleVoiceRecording() {
	cancel();
}

void OrvelleVoiceRecording::setBackend(std::shared_ptr<OrvelleAudioBackend> backend) {
	mBackend = std::move(backend);
}

OrvelleAudioBackend &OrvelleVoiceRecording::backend() {
	if (!mBackend) mBackend = OrvelleAudioBackend::system();
	return *mBackend;
}

void OrvelleVoiceRecording::setClock(Clock now) {
	mNow = std::move(now);
}

// The fallback clock is one for all recorders and starts at its first use. Only differences of its
// values mean anything, and a changed system time does not stretch a take.
qint64 OrvelleVoiceRecording::now() const {
	if (mNow) return mNow();
	static QElapsedTimer clock;
	if (!clock.isValid()) clock.start();
	return clock.elapsed();
}

qint64 OrvelleVoiceRecording::elapsed() const {
	return mRecorder ? qMin<qint64>(LongestMs, now() - mRecorder->startedAt) : 0;
}

void OrvelleVoiceRecording::setApplicationState(Qt::ApplicationState state) {
	mApplicationState = state;
	if (state != Qt::ApplicationActive && (mState == u"recording" || mState == u"requesting")) stop();
}

QUrl OrvelleVoiceRecording::getFile() const {
	return mState == u"ready" && !mPath.isEmpty() ? QUrl::fromLocalFile(mPath) : QUrl();
}

void OrvelleVoiceRecording::start(const QString &folder) {
	if (mState == u"recording" || mState == u"requesting" || mApplicationState != Qt::ApplicationActive) return;
	cancel();
	// Read after cancel, which has just raised it; a value taken earlier would make begin refuse
	// its own take.
	const quint64 generation = mRecordingGeneration;
	mState = QStringLiteral("requesting");
	emit changed();
	switch (backend().permission()) {
	case OrvelleAudioBackend::Granted:
		begin(folder, generation);
		return;
	case OrvelleAudioBackend::Undetermined: {
		const QPointer<OrvelleVoiceRecording> self(this);
		backend().requestPermission([self, folder, generation](bool granted) {
			QMetaObject::invokeMethod(
			    QCoreApplication::instance(),
			    [self, folder, generation, granted] {
				    // The answer can come after the recorder is gone or the request was given up.
				    // If start noted 1 and cancel has since made it 2, the late answer changes
				    // nothing.
				    if (!self || self->mRecordingGeneration != generation) return;
				    if (granted) {
					    self->begin(folder, generation);
				    } else {
					    self->cancel();
					    self->mError = QStringLiteral("Microphone access was not allowed.");
					    emit self->changed();
				    }
			    },
			    Qt::QueuedConnection);
		});
		return;
	}
	default:
		cancel();
		mError = QStringLiteral("Allow microphone access for Orvelle in your sound settings.");
		emit changed();
	}
}

void OrvelleVoiceRecording::begin(const QString &folder, quint64 generation) {
	if (generation != mRecordingGeneration || mApplicationState != Qt::ApplicationActive) {
		cancel();
		return;
	}
	if (folder.isEmpty() || !QDir().mkpath(folder)) {
		fail(QString::fromUtf8(NotPrepared));
		return;
	}
	mPath = QDir(folder).filePath("Voice recording-" + QUuid::createUuid().toString(QUuid::WithoutBraces) + ".wav");

	auto tap = std::make_shared<Tap>();
	tap->recording = this;
	tap->generation = generation;
	OrvelleAudioBackend::Events events;
	// Runs wherever the backend calls it, so it does not touch the recorder: it converts, then
	// posts the bytes with the generation they belong to.
	events.captured = [tap](const QByteArray &pcm) {
		if (!tap->converter) return;
		const QByteArray converted = tap->converter->convert(pcm);
		if (converted.isEmpty()) return;
		const QPointer<OrvelleVoiceRecording> recording = tap->recording;
		const quint64 generation = tap->generation;
		QMetaObject::invokeMethod(
		    QCoreApplication::instance(),
		    [recording, converted, generation] {
			    if (recording) recording->captured(converted, generation);
		    },
		    Qt::QueuedConnection);
	};
	auto audio = std::make_unique<Audio>();
	audio->device = backend().capture(std::move(events));
	audio->file.setFileName(mPath);
	const OrvelleAudioBackend::Format format =
	    audio->device ? audio->device->inputFormat() : OrvelleAudioBackend::Format();
	// The format is known only from the opened device, so the converter follows capture, and the
	// callback drops buffers until it exists. The device starts last, when the placeholder header
	// is already in the file and samples can follow it.
	if (format.rate > 0 && format.channels > 0)
		tap->converter = std::make_unique<OrvelleAudioConverter>(format.rate, format.channels, Rate);
	// The file is its owner's alone from the moment it exists.
	const bool ready =
	    tap->converter && tap->converter->isValid() &&
	    audio->file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner) &&
	    audio->file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
	    audio->file.write(header(0)) == HeaderBytes && audio->device->start() == 0;
	if (!ready) {
		// mRecorder does not hold this take yet, so the cancel within fail could not close its
		// file. It is closed here, and fail then removes it through mPath.
		audio->close();
		audio.reset();
		fail(QString::fromUtf8(CouldNotStart));
		return;
	}
	// Taken after the device has started, so the time spent opening it does not count. Buffers
	// delivered meanwhile are queued and find mRecorder set.
	audio->startedAt = now();
	mRecorder = std::move(audio);
	mState = QStringLiteral("recording");
	mMeterTimer.start();
	emit changed();
}

void OrvelleVoiceRecording::captured(const QByteArray &pcm, quint64 generation) {
	// stop does not raise the generation, but it resets mRecorder, so buffers still queued after
	// it are dropped by the second test.
	if (generation != mRecordingGeneration || !mRecorder || mRecorder->full()) return;
	// Whole samples only, and never past five minutes.
	const qint64 room = LargestData - mRecorder->dataBytes;
	// Clearing the lowest bit drops a dangling byte, 4801 becoming 4800; room is even too, because
	// only even amounts are added.
	const QByteArray kept = pcm.left(qMin<qint64>(room, pcm.size() & ~qsizetype(1)));
	// An int, because the magnitude of the lowest sample, 32768, does not fit a qint16; it gives a
	// level of exactly 1.
	int peak = 0;
	for (qsizetype i = 0; i + 1 < kept.size(); i += 2)
		peak = qMax(peak, qAbs(int(qFromLittleEndian<qint16>(kept.constData() + i))));
	mRecorder->peak = qMin(1.0, peak / 32768.0);
	// Counting the take as full turns away later buffers and makes the next tick call stop. The
	// header then claims 28800000 bytes of samples, the shorter file disagrees, and valid refuses
	// it.
	if (mRecorder->file.write(kept) != kept.size()) {
		// A disk that refuses the samples ends the take; stop tests what was written.
		mRecorder->dataBytes = LargestData;
		return;
	}
	mRecorder->dataBytes += kept.size();
}

void OrvelleVoiceRecording::meterTick() {
	if (!mRecorder) return;
	mDuration = int(elapsed());
	mLevel = mRecorder->peak;
	if (mDuration <= LastTickMs && !mRecorder->full()) {
		emit changed();
		return;
	}
	stop();
}

void OrvelleVoiceRecording::stop() {
	if (mState == u"requesting") {
		cancel();
		return;
	}
	if (!mRecorder || mState != u"recording") return;
	// Read while mRecorder still exists, since elapsed gives 0 without it.
	mDuration = int(qMax<qint64>(mDuration, elapsed()));
	mMeterTimer.stop();
	const bool closed = mRecorder->close();
	mRecorder.reset();
	mLevel = 0;
	if (closed && valid(mPath)) {
		mState = QStringLiteral("ready");
		emit changed();
		return;
	}
	cancel();
	mError = QString::fromUtf8(TooShort);
	emit changed();
}

// Callable in every state. The file is closed before it is removed, as some systems refuse to
// delete an open one.
void OrvelleVoiceRecording::cancel() {
	++mRecordingGeneration;
	mMeterTimer.stop();
	if (mRecorder) mRecorder->close();
	mRecorder.reset();
	if (!mPath.isEmpty()) QFile::remove(mPath);
	mPath.clear();
	mDuration = 0;
	mLevel = 0;
	mState = QStringLiteral("idle");
	mError.clear();
	emit changed();
}

// The text is set after cancel, which clears mError.
void OrvelleVoiceRecording::fail(const QString &text) {
	cancel();
	mError = text;
	emit changed();
}

// Walks the chunks in whatever order they come, skipping unknown ones, and needs a good "fmt " and
// a good "data" whose lengths end where the file does.
bool OrvelleVoiceRecording::valid(const QString &path) {
	QFile file(path);
	if (!file.open(QIODevice::ReadOnly)) return false;
	const qint64 size = file.size();
	if (size <= 43 || size >= LargestFile) return false;
	const QByteArray head = file.read(12);
	if (head.size() != 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE" ||
	    qint64(qFromLittleEndian<quint32>(head.constData() + 4)) + 8 != size)
		return false;
	bool formatGood = false;
	bool dataGood = false;
	qint64 position = 12;
	while (size - position >= 8) {
		if (!file.seek(position)) return false;
		const QByteArray chunk = file.read(8);
		if (chunk.size() != 8) return false;
		const QByteArray id = chunk.left(4);
		const qint64 length = qFromLittleEndian<quint32>(chunk.constData() + 4);
		position += 8;
		// Compared in 64 bits, so even the largest 32-bit length cannot wrap past this test.
		if (length > size - position) return false;
		if (id == "fmt ") {
			const QByteArray format = file.read(qMin<qint64>(length, 40));
			if (format.size() < 16) return false;
			formatGood = qFromLittleEndian<quint16>(format.constData()) == 1 &&
			             qFromLittleEndian<quint16>(format.constData() + 2) == 1 &&
			             qFromLittleEndian<quint32>(format.constData() + 4) == Rate &&
			             qFromLittleEndian<quint16>(format.constData() + 14) == 16;
		} else if (id == "data") {
			dataGood = length % 2 == 0 && length >= SmallestData && length <= LargestData;
		}
		// Chunks start at even offsets: one of 5 bytes moves on by 6.
		position += length + (length % 2);
	}
	// One to seven stray bytes at the end leave position below size and fail. An odd last chunk
	// without its padding byte puts position one past size and passes this part.
	return position >= size && formatGood && dataGood;
}
