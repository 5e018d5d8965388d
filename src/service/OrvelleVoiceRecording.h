// A voice note for the Assistant. For now only its state, its cancel and its stop; the recorder
// arrives with the voice-note work.
#pragma once

#include <QObject>
#include <QString>

class OrvelleVoiceRecording : public QObject {
	Q_OBJECT
	// "idle", "requesting", "recording" or "ready".
	Q_PROPERTY(QString state MEMBER mState NOTIFY changed)
public:
	explicit OrvelleVoiceRecording(QObject *parent = nullptr);

	QString getState() const {
		return mState;
	}
	// Drops the note being recorded or kept.
	Q_INVOKABLE void cancel();
	// Ends the recording and keeps the note.
	Q_INVOKABLE void stop();

signals:
	void changed();

private:
	QString mState = QStringLiteral("idle");
};
