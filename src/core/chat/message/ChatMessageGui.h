// QML handle of a chat message mirror; keeps it alive while QML holds it. Owned by the QML
// engine; made in the core thread, it moves itself to the UI thread.
#pragma once

#include "ChatMessageCore.h"
#include "tool/QmlHandle.h"
#include "tool/thread/Thread.h"

class ChatMessageGui : public QmlHandle<ChatMessageCore> {
	Q_OBJECT
	Q_PROPERTY(ChatMessageCore *core READ getCoreRaw CONSTANT)
public:
	explicit ChatMessageGui(QSharedPointer<ChatMessageCore> core) : QmlHandle(std::move(core)) {
	}
	~ChatMessageGui() override {
		Thread::mustBeInMainThread("~ChatMessageGui");
	}
};
