// UI-side mirror of a call. Stand-in of the calls subsystem: only the state and the two requests
// that the shortcuts and the notification windows use.
#pragma once

#include <QObject>

class CallCore : public QObject {
	Q_OBJECT
public:
	explicit CallCore(QObject *parent = nullptr) : QObject(parent) {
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
	int mState = 0;
};
