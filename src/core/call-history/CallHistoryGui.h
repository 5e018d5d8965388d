// QML handle of a call-history entry; keeps it alive while QML holds it.
#pragma once

#include "CallHistoryCore.h"
#include "tool/QmlHandle.h"

class CallHistoryGui : public QmlHandle<CallHistoryCore> {
	Q_OBJECT
	Q_PROPERTY(CallHistoryCore *core READ getCoreRaw CONSTANT)
public:
	explicit CallHistoryGui(QSharedPointer<CallHistoryCore> core) : QmlHandle(std::move(core)) {
	}
};
