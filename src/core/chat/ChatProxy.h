// The QML view of the chat rooms ("ChatProxy"): owns its ChatList, shows the most recently
// updated room first (the core's order while a search text is set, since the core filters) and
// relays the rooms the user's own actions added.
#pragma once

#include "ChatList.h"
#include "tool/AbstractObject.h"
#include "tool/proxy/SortFilterProxy.h"

class ChatGui;

class ChatProxy : public SortFilterProxy, public AbstractObject {
	Q_OBJECT
	Q_MOC_INCLUDE("core/chat/ChatGui.h")
	Q_PROPERTY(QAbstractItemModel *model READ sourceModel WRITE setSourceModel NOTIFY modelChanged)
public:
	explicit ChatProxy(QObject *parent = nullptr);
	~ChatProxy() override;

	void setSourceModel(QAbstractItemModel *model) override;
	bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

	Q_INVOKABLE int findChatIndex(ChatGui *chatGui) const;
	Q_INVOKABLE bool addChatInList(ChatGui *chatGui);

signals:
	void chatAdded(ChatGui *chat);
	void modelChanged();

private:
	QSharedPointer<ChatList> mList;
	QList<QMetaObject::Connection> mListConnections;
	DECLARE_ABSTRACT_OBJECT
};
