// QML handle of a chat room; keeps its ChatCore alive. Stand-in of the chat subsystem.
#pragma once

#include "ChatCore.h"

#include <QObject>
#include <QSharedPointer>

class ChatGui : public QObject {
	Q_OBJECT
public:
	explicit ChatGui(QSharedPointer<ChatCore> core) : mCore(std::move(core)) {
	}

	QSharedPointer<ChatCore> getCore() const {
		return mCore;
	}

private:
	QSharedPointer<ChatCore> mCore;
};
