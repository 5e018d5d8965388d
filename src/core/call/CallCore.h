// UI-side mirror of a call. Stand-in of the calls subsystem: only the call identifier, the state
// and the two requests that the shortcuts and the notification windows use.
#pragma once

#include <QObject>
#include <QString>

class CallCore : public QObject {
	Q_OBJECT
public:
	explicit CallCore(QObject *parent = nullptr) : QObject(parent) {
	}

	// The core's identifier of the call (its call log's).
	QString getCallId() const {
		return mCallId;
	}
	void setCallId(const QString &callId) {
		mCallId = callId;
	}

	// A KestrovaEnums::CallState value.
	int getState() const {
		return mState;
	}
	void setState(int state) {
		mState = state;
	}

signals:
	void lAccept(bool withVideo);
	void lDecline();

private:
	QString mCallId;
	int mState = 0;
};
