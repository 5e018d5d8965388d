// QML handle of one codec; keeps it alive.
#pragma once

#include "core/payload-type/PayloadTypeCore.h"
#include "tool/AbstractObject.h"

#include <QObject>
#include <QSharedPointer>

class PayloadTypeGui : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(PayloadTypeCore *core READ getCore CONSTANT)
public:
	// Owned by the QML engine; moves itself to the UI thread when made in the core thread.
	explicit PayloadTypeGui(QSharedPointer<PayloadTypeCore> core);
	~PayloadTypeGui() override;

	PayloadTypeCore *getCore() const;

private:
	QSharedPointer<PayloadTypeCore> mCore;
	DECLARE_ABSTRACT_OBJECT
};
