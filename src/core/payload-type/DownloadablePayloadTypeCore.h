// A codec that is downloaded rather than built in. The system offers none yet; the codecs
// subsystem fills this class in.
#pragma once

#include <QObject>

class DownloadablePayloadTypeCore : public QObject {
	Q_OBJECT
public:
	explicit DownloadablePayloadTypeCore(QObject *parent = nullptr) : QObject(parent) {
	}

	// Whether a newer build of the codec should be fetched.
	bool shouldDownloadUpdate() const {
		return false;
	}
	void downloadAndExtract(bool isUpdate) {
		Q_UNUSED(isUpdate)
	}
};
