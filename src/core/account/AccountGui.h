// The QML handle of an account: keeps its mirror alive and belongs to the QML engine; one is
// made for every read, so QML never holds the mirror itself.
#pragma once

#include "AccountCore.h"
#include "tool/AbstractObject.h"

#include <QObject>
#include <QSharedPointer>

class AccountGui : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(AccountCore *core READ getCore CONSTANT)
public:
	// Any thread: a handle made elsewhere goes to the application's thread.
	explicit AccountGui(QSharedPointer<AccountCore> core);
	~AccountGui() override;

	AccountCore *getCore() const;
	QSharedPointer<AccountCore> getSharedCore() const;

private:
	QSharedPointer<AccountCore> mCore;
	DECLARE_ABSTRACT_OBJECT
};
