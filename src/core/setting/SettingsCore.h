// UI-thread mirror of the settings. Stand-in until the settings mirror is built: only the
// calls-window policy ("ui", "keep_calls_window_in_background") that the window helpers read
// and the media encryption of new calls that the call helper reads.
#pragma once

#include <QObject>
#include <QVariantMap>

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

	// {"id": a KestrovaEnums::MediaEncryption value, "display_name": its name}.
	QVariantMap getMediaEncryption() const {
		return mMediaEncryption;
	}
	void setMediaEncryption(const QVariantMap &encryption) {
		if (mMediaEncryption == encryption) return;
		mMediaEncryption = encryption;
		emit mediaEncryptionChanged();
	}

signals:
	void keepCallViewInBackgroundChanged();
	void mediaEncryptionChanged();

private:
	bool mKeepCallViewInBackground = false;
	QVariantMap mMediaEncryption;
};
