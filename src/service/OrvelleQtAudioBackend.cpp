#include "OrvelleQtAudioBackend.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QAudioSource>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimer>
#include <QtEndian>
#include <cmath>
#include <deque>

namespace {
constexpr int OutputRate = 24000;
constexpr int PumpMs = 10;
// The largest captured buffer handed on at once, in frames.
constexpr qsizetype TapFrames = 960;

QByteArray deviceIds(const QList<QAudioDevice> &devices) {
	QByteArray ids;
	for (const QAudioDevice &device : devices)
		ids += device.id() + '\n';
	return ids;
}

// Samples of format as signed 16-bit little-endian.
QByteArray toInt16(const QByteArray &bytes, QAudioFormat::SampleFormat format) {
	if (format == QAudioFormat::Int16) return bytes;
	const int size = format == QAudioFormat::UInt8 ? 1 : 4;
	const qsizetype count = bytes.size() / size;
	QByteArray out(count * 2, Qt::Uninitialized);
	const char *data = bytes.constData();
	for (qsizetype i = 0; i < count; ++i) {
		qint16 sample = 0;
		if (format == QAudioFormat::UInt8) {
			sample = qint16((int(quint8(data[i])) - 128) << 8);
		} else if (format == QAudioFormat::Int32) {
			sample = qint16(qFromLittleEndian<qint32>(data + 4 * i) >> 16);
		} else {
			const float value = qFromLittleEndian<float>(data + 4 * i);
			sample = qint16(std::lround(qBound(-1.0f, value, 1.0f) * 32767.0f));
		}
		qToLittleEndian(sample, out.data() + 2 * i);
	}
	return out;
}

class QtAudioDevice : public OrvelleAudioBackend::Device {
public:
	QtAudioDevice(OrvelleAudioBackend::Events events, int wantedRate, bool output)
	    : mEvents(std::move(events)), mOutput(output), mInput(QMediaDevices::defaultAudioInput()) {
		if (!mInput.isNull()) {
			QAudioFormat format;
			format.setSampleRate(wantedRate);
			format.setChannelCount(1);
			format.setSampleFormat(QAudioFormat::Int16);
			mFormat = mInput.isFormatSupported(format) ? format : mInput.preferredFormat();
		}
		mInputIds = deviceIds(QMediaDevices::audioInputs());
		mOutputIds = deviceIds(QMediaDevices::audioOutputs());
		// Only a real change of the device lists counts, not a first enumeration.
		QObject::connect(&mDevices, &QMediaDevices::audioInputsChanged, &mContext, [this] { devicesChanged(); });
		QObject::connect(&mDevices, &QMediaDevices::audioOutputsChanged, &mContext, [this] { devicesChanged(); });
		mPump.setInterval(PumpMs);
		QObject::connect(&mPump, &QTimer::timeout, &mContext, [this] { pump(); });
	}
	~QtAudioDevice() override {
		mPump.stop();
		QObject::disconnect(&mDevices, nullptr, &mContext, nullptr);
		if (mSource) mSource->stop();
		if (mSink) mSink->stop();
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
		if (mOutput) return openSink();
		return 0;
	}

	void setInputMuted(bool muted) override {
		if (mSource) mSource->setVolume(muted ? 0.0 : 1.0);
	}

	void play(const QByteArray &pcm, std::function<void()> played) override {
		mPending += pcm;
		mQueuedBytes += pcm.size();
		mChunks.push_back({mQueuedBytes, std::move(played)});
		pump();
		mPump.start();
	}

	void stopPlayback() override {
		mPump.stop();
		mPending.clear();
		// Every dropped chunk still reports its end.
		std::deque<Chunk> dropped;
		dropped.swap(mChunks);
		if (mSink) {
			mSink->stop();
			openSink();
		}
		for (Chunk &chunk : dropped)
			chunk.played();
	}

private:
	struct Chunk {
		qint64 end = 0; // bytes queued since the sink opened, this chunk included
		std::function<void()> played;
	};

	int openSink() {
		QAudioFormat format;
		format.setSampleRate(OutputRate);
		format.setChannelCount(1);
		format.setSampleFormat(QAudioFormat::Int16);
		mSink = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), format);
		mOutputIo = mSink->start();
		mQueuedBytes = 0;
		if (!mOutputIo || mSink->error() != QAudio::NoError) return qMax(1, int(mSink->error()));
		return 0;
	}

	void read(QIODevice *input) {
		// Whole frames only: a frame cut in two would swap the channels of everything after it.
		mInputRest += input->readAll();
		const qsizetype frameBytes = qMax(1, mFormat.bytesPerFrame());
		const qsizetype whole = mInputRest.size() - mInputRest.size() % frameBytes;
		const QByteArray samples = toInt16(mInputRest.left(whole), mFormat.sampleFormat());
		mInputRest.remove(0, whole);
		const qsizetype step = TapFrames * 2 * qMax(1, mFormat.channelCount());
		for (qsizetype offset = 0; offset < samples.size(); offset += step)
			if (mEvents.captured) mEvents.captured(samples.mid(offset, step));
	}

	void pump() {
		if (!mSink || !mOutputIo) return;
		const qint64 room = qMin<qint64>(mSink->bytesFree(), mPending.size());
		if (room > 0) {
			const qint64 written = mOutputIo->write(mPending.constData(), room & ~qint64(1));
			if (written > 0) {
				if (mEvents.rendered) mEvents.rendered(mPending.left(written));
				mPending.remove(0, written);
				mPlayedSinceWrite = false;
			}
		}
		// What the sink has played of ours so far, in bytes; and once it ran dry after playing what
		// was last written, everything has been played.
		if (mSink->state() == QAudio::ActiveState) mPlayedSinceWrite = true;
		const qint64 processed = mSink->processedUSecs() * OutputRate * 2 / 1000000;
		const bool drained = mPending.isEmpty() && mPlayedSinceWrite && mSink->state() == QAudio::IdleState;
		while (!mChunks.empty() && (drained || mChunks.front().end <= processed)) {
			Chunk chunk = std::move(mChunks.front());
			mChunks.pop_front();
			chunk.played();
		}
		if (mChunks.empty() && mPending.isEmpty()) mPump.stop();
	}

	void devicesChanged() {
		const QByteArray inputs = deviceIds(QMediaDevices::audioInputs());
		const QByteArray outputs = deviceIds(QMediaDevices::audioOutputs());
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
	QObject mContext;
	QTimer mPump;
	QByteArray mInputIds;
	QByteArray mOutputIds;
	std::unique_ptr<QAudioSource> mSource;
	std::unique_ptr<QAudioSink> mSink;
	QIODevice *mOutputIo = nullptr;
	QByteArray mInputRest;
	QByteArray mPending;
	qint64 mQueuedBytes = 0;
	bool mPlayedSinceWrite = false;
	std::deque<Chunk> mChunks;
};
} // namespace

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

std::shared_ptr<OrvelleAudioBackend> OrvelleAudioBackend::system() {
	return std::make_shared<OrvelleQtAudioBackend>();
}
