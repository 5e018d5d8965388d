// UI-side mirror of a chat room. Stand-in of the chat subsystem: the values the message
// notification window shows.
#pragma once

#include <QObject>
#include <QString>

class ChatCore : public QObject {
	Q_OBJECT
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

private:
	Data mData;
};
