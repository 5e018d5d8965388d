// The audio side of live voice: the graph of one session, capture cut into 20 ms frames with
// back-pressure from the socket, playback counted until heard, and the input watchdog. What the
// devices report comes from their audio thread and reaches the voice object only as queued calls
// with copies of the data and the generation it belongs to.
#include "OrvelleSupervisorVoice.h"

#include "service/OrvelleAudioConverter.h"
#include "service/OrvelleEchoCanceller.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPointer>
#include <QtEndian>

namespace {
constexpr int CaptureRate = 16000;
constexpr qsizetype FrameBytes = 640;
constexpr qint64 SlowSocketBytes = 32001;
constexpr qsizetype LargestChunk = 262144;
constexpr qint64 QueuedFramesLimit = 2160000;

const char Slow[] = "The connection is too slow for voice. Tap the microphone to reconnect.";
const char NoArrival[] = "No microphone audio is arriving. Check your input device and reconnect.";
const char DeviceChanged[] = "Your audio device changed. Tap the microphone to reconnect.";
const char NoInput[] = "No microphone input is available. Choose a connected input device.";

qint64 now() {
	return QDateTime::currentMSecsSinceEpoch();
}

// Runs call on the UI thread, unless voice is gone by then.
template <typename Call> void post(const QPointer<OrvelleSupervisorVoice> &voice, Call call) {
	QMetaObject::invokeMethod(
	    QCoreApplication::instance(),
	    [voice, call] {
		    if (voice) call(voice.data());
	    },
	    Qt::QueuedConnection);
}

// What the capture side of one graph keeps on the audio thread.
struct Tap {
	QPointer<OrvelleSupervisorVoice> voice;
	quint64 generation = 0;
	OrvelleEchoCanceller echo;
	std::unique_ptr<OrvelleAudioConverter> converter;
};
} // namespace

bool OrvelleSupervisorVoice::beginAudio() {
	auto tap = std::make_shared<Tap>();
	tap->voice = this;
	tap->generation = mSessionGeneration;
	OrvelleAudioBackend::Events events;
	events.captured = [tap](const QByteArray &pcm) {
		if (!tap->converter) return;
		const QByteArray converted = tap->echo.capture(tap->converter->convert(pcm));
		if (converted.isEmpty()) return;
		const quint64 generation = tap->generation;
		post(tap->voice,
		     [converted, generation](OrvelleSupervisorVoice *voice) { voice->input(converted, generation); });
	};
	events.rendered = [tap](const QByteArray &pcm) { tap->echo.played(pcm); };
	events.devicesChanged = [tap] {
		const quint64 generation = tap->generation;
		post(tap->voice, [generation](OrvelleSupervisorVoice *voice) { voice->devicesChanged(generation); });
	};
	events.outputFailed = [tap](int code) {
		const quint64 generation = tap->generation;
		post(tap->voice, [code, generation](OrvelleSupervisorVoice *voice) { voice->outputFailed(code, generation); });
	};

	std::unique_ptr<OrvelleAudioBackend::Device> device = backend().voice(std::move(events));
	const auto deviceFailed = [this](int code) {
		mError = QStringLiteral("The audio device could not start (%1). Check your microphone and speakers, then "
		                        "reconnect.")
		             .arg(code);
		return false;
	};
	if (!device) return deviceFailed(-1);
	if (!tap->echo.isValid()) {
		mError = QStringLiteral("Echo cancellation could not start (0). Check the input and output devices.");
		return false;
	}
	const OrvelleAudioBackend::Format format = device->inputFormat();
	if (format.rate <= 0 || format.channels <= 0) {
		mError = QString::fromUtf8(NoInput);
		return false;
	}
	auto converter = std::make_unique<OrvelleAudioConverter>(format.rate, format.channels, CaptureRate);
	if (!converter->isValid()) return false;
	tap->converter = std::move(converter);
	if (const int code = device->start()) return deviceFailed(code);

	mAudio = std::make_unique<Audio>(std::move(device));
	mLastInputTime = now();
	mInputWatchdog.start();
	return true;
}

void OrvelleSupervisorVoice::input(QByteArray pcm, quint64 generation) {
	if (generation != mSessionGeneration || !mAudio || !active()) return;
	mLastInputTime = now();
	if (mSocket->bytesToWrite() >= SlowSocketBytes) {
		finish(QString::fromUtf8(Slow));
		return;
	}
	int peak = 0;
	for (qsizetype i = 0; i + 1 < pcm.size(); i += 2)
		peak = qMax(peak, qAbs(int(qFromLittleEndian<qint16>(pcm.constData() + i))));
	mLevel = peak / 32768.0;
	if (mMuted) {
		// Silence still goes out, so that the service's timing stays whole.
		mLevel = 0;
		pcm.fill('\0');
	}
	mPendingCapture += pcm;
	while (mPendingCapture.size() >= FrameBytes) {
		mSocket->sendBinaryMessage(mPendingCapture.left(FrameBytes));
		mPendingCapture.remove(0, FrameBytes);
	}
	emit changed();
}

bool OrvelleSupervisorVoice::play(const QByteArray &pcm) {
	const qint64 frames = pcm.size() / 2;
	if (!mAudio || pcm.isEmpty() || pcm.size() % 2 || pcm.size() > LargestChunk ||
	    frames + mQueuedFrames > QueuedFramesLimit)
		return false;
	mQueuedFrames += frames;
	mPhase = QStringLiteral("speaking");
	const QPointer<OrvelleSupervisorVoice> self(this);
	const quint64 session = mSessionGeneration;
	const quint64 interruption = mInterruptGeneration;
	mAudio->device->play(pcm, [self, frames, session, interruption] {
		post(self, [frames, session, interruption](OrvelleSupervisorVoice *voice) {
			voice->played(frames, session, interruption);
		});
	});
	emit changed();
	return true;
}

void OrvelleSupervisorVoice::played(qint64 frames, quint64 session, quint64 interruption) {
	if (session != mSessionGeneration || interruption != mInterruptGeneration) return;
	mQueuedFrames = qMax<qint64>(0, mQueuedFrames - frames);
	if (mQueuedFrames > 0 || mPhase != u"speaking") return;
	mPhase = QStringLiteral("listening");
	emit changed();
}

void OrvelleSupervisorVoice::muteAudio() {
	if (mAudio) mAudio->device->setInputMuted(mMuted);
}

void OrvelleSupervisorVoice::stopPlayback() {
	// The completions of the dropped chunks carry the old generation and count for nothing.
	++mInterruptGeneration;
	if (mAudio) mAudio->device->stopPlayback();
	mQueuedFrames = 0;
	mPhase = QStringLiteral("listening");
}

void OrvelleSupervisorVoice::watchdogTick() {
	if (mAudio && now() - mLastInputTime > mSilenceLimitMs) finish(QString::fromUtf8(NoArrival));
}

void OrvelleSupervisorVoice::devicesChanged(quint64 session) {
	if (session == mSessionGeneration && active()) finish(QString::fromUtf8(DeviceChanged));
}

void OrvelleSupervisorVoice::outputFailed(int code, quint64 session) {
	// No answer could be heard any more: the session ends rather than speak into nothing.
	if (session == mSessionGeneration && active())
		finish(QStringLiteral("The speakers stopped working (%1). Check your audio device, then reconnect.").arg(code));
}
