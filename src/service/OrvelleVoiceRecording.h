// A voice note for the Assistant: up to five minutes of the microphone in a WAV file of our own
// (48000 Hz, mono, 16-bit), checked when it ends and kept for preview until the user attaches it
// to the conversation or discards it. The file lives in the account's private media folder,
// readable by its owner alone, and is deleted with the take.
#pragma once

#include "service/OrvelleAudioBackend.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>

class OrvelleVoiceRecording : public QObject {
	Q_OBJECT
	// "idle", "requesting", "recording" or "ready".
	Q_PROPERTY(QString state MEMBER mState NOTIFY changed)
	Q_PROPERTY(QString error MEMBER mError NOTIFY changed)
	// The take's file while "ready"; empty in every other state.
	Q_PROPERTY(QUrl file READ getFile NOTIFY changed)
	// Input level while recording, 0 to 1.
	Q_PROPERTY(double level MEMBER mLevel NOTIFY changed)
	// Recorded time in ms, at most 300000.
	Q_PROPERTY(int duration MEMBER mDuration NOTIFY changed)
public:
	// The capture and the file of one take.
	class Audio;
	using Clock = std::function<qint64()>;

	explicit OrvelleVoiceRecording(QObject *parent = nullptr);
	// Deletes a take that was never attached.
	~OrvelleVoiceRecording() override;

	// The sound devices; the system's when none was set.
	void setBackend(std::shared_ptr<OrvelleAudioBackend> backend);
	void setApplicationState(Qt::ApplicationState state);
	// For tests: the time in ms (any origin) the take's length is measured on.
	void setClock(Clock now);

	QString getState() const {
		return mState;
	}
	QString getError() const {
		return mError;
	}
	QUrl getFile() const;
	double getLevel() const {
		return mLevel;
	}
	int getDuration() const {
		return mDuration;
	}

	// Starts a take in folder, after the microphone's permission.
	void start(const QString &folder);
	void begin(const QString &folder, quint64 generation);
	// Ends the recording and checks the file.
	Q_INVOKABLE void stop();
	// Discards everything, the file included.
	Q_INVOKABLE void cancel();
	void fail(const QString &text);
	// Whether path is a take this recorder could have made: a whole WAV file of 0.1 s to 300 s at
	// 48000 Hz, mono, 16-bit PCM.
	static bool valid(const QString &path);

signals:
	void changed();

private:
	friend struct OrvelleVoiceRecordingTestAccess;

	OrvelleAudioBackend &backend();
	qint64 now() const;
	qint64 elapsed() const;
	void meterTick();
	// One converted buffer of the take of generation (UI thread).
	void captured(const QByteArray &pcm, quint64 generation);

	std::unique_ptr<Audio> mRecorder;
	QTimer mMeterTimer;
	QString mState = QStringLiteral("idle");
	QString mError;
	QString mPath;
	double mLevel = 0;
	int mDuration = 0;
	quint64 mRecordingGeneration = 0;

	std::shared_ptr<OrvelleAudioBackend> mBackend;
	Qt::ApplicationState mApplicationState = Qt::ApplicationActive;
	Clock mNow;
};
