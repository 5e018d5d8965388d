/*
 * Captures from the default microphone and, for voice, plays to the default speaker through Qt
 * Multimedia. Captured bytes go through read(), which cuts them at whole frames, converts them to
 * 16-bit and passes them to the captured event in pieces; playback goes to OrvelleAudioPlayback,
 * which is given a QtAudioOutput. The input format is settled in the constructor and may differ
 * from the wanted one, so consumers have to go by inputFormat().
 */
#include "OrvelleQtAudioBackend.h"

#include "service/OrvelleAudioPlayback.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QAudioSource>
#include <QIODevice>
#include <QMediaDevices>
#include <QtEndian>
#include <cmath>

namespace {
constexpr int OutputRate = 24000;
// The largest captured buffer handed on at once, in frames.
constexpr qsizetype TapFrames = 960;

// Joins the ids in list order so that two device lists compare as one byte string; a changed order
// counts as a difference too.
QByteArray deviceIds(const QList<QAudioDevice> &devices) {
	QByteArray ids;
	for (const QAudioDevice &device : devices)
		ids += device.id() + '\n';
	return ids;
}

// Samples of format as signed 16-bit little-endian.
QByteArray toInt16(const QByteArray &bytes, QAudioFormat::SampleFormat format) {
	if (format == QAudioFormat::Int16) return bytes;
	// Int16 has already returned, which leaves one byte for UInt8 and four for Int32 or Float.
	const int size = format == QAudioFormat::UInt8 ? 1 : 4;
	const qsizetype count = bytes.size() / size;
	QByteArray out(count * 2, Qt::Uninitialized);
	const char *data = bytes.constData();
	for (qsizetype i = 0; i < count; ++i) {
		qint16 sample = 0;
		if (format == QAudioFormat::UInt8) {
			// Silence is 128 in unsigned 8-bit: 128 becomes 0, 255 becomes 32512 and 0 becomes
			// -32768.
			sample = qint16((int(quint8(data[i])) - 128) << 8);
		} else if (format == QAudioFormat::Int32) {
			// Keeps the upper 16 bits: 65536 becomes 1.
			sample = qint16(qFromLittleEndian<qint32>(data + 4 * i) >> 16);
		} else {
			const float value = qFromLittleEndian<float>(data + 4 * i);
			// Clamped first, since a float may lie beyond full scale and overflow 16 bits: 1.5
			// becomes 32767, 0.5 becomes 16384.
			sample = qint16(std::lround(qBound(-1.0f, value, 1.0f) * 32767.0f));
		}
		qToLittleEndian(sample, out.data() + 2 * i);
	}
	return out;
}

// The default output as a QAudioSink fed in push mode at 24 kHz: its processed time tells what it
// has played.
class QtAudioOutput : public OrvelleAudioPlayback::Output {
public:
	int open() override {
		QAudioFormat format;
		format.setSampleRate(OutputRate);
		format.setChannelCount(1);
		format.setSampleFormat(QAudioFormat::Int16);
		mSink = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), format);
		mIo = mSink->start();
		// A missing device counts as a failure even when the sink reports no error: qMax turns
		// that 0 into 1, because 0 means success.
		if (!mIo || mSink->error() != QAudio::NoError) return qMax(1, int(mSink->error()));
		return 0;
	}
	void close() override {
		if (mSink) mSink->stop();
		// In push mode the device belongs to the sink, so it is forgotten here, not deleted. From
		// then on bytesFree() gives 0 and write() gives -1.
		mIo = nullptr;
	}
	qint64 bytesFree() const override {
		return mIo ? mSink->bytesFree() : 0;
	}
	qint64 write(const QByteArray &bytes) override {
		return mIo ? mIo->write(bytes) : -1;
	}
	qint64 playedBytes() const override {
		// Microseconds to bytes of 16-bit mono: 500000 * 24000 * 2 / 1000000 = 24000. Multiplying
		// first keeps the fractions of a second.
		return mSink ? mSink->processedUSecs() * OutputRate * 2 / 1000000 : 0;
	}
	bool active() const override {
		return mSink && mSink->state() == QAudio::ActiveState;
	}
	bool idle() const override {
		return mSink && mSink->state() == QAudio::IdleState;
	}

private:
	std::unique_ptr<QAudioSink> mSink;
	QIODevice *mIo = nullptr;
};

// A microphone with optional playback. The default input is picked once, in the constructor; a
// later change of devices is reported but does not move the capture.
class QtAudioDevice : public OrvelleAudioBackend::Device {
public:
	QtAudioDevice(OrvelleAudioBackend::Events events, int wantedRate, bool output)
	    : mEvents(std::move(events)), mOutput(output), mInput(QMediaDevices::defaultAudioInput()) {
		if (!mInput.isNull()) {
			QAudioFormat format;
			format.setSampleRate(wantedRate);
			format.setChannelCount(1);
			format.setSampleFormat(QAudioFormat::Int16);
			// The preferred format may bring another rate, more channels or another sample type.
			// read() converts the sample type; rate and channels stay as they are.
			mFormat = mInput.isFormatSupported(format) ? format : mInput.preferredFormat();
		}
		mInputIds = deviceIds(QMediaDevices::audioInputs());
		mOutputIds = deviceIds(QMediaDevices::audioOutputs());
		// Only a real change of the device lists counts, not a first enumeration.
		QObject::connect(&mDevices, &QMediaDevices::audioInputsChanged, &mContext, [this] { devicesChanged(); });
		QObject::connect(&mDevices, &QMediaDevices::audioOutputsChanged, &mContext, [this] { devicesChanged(); });
		if (output)
			mPlayback = std::make_unique<OrvelleAudioPlayback>(
			    std::make_unique<QtAudioOutput>(),
			    OrvelleAudioPlayback::Events{mEvents.rendered, mEvents.outputFailed});
	}
	~QtAudioDevice() override {
		// Cut off first, so that no change of devices is handled while the members are being taken
		// down.
		QObject::disconnect(&mDevices, nullptr, &mContext, nullptr);
		if (mSource) mSource->stop();
		mPlayback.reset();
	}

	OrvelleAudioBackend::Format inputFormat() const override {
		return {mFormat.sampleRate(), mFormat.channelCount()};
	}

	int start() override {
		if (mInput.isNull() || !mFormat.isValid()) return int(QAudio::OpenError);
		mSource = std::make_unique<QAudioSource>(mInput, mFormat);
		QIODevice *input = mSource->start();
		if (!input || mSource->error() != QAudio::NoError) return qMax(1, int(mSource->error()));
		QObject::connect(input, &QIODevice::readyRead, &mContext, [this, input] { read(input); });
		return mPlayback ? mPlayback->start() : 0;
	}

	void setInputMuted(bool muted) override {
		// Mutes by volume and leaves the source running. Before start() there is no source, and
		// the call has no effect.
		if (mSource) mSource->setVolume(muted ? 0.0 : 1.0);
	}

	// Without playback the callback runs before this returns, so a caller that waits for it still
	// goes on.
	void play(const QByteArray &pcm, std::function<void()> played) override {
		if (mPlayback)
			mPlayback->play(pcm, std::move(played));
		else
			played();
	}

	void stopPlayback() override {
		if (mPlayback) mPlayback->stop();
	}

private:
	void read(QIODevice *input) {
		// Whole frames only: a frame cut in two would swap the channels of everything after it.
		mInputRest += input->readAll();
		const qsizetype frameBytes = qMax(1, mFormat.bytesPerFrame());
		// With 4 bytes a frame, 10 waiting bytes give 8 to convert and leave 2 for the next read.
		const qsizetype whole = mInputRest.size() - mInputRest.size() % frameBytes;
		const QByteArray samples = toInt16(mInputRest.left(whole), mFormat.sampleFormat());
		mInputRest.remove(0, whole);
		// 960 frames are 1920 bytes in mono and 3840 in stereo; the last piece may be shorter.
		const qsizetype step = TapFrames * 2 * qMax(1, mFormat.channelCount());
		for (qsizetype offset = 0; offset < samples.size(); offset += step)
			if (mEvents.captured) mEvents.captured(samples.mid(offset, step));
	}

	void devicesChanged() {
		const QByteArray inputs = deviceIds(QMediaDevices::audioInputs());
		const QByteArray outputs = deviceIds(QMediaDevices::audioOutputs());
		// Outputs matter only with playback: a capture-only device ignores a speaker that comes or
		// goes.
		if (inputs == mInputIds && (!mOutput || outputs == mOutputIds)) return;
		mInputIds = inputs;
		mOutputIds = outputs;
		if (mEvents.devicesChanged) mEvents.devicesChanged();
	}

	OrvelleAudioBackend::Events mEvents;
	bool mOutput = false;
	QAudioDevice mInput;
	QAudioFormat mFormat;
	QMediaDevices mDevices;
	// Receiver of the lambda connections, since this class is no QObject itself.
	QObject mContext;
	QByteArray mInputIds;
	QByteArray mOutputIds;
	std::unique_ptr<QAudioSource> mSource;
	QByteArray mInputRest;
	std::unique_ptr<OrvelleAudioPlayback> mPlayback;
};
} // namespace

// Goes by the presence of an input device, without asking the system: no microphone counts as
// refused.
OrvelleAudioBackend::Permission OrvelleQtAudioBackend::permission() {
	return QMediaDevices::audioInputs().isEmpty() ? Refused : Granted;
}

void OrvelleQtAudioBackend::requestPermission(std::function<void(bool granted)> answer) {
	answer(permission() == Granted);
}

std::unique_ptr<OrvelleAudioBackend::Device> OrvelleQtAudioBackend::voice(Events events) {
	return std::make_unique<QtAudioDevice>(std::move(events), 16000, true);
}

std::unique_ptr<OrvelleAudioBackend::Device> OrvelleQtAudioBackend::capture(Events events) {
	return std::make_unique<QtAudioDevice>(std::move(events), 48000, false);
}

// The base class's factory is defined here, so callers get the Qt backend without naming it.
std::shared_ptr<OrvelleAudioBackend> OrvelleAudioBackend::system() {
	return std::make_shared<OrvelleQtAudioBackend>();
}
