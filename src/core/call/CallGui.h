// QML handle of a call; keeps its CallCore alive. Stand-in of the calls subsystem.
#pragma once

#include "CallCore.h"

#include <QObject>
#include <QSharedPointer>

class CallGui : public QObject {
	Q_OBJECT
public:
	explicit CallGui(QSharedPointer<CallCore> core) : mCore(std::move(core)) {
	}

	QSharedPointer<CallCore> getCore() const {
		return mCore;
	}

private:
	QSharedPointer<CallCore> mCore;
};
