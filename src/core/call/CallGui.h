// QML handle of a call mirror; keeps it alive while QML holds it. Owned by the QML engine; made
// in the core thread, it moves itself to the UI thread.
#pragma once

#include "CallCore.h"
#include "tool/QmlHandle.h"

class CallGui : public QmlHandle<CallCore> {
	Q_OBJECT
	Q_PROPERTY(CallCore *core READ getCoreRaw CONSTANT)
public:
	explicit CallGui(QSharedPointer<CallCore> core) : QmlHandle(std::move(core)) {
	}
	~CallGui() override;
};
