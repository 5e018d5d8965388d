// QML handle of a chat-room mirror; keeps it alive while it is held.
#pragma once

#include "ChatCore.h"

#include <QObject>
#include <QSharedPointer>

class ChatGui : public QObject {
	Q_OBJECT
	Q_PROPERTY(ChatCore *core READ getCoreRaw CONSTANT)
public:
	explicit ChatGui(QSharedPointer<ChatCore> core) : mCore(std::move(core)) {
	}

	QSharedPointer<ChatCore> getCore() const {
		return mCore;
	}
	ChatCore *getCoreRaw() const {
		return mCore.get();
	}

private:
	QSharedPointer<ChatCore> mCore;
};
