// Live voice and voice notes in tests: a look inside the voice and recording objects, the fake
// service with its voice stream, and scripted sound devices.
#pragma once

#include "FakeAssistant.h"
#include "FakeAudioBackend.h"
#include "FakeTovik7Account.h"
#include "FakeTovik7Server.h"
#include "FakeVoiceServer.h"
#include "service/OrvelleSupervisor.h"
#include "service/OrvelleSupervisorVoice.h"
#include "service/OrvelleVoiceRecording.h"

#include <QSettings>
#include <QtEndian>
#include <memory>

struct OrvelleSupervisorVoiceTestAccess {
	static QWebSocket &socket(OrvelleSupervisorVoice &voice) {
		return voice.socket();
	}
	// The voice stream's socket as it is, without making it.
	static const QWebSocket *existingSocket(const OrvelleSupervisorVoice &voice) {
		return voice.mSocket;
	}
	static QByteArray pending(OrvelleSupervisorVoice &voice) {
		return voice.mPendingCapture;
	}
	static quint64 session(OrvelleSupervisorVoice &voice) {
		return voice.mSessionGeneration;
	}
	static qint64 queued(OrvelleSupervisorVoice &voice) {
		return voice.mQueuedFrames;
	}
	static bool hasAudio(OrvelleSupervisorVoice &voice) {
		return voice.mAudio != nullptr;
	}
	static QString ticket(OrvelleSupervisorVoice &voice) {
		return voice.mTicket;
	}
	static void setLastInput(OrvelleSupervisorVoice &voice, qint64 ms) {
		voice.mLastInputTime = ms;
	}
	static void watchdogTick(OrvelleSupervisorVoice &voice) {
		voice.watchdogTick();
	}
};

namespace voice_test {

inline const QString Base = QStringLiteral("https://app.tovik7.example/app/api/v2");
inline const char Unavailable[] = "Voice is unavailable. Check microphone access and reconnect.";
inline const char InvalidAudio[] = "Voice received an invalid audio response.";
inline const char Disconnected[] = "Voice disconnected. Your saved conversation is kept.";

// n mono samples of value.
inline QByteArray samples(int n, qint16 value = 1000) {
	QByteArray bytes(n * 2, Qt::Uninitialized);
	for (int i = 0; i < n; ++i)
		qToLittleEndian(value, bytes.data() + 2 * i);
	return bytes;
}

// The fake service with its Assistant and voice stream, and sound devices, for one test.
struct VoiceService {
	orvelle::test::FakeTovik7Server server;
	orvelle::test::FakeTovik7Account account{server};
	orvelle::test::FakeAssistant assistant{server, account};
	orvelle::test::FakeVoiceServer stream{server, assistant};
	std::shared_ptr<orvelle::test::FakeAudioBackend> audio = std::make_shared<orvelle::test::FakeAudioBackend>();

	VoiceService() {
		QSettings().remove("tovik7");
	}
	~VoiceService() {
		QSettings().remove("tovik7");
	}
	int streamRequests() const {
		return server.count("GET", orvelle::test::FakeVoiceServer::Path);
	}
};

} // namespace voice_test
