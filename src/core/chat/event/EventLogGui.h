// QML handle of a history entry; keeps it alive while QML holds it. Owned by the QML engine;
// made in the core thread, it moves itself to the UI thread.
#pragma once

#include "EventLogCore.h"
#include "tool/QmlHandle.h"
#include "tool/thread/Thread.h"

class EventLogGui : public QmlHandle<EventLogCore> {
	Q_OBJECT
	Q_PROPERTY(EventLogCore *core READ getCoreRaw CONSTANT)
public:
	explicit EventLogGui(QSharedPointer<EventLogCore> core) : QmlHandle(std::move(core)) {
	}
	~EventLogGui() override {
		Thread::mustBeInMainThread("~EventLogGui");
	}
};
