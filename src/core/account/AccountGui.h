// QML handle of an account; keeps its AccountCore alive.
#pragma once

#include "AccountCore.h"

#include <QObject>
#include <QSharedPointer>

class AccountGui : public QObject {
	Q_OBJECT
	Q_PROPERTY(AccountCore *core READ getCoreRaw CONSTANT)
public:
	explicit AccountGui(QSharedPointer<AccountCore> core, QObject *parent = nullptr)
	    : QObject(parent), mCore(std::move(core)) {
	}

	QSharedPointer<AccountCore> getCore() const {
		return mCore;
	}
	AccountCore *getCoreRaw() const {
		return mCore.get();
	}

private:
	QSharedPointer<AccountCore> mCore;
};
