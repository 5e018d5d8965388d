// QML handle of a chat-room mirror; keeps it alive while QML holds it. Owned by the QML engine;
// made in the core thread, it moves itself to the UI thread.
#pragma once

#include "ChatCore.h"
#include "tool/QmlHandle.h"

class ChatGui : public QmlHandle<ChatCore> {
	Q_OBJECT
	Q_PROPERTY(ChatCore *core READ getCoreRaw CONSTANT)
public:
	explicit ChatGui(QSharedPointer<ChatCore> core);
	~ChatGui() override;
};
