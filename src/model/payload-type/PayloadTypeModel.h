// One codec of the telephony core, in the core thread: reads what the core knows of it and
// switches it on or off on request. The core reports nothing about codecs: no listener.
#pragma once

#include "tool/AbstractObject.h"

#include <QObject>
#include <memory>

namespace kestrova {
class PayloadType;
}

class PayloadTypeModel : public QObject, public AbstractObject {
	Q_OBJECT
public:
	explicit PayloadTypeModel(const std::shared_ptr<kestrova::PayloadType> &payloadType, QObject *parent = nullptr);
	~PayloadTypeModel() override;

	bool getEnabled() const;
	// Switches the codec when the value differs; the signal follows whatever the core answers.
	void setEnabled(const bool &enabled);
	int getClockRate() const;
	QString getMimeType() const;
	QString getRecvFmtp() const;
	QString getEncoderDescription() const;

signals:
	void enabledChanged(bool enabled);

private:
	void checkThread(const char *signature) const;

	const std::shared_ptr<kestrova::PayloadType> mPayloadType;
	DECLARE_ABSTRACT_OBJECT
};
