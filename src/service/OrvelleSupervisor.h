// The Assistant chat. Knows whether a telephone call runs (the Assistant's voice gives way to
// it) and where its media files go; its conversation arrives with the Assistant chat itself.
#pragma once

#include <QObject>
#include <QString>

class OrvelleSupervisor : public QObject {
	Q_OBJECT
public:
	explicit OrvelleSupervisor(QObject *parent = nullptr);

	bool isCallActive() const {
		return mCallActive;
	}
	// Emits changed in every case.
	void setCallActive(bool active);

	QString getMediaFolder() const {
		return mMediaFolder;
	}
	void setMediaFolder(const QString &folder);

signals:
	void changed();

private:
	bool mCallActive = false;
	QString mMediaFolder;
};
