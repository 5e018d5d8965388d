// Loads a downloaded codec plug-in library in the core thread and has the telephony core take
// up its media plug-ins again, so that the codec becomes usable.
#pragma once

#include "tool/AbstractObject.h"

#include <QObject>

class DownloadablePayloadTypeModel : public QObject, public AbstractObject {
	Q_OBJECT
public:
	explicit DownloadablePayloadTypeModel(QObject *parent = nullptr);
	~DownloadablePayloadTypeModel() override;

	// Reports loaded(success), then logs that it finished. A loaded library stays for the
	// process's life.
	void loadLibrary(QString path);

signals:
	void loaded(bool success);

private:
	DECLARE_ABSTRACT_OBJECT
};
