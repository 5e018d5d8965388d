// The agent side of the website live chat. Its conversations arrive with the live chat itself.
#pragma once

#include <QObject>

class Tovik7LiveChatService : public QObject {
	Q_OBJECT
public:
	explicit Tovik7LiveChatService(QObject *parent = nullptr);

signals:
	// A live-chat event that deserves a desktop notification.
	void notification(QString conversation, QString title, QString messageId);
};
