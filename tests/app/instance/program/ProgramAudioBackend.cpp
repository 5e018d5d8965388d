/*
 * Stands in for microphone and speakers with timers instead of hardware. speak appends a WAV
 * file's samples to one buffer shared by the devices, and each started device takes a frame from
 * it at every clock tick. Answer chunks go the other way: play gives each an end time, and a
 * second timer reports it played once that time has passed. install hands the backend to the
 * supervisor when the main window changes.
 */
#include "ProgramAudioBackend.h"

#include "app/App.h"
#include "service/OrvelleSupervisor.h"
#include "service/Tovik7Service.h"

#include <QDateTime>
#include <QFile>
#include <QPointer>
#include <QQmlEngine>
#include <QTimer>
#include <QtEndian>
#include <cstdio>
#include <deque>
#include <memory>

namespace {
// 16000 samples a second for 0.02 s is 320 samples of 2 bytes.
constexpr int FrameBytes = 640;      // 20 ms of 16 kHz mono
constexpr int OutputBytesPerMs = 48; // 24 kHz mono, 16 bits

// What the test gave the microphone to say, shared by the devices of the run.
QByteArray &spoken() {
	static QByteArray samples;
	return samples;
}

void print(const QString &line) {
	std::printf("%s\n", qPrintable(line));
	std::fflush(stdout);
}

class ProgramDevice : public OrvelleAudioBackend::Device {
public:
	ProgramDevice(OrvelleAudioBackend::Events events, bool output) : mEvents(std::move(events)), mOutput(output) {
		mClock.setInterval(20);
		// The device is no QObject, so mContext serves as the connections' context.
		QObject::connect(&mClock, &QTimer::timeout, &mContext, [this] { tick(); });
		mSpeaker.setInterval(10);
		QObject::connect(&mSpeaker, &QTimer::timeout, &mContext, [this] { speak(); });
	}
	~ProgramDevice() override {
		mClock.stop();
		mSpeaker.stop();
	}
	OrvelleAudioBackend::Format inputFormat() const override {
		return {16000, 1};
	}
	int start() override {
		mClock.start();
		return 0;
	}
	void setInputMuted(bool muted) override {
		mMuted = muted;
	}
	void play(const QByteArray &pcm, std::function<void()> played) override {
		// A capture-only device has no speakers: the chunk counts as played at once, so its sender
		// is not left waiting.
		if (!mOutput) {
			played();
			return;
		}
		if (mEvents.rendered) mEvents.rendered(pcm);
		// Chunks play one after the other, each for as long as it lasts.
		const qint64 now = QDateTime::currentMSecsSinceEpoch();
		// A chunk starts when the one before ends, or now if nothing plays. Two chunks of 4800
		// bytes given at time 1000 last 100 ms each and end at 1100 and 1200.
		mFreeAt = qMax(mFreeAt, now) + qMax<qint64>(1, pcm.size() / OutputBytesPerMs);
		mQueue.push_back({mFreeAt, pcm.size(), std::move(played)});
		mSpeaker.start();
	}
	void stopPlayback() override {
		// What is still queued is dropped, each chunk reported once.
		mFreeAt = 0;
		mSpeaker.stop();
		// The queue is emptied before the callbacks run, so a callback that plays something new
		// adds to a fresh queue. Dropped bytes are not added to mHeard.
		auto dropped = std::exchange(mQueue, {});
		print("sound stopped");
		for (Chunk &chunk : dropped)
			chunk.played();
	}

private:
	struct Chunk {
		qint64 end = 0;
		qsizetype bytes = 0;
		std::function<void()> played;
	};

	void speak() {
		const qint64 now = QDateTime::currentMSecsSinceEpoch();
		while (!mQueue.empty() && mQueue.front().end <= now) {
			Chunk chunk = std::move(mQueue.front());
			// Taken off the queue before its callback, which may itself call play or stopPlayback.
			mQueue.pop_front();
			mHeard += chunk.bytes;
			print(QString("sound heard %1").arg(mHeard));
			chunk.played();
		}
		if (mQueue.empty()) mSpeaker.stop();
	}
	void tick() {
		QByteArray frame(FrameBytes, '\0');
		QByteArray &queue = spoken();
		const QByteArray voice = queue.left(FrameBytes);
		// Samples are used up even while muted, so what is spoken then is lost rather than heard
		// later. A last piece shorter than a frame is filled up with silence.
		queue.remove(0, voice.size());
		if (!mMuted) frame.replace(0, voice.size(), voice);
		if (mEvents.captured) mEvents.captured(frame);
	}

	OrvelleAudioBackend::Events mEvents;
	bool mOutput = false;
	bool mMuted = false;
	QObject mContext;
	QTimer mClock;
	QTimer mSpeaker;
	qint64 mFreeAt = 0;
	std::deque<Chunk> mQueue;
	qint64 mHeard = 0;
};
} // namespace

std::unique_ptr<OrvelleAudioBackend::Device> ProgramAudioBackend::voice(Events events) {
	return std::make_unique<ProgramDevice>(std::move(events), true);
}

std::unique_ptr<OrvelleAudioBackend::Device> ProgramAudioBackend::capture(Events events) {
	return std::make_unique<ProgramDevice>(std::move(events), false);
}

bool ProgramAudioBackend::speak(const QString &file) {
	QFile wav(file);
	if (!wav.open(QIODevice::ReadOnly)) return false;
	const QByteArray bytes = wav.readAll();
	// The canonical 44-byte header of PCM: 16 kHz, mono, 16 bits.
	if (bytes.size() < 44 || !bytes.startsWith("RIFF") || bytes.mid(8, 8) != "WAVEfmt " ||
	    qFromLittleEndian<quint16>(bytes.constData() + 20) != 1 ||
	    qFromLittleEndian<quint16>(bytes.constData() + 22) != 1 ||
	    qFromLittleEndian<quint32>(bytes.constData() + 24) != 16000 ||
	    qFromLittleEndian<quint16>(bytes.constData() + 34) != 16 || bytes.mid(36, 4) != "data")
		return false;
	// Bytes 40 to 43 hold the data length, so chunks after the samples are left out. A length of
	// 32000 is one second, or 50 frames.
	spoken() += bytes.mid(44, qFromLittleEndian<quint32>(bytes.constData() + 40));
	return true;
}

void ProgramAudioBackend::install(App &app) {
	if (qEnvironmentVariable("ORVELLE_TEST_SOUND") != u"stand-in") return;
	const auto backend = std::make_shared<ProgramAudioBackend>();
	QObject::connect(&app, &App::mainWindowChanged, &app, [&app, backend] {
		QQmlEngine *engine = app.getEngine();
		const int type = qmlTypeId("Kestrova", 1, 0, "Tovik7");
		// A type id below zero means the QML type is not registered; that, like a missing engine
		// or service, ends in "sound devices missing".
		auto *service = engine && type >= 0 ? engine->singletonInstance<Tovik7Service *>(type) : nullptr;
		auto *supervisor = service ? qobject_cast<OrvelleSupervisor *>(service->getSupervisor()) : nullptr;
		if (supervisor) supervisor->setAudioBackend(backend);
		print(supervisor ? "sound devices ready" : "sound devices missing");
	});
}
