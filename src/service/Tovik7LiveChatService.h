// The agent side of the website live chat. Keeps the context the service hands it and says
// goodbye at sign-out; its conversations arrive with the live chat itself.
#pragma once

#include "service/Tovik7Transport.h"

#include <QObject>
#include <QUrl>

class Tovik7LiveChatService : public QObject {
	Q_OBJECT
public:
	explicit Tovik7LiveChatService(QObject *parent = nullptr);

	// With the scope key it has, only the transport is replaced; another key starts afresh and
	// keeps the base's scheme and authority only. An empty key, URL and transport leave it
	// without a context.
	void setContext(const QString &scopeKey, const QUrl &base, const QString &deviceId, const QString &folder,
	                Tovik7Transport transport);
	// Sends the final "away" when the agent's presence is published; nothing otherwise.
	void leave();
	// Makes the conversation the open thread.
	void openThread(const QString &conversation);

	// The presence last published: "", "available" or "away".
	QString getPresenceSent() const {
		return mPresenceSent;
	}
	void setPresenceSent(const QString &presence);
	QString getScopeKey() const {
		return mScopeKey;
	}
	QUrl getBase() const {
		return mBase;
	}
	QString getDeviceId() const {
		return mDeviceId;
	}
	QString getFolder() const {
		return mFolder;
	}
	const Tovik7Transport &getTransport() const {
		return mTransport;
	}
	QString getOpenThread() const {
		return mOpenThread;
	}
	bool isLeaving() const {
		return mLeaving;
	}

signals:
	// A live-chat event that deserves a desktop notification.
	void notification(QString conversation, QString title, QString messageId);
	void contextChanged();

private:
	QString mScopeKey;
	QUrl mBase;
	QString mDeviceId;
	QString mFolder;
	Tovik7Transport mTransport;
	QString mPresenceSent;
	QString mOpenThread;
	bool mLeaving = false;
};
