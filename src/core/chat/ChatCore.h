// UI-side mirror of a chat room. Stand-in of the chat subsystem: the values the message
// notification window shows, and the announcement of new history entries.
#pragma once

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>

class EventLogCore;

class ChatCore : public QObject {
	Q_OBJECT
	Q_MOC_INCLUDE("core/chat/event/EventLogCore.h")
public:
	struct Data {
		QString identifier; // of the chat room, as the telephony core gives it
		QString title;
		QString chatRoomAddress;
		QString avatarUri;
		bool isGroupChat = false;
	};

	explicit ChatCore(const Data &data, QObject *parent = nullptr) : QObject(parent), mData(data) {
	}

	QString getIdentifier() const {
		return mData.identifier;
	}
	QString getTitle() const {
		return mData.title;
	}
	QString getChatRoomAddress() const {
		return mData.chatRoomAddress;
	}
	QString getAvatarUri() const {
		return mData.avatarUri;
	}
	bool isGroupChat() const {
		return mData.isGroupChat;
	}

signals:
	// New entries of the room's history for an open conversation (UI thread).
	void eventsInserted(QList<QSharedPointer<EventLogCore>> list);

private:
	Data mData;
};
