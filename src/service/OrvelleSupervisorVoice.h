// Live voice with the Assistant: a websocket to the service, opened with a one-use ticket, that
// carries the microphone as 16 kHz mono PCM in frames of 20 ms and brings back the assistant's
// spoken answers at 24 kHz. The user may mute the microphone or cut the answer short. The
// service stores the spoken turns in the open conversation; historyChanged tells the controller
// to read it again. Every way a session ends goes through finish.
#pragma once

#include "service/OrvelleAudioBackend.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>
#include <functional>
#include <memory>

class OrvelleSupervisorVoice : public QObject {
	Q_OBJECT
	// "idle", "connecting", "listening" or "speaking".
	Q_PROPERTY(QString phase MEMBER mPhase NOTIFY changed)
	// The last error or notice; empty when none.
	Q_PROPERTY(QString error MEMBER mError NOTIFY changed)
	Q_PROPERTY(bool muted MEMBER mMuted NOTIFY changed)
	// Peak of the last captured buffer, 0 to 1.
	Q_PROPERTY(double level MEMBER mLevel NOTIFY changed)
public:
	// The audio graph of one session: its device stops and reports nothing more once destroyed.
	class Audio {
	public:
		explicit Audio(std::unique_ptr<OrvelleAudioBackend::Device> device) : device(std::move(device)) {
		}
		std::unique_ptr<OrvelleAudioBackend::Device> device;
	};

	explicit OrvelleSupervisorVoice(QObject *parent = nullptr);
	// Ends a running session: "stop" goes out and the socket closes.
	~OrvelleSupervisorVoice() override;

	// The sound devices; the system's when none was set.
	void setBackend(std::shared_ptr<OrvelleAudioBackend> backend);
	// The application became active or went to the background.
	void setApplicationState(Qt::ApplicationState state);
	// For tests: the wait for "ready", the input watchdog's period and the silence it allows.
	void setTimings(int connectMs, int watchdogMs, int silenceMs);

	QString getPhase() const {
		return mPhase;
	}
	QString getError() const {
		return mError;
	}
	bool isMuted() const {
		return mMuted;
	}
	double getLevel() const {
		return mLevel;
	}
	bool active() const {
		return mPhase != u"idle";
	}

	// Ends the session without an error text.
	Q_INVOKABLE void stop();
	Q_INVOKABLE void mute();
	Q_INVOKABLE void interrupt();

	// Opens a session on the API base with the access token and the service's ticket. The token is
	// overwritten after use.
	void start(QUrl base, QString token, QJsonObject ticket);
	// Whether base, token and ticket are what a session may start with.
	static bool valid(const QUrl &base, const QString &token, const QJsonObject &ticket);
	// The microphone's permission: answered at once when decided, else later on the UI thread.
	void permission(std::function<void(bool granted)> answer);
	// One message of the server.
	void receive(const QByteArray &message);
	// Ends the session with reason as the error text (empty: none).
	void finish(const QString &reason);

	// The audio side (OrvelleSupervisorVoiceAudio.cpp): builds and starts the graph, takes one
	// converted capture buffer of a session, queues one answer chunk.
	bool beginAudio();
	void input(QByteArray pcm, quint64 generation);
	bool play(const QByteArray &pcm);

signals:
	void changed();
	// The service stored something in the open conversation.
	void historyChanged();

private:
	friend struct OrvelleSupervisorVoiceTestAccess;

	OrvelleAudioBackend &backend();
	// The voice stream's socket, made with its signals on the first session: a websocket loads
	// the TLS libraries as it is made, which a start without live voice has no use for.
	QWebSocket &socket();
	void connected();
	void send(const QJsonObject &message);
	void watchdogTick();
	// The graph's side of mute and interruption: the input follows muted; playback stops, its
	// completions count for nothing and the phase returns to "listening".
	void muteAudio();
	void stopPlayback();
	// Playback of frames of a chunk ended (UI thread).
	void played(qint64 frames, quint64 session, quint64 interruption);
	void devicesChanged(quint64 session);
	void outputFailed(int code, quint64 session);

	std::unique_ptr<Audio> mAudio;
	QWebSocket *mSocket = nullptr;
	QTimer mConnectTimer;
	QTimer mInputWatchdog;
	QString mPhase = QStringLiteral("idle");
	QString mError;
	QString mTicket;
	// The socket of this session connected.
	bool mSocketOpened = false;
	bool mMuted = false;
	double mLevel = 0;
	QByteArray mPendingCapture;
	quint64 mSessionGeneration = 0;
	quint64 mInterruptGeneration = 0;
	qint64 mLastInputTime = 0;
	qint64 mQueuedFrames = 0;

	std::shared_ptr<OrvelleAudioBackend> mBackend;
	Qt::ApplicationState mApplicationState = Qt::ApplicationActive;
	int mSilenceLimitMs = 4000;
};
