// Live voice with the Assistant. For now only its phase and its stop; the session arrives with
// the voice work.
#pragma once

#include <QObject>
#include <QString>

class OrvelleSupervisorVoice : public QObject {
	Q_OBJECT
	// "idle", "connecting", "listening" or "speaking".
	Q_PROPERTY(QString phase MEMBER mPhase NOTIFY changed)
public:
	explicit OrvelleSupervisorVoice(QObject *parent = nullptr);

	QString getPhase() const {
		return mPhase;
	}
	bool active() const {
		return mPhase != u"idle";
	}
	// Ends the session; the phase goes back to "idle".
	Q_INVOKABLE void stop();

signals:
	void changed();
	// The session changed the conversation's history (a turn was stored).
	void historyChanged();

private:
	QString mPhase = QStringLiteral("idle");
};
