// The QML view of a chat room's participants ("ParticipantInfoProxy"): owns its list and shows
// every participant, the one the room lists last first.
#pragma once

#include "ParticipantInfoList.h"
#include "tool/AbstractObject.h"
#include "tool/proxy/LimitProxy.h"
#include "tool/proxy/SortFilterProxy.h"

class ChatGui;

class ParticipantInfoProxy : public LimitProxy, public AbstractObject {
	Q_OBJECT
	Q_MOC_INCLUDE("core/chat/ChatGui.h")
	Q_PROPERTY(ChatGui *chat READ getChat WRITE setChat NOTIFY chatChanged)
public:
	class SortFilterList : public SortFilterProxy {
	public:
		explicit SortFilterList(QAbstractItemModel *list);
		bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
		bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
	};

	explicit ParticipantInfoProxy(QObject *parent = nullptr);
	~ParticipantInfoProxy() override;

	// A new handle on the room shown (owned by the QML engine); null without one.
	ChatGui *getChat() const;
	void setChat(ChatGui *chatGui);
	ParticipantInfoList *getList() const;

signals:
	void chatChanged();

private:
	QSharedPointer<ChatCore> mChatCore;
	QSharedPointer<ParticipantInfoList> mList;
	DECLARE_ABSTRACT_OBJECT
};
