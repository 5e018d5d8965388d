// The QML handle of an account's device; keeps its entry alive and belongs to the QML engine.
#pragma once

#include "AccountDeviceCore.h"
#include "tool/AbstractObject.h"

#include <QObject>
#include <QSharedPointer>

class AccountDeviceGui : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(AccountDeviceCore *core READ getCore CONSTANT)
public:
	// Any thread: a handle made elsewhere goes to the application's thread.
	explicit AccountDeviceGui(QSharedPointer<AccountDeviceCore> core);
	~AccountDeviceGui() override;

	AccountDeviceCore *getCore() const;

private:
	QSharedPointer<AccountDeviceCore> mCore;
	DECLARE_ABSTRACT_OBJECT
};
