// The shared list of chat rooms: rows of ChatCore, read from the telephony core. Stand-in of the
// chat subsystem: it reloads on request and when messages arrive.
#pragma once

#include "ChatCore.h"
#include "tool/AbstractObject.h"
#include "tool/proxy/ListProxy.h"
#include "tool/thread/SafeConnection.h"

class CoreModel;

class ChatList : public ListProxy, public AbstractObject {
	Q_OBJECT
public:
	// A list joined to the telephony driver (when it exists) and loaded from the core. UI thread.
	static QSharedPointer<ChatList> create();

	explicit ChatList(QObject *parent = nullptr);
	~ChatList() override;

	// The rooms as read in the core thread; existing mirrors of the same room are kept.
	void setChats(const QList<ChatCore::Data> &chats);
	// The room of that identifier; empty when it is not listed.
	QSharedPointer<ChatCore> findChatById(const QString &identifier) const;

signals:
	// Reloads the rooms from the core.
	void lUpdate();

private:
	void setSelf(const QSharedPointer<ChatList> &me);

	QSharedPointer<SafeConnection<ChatList, CoreModel>> mModelConnection;
	DECLARE_ABSTRACT_OBJECT
};
