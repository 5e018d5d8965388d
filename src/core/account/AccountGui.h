// QML handle of an account; keeps its AccountCore alive. Stand-in of the accounts subsystem.
#pragma once

#include "AccountCore.h"

#include <QObject>
#include <QSharedPointer>

class AccountGui : public QObject {
	Q_OBJECT
public:
	explicit AccountGui(QObject *parent = nullptr) : QObject(parent) {
	}
	explicit AccountGui(QSharedPointer<AccountCore> core) : mCore(std::move(core)) {
	}

	QSharedPointer<AccountCore> getCore() const {
		return mCore;
	}

private:
	QSharedPointer<AccountCore> mCore;
};
