// The QML view of a message's contents of one kind ("ChatMessageContentProxy"): each content view
// of a bubble makes one per kind, and the composer one unbound with File for its attachments.
// Owns its list; rows keep the list's order.
#pragma once

#include "ChatMessageContentList.h"
#include "tool/AbstractObject.h"
#include "tool/proxy/LimitProxy.h"
#include "tool/proxy/SortFilterProxy.h"

#include <QPointer>

class ChatMessageContentGui;
class ChatMessageGui;

class ChatMessageContentProxy : public LimitProxy, public AbstractObject {
	Q_OBJECT
	Q_MOC_INCLUDE("core/chat/message/ChatMessageGui.h")
	Q_MOC_INCLUDE("core/chat/message/content/ChatMessageContentGui.h")
	Q_PROPERTY(ChatMessageGui *chatMessageGui READ getChatMessageGui WRITE setChatMessageGui NOTIFY chatChanged)
public:
	enum class FilterContentType { Unknown = 0, File = 1, Text = 2, Voice = 3, Conference = 4, All = 5 };
	Q_ENUM(FilterContentType)

	class SortFilterList : public SortFilterProxy {
	public:
		explicit SortFilterList(QAbstractItemModel *list);
		bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
	};

	explicit ChatMessageContentProxy(QObject *parent = nullptr);

	// The handle of the bound message, kept by the proxy while that message stays bound.
	ChatMessageGui *getChatMessageGui();
	void setChatMessageGui(ChatMessageGui *message);
	ChatMessageContentList *getList() const;

	// A new handle of the content shown at row; null outside the rows.
	Q_INVOKABLE ChatMessageContentGui *getChatMessageContentAtIndex(int row) const;
	Q_INVOKABLE void addFiles(const QStringList &paths);
	Q_INVOKABLE void removeContent(ChatMessageContentGui *content);
	Q_INVOKABLE void clear();

signals:
	void chatChanged();

private:
	QSharedPointer<ChatMessageContentList> mList;
	QPointer<ChatMessageGui> mMessageHandle;
	DECLARE_ABSTRACT_OBJECT
};
