// The shared list of chat rooms: rows of ChatCore mirrors of the telephony core's rooms. It
// reloads on request and when messages arrive.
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

	// The rooms in the core's order, by identifier: a listed room keeps its mirror, the others
	// take theirs from made (mirrors the core thread built for rooms it did not know listed).
	void setChats(const QStringList &order, const QList<QSharedPointer<ChatCore>> &made);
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
