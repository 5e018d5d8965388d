// QML handle of a call; keeps its CallCore alive. Stand-in of the calls subsystem.
#pragma once

#include "CallCore.h"

#include <QObject>
#include <QSharedPointer>

class CallGui : public QObject {
	Q_OBJECT
	Q_PROPERTY(CallCore *core READ getCoreRaw CONSTANT)
public:
	explicit CallGui(QSharedPointer<CallCore> core) : mCore(std::move(core)) {
	}

	QSharedPointer<CallCore> getCore() const {
		return mCore;
	}
	CallCore *getCoreRaw() const {
		return mCore.get();
	}

private:
	QSharedPointer<CallCore> mCore;
};
