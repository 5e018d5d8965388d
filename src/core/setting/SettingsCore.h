// UI-thread mirror of the settings. Stand-in until the settings mirror is built: only the
// calls-window policy ("ui", "keep_calls_window_in_background") that the window helpers read.
#pragma once

#include <QObject>

class SettingsCore : public QObject {
	Q_OBJECT
	Q_PROPERTY(bool keepCallViewInBackground READ getKeepCallViewInBackground WRITE setKeepCallViewInBackground NOTIFY
	               keepCallViewInBackgroundChanged)
public:
	explicit SettingsCore(QObject *parent = nullptr) : QObject(parent) {
	}

	bool getKeepCallViewInBackground() const {
		return mKeepCallViewInBackground;
	}
	void setKeepCallViewInBackground(bool keep) {
		if (mKeepCallViewInBackground == keep) return;
		mKeepCallViewInBackground = keep;
		emit keepCallViewInBackgroundChanged();
	}

signals:
	void keepCallViewInBackgroundChanged();

private:
	bool mKeepCallViewInBackground = false;
};
