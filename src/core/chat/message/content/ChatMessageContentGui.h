// QML handle of a message content mirror; keeps it alive while QML holds it. Owned by the QML
// engine; made in the core thread, it moves itself to the UI thread.
#pragma once

#include "ChatMessageContentCore.h"
#include "tool/QmlHandle.h"
#include "tool/thread/Thread.h"

class ChatMessageContentGui : public QmlHandle<ChatMessageContentCore> {
	Q_OBJECT
	Q_PROPERTY(ChatMessageContentCore *core READ getCoreRaw CONSTANT)
public:
	explicit ChatMessageContentGui(QSharedPointer<ChatMessageContentCore> core) : QmlHandle(std::move(core)) {
	}
	~ChatMessageContentGui() override {
		Thread::mustBeInMainThread("~ChatMessageContentGui");
	}
};
