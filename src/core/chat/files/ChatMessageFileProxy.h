// The QML view of a room's shared files ("ChatMessageFileProxy"): all of them, the media only
// (pictures, animated pictures, videos) or the documents only. Owns its list; switching the kind
// filters the rows already loaded.
#pragma once

#include "ChatMessageFileList.h"
#include "tool/AbstractObject.h"
#include "tool/proxy/LimitProxy.h"
#include "tool/proxy/SortFilterProxy.h"

class ChatGui;

class ChatMessageFileProxy : public LimitProxy, public AbstractObject {
	Q_OBJECT
	Q_MOC_INCLUDE("core/chat/ChatGui.h")
	Q_PROPERTY(ChatGui *chat READ getChatGui WRITE setChatGui NOTIFY chatGuiChanged)
public:
	enum class FilterContentType { All = 0, Medias = 1, Documents = 2 };
	Q_ENUM(FilterContentType)

	class SortFilterList : public SortFilterProxy {
	public:
		explicit SortFilterList(QAbstractItemModel *list);
		bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
	};

	explicit ChatMessageFileProxy(QObject *parent = nullptr);

	// A new handle of the room at each read, owned by the QML engine; null without a room.
	ChatGui *getChatGui() const;
	void setChatGui(ChatGui *chat);
	ChatMessageFileList *getList() const;

signals:
	void chatGuiChanged();

private:
	QSharedPointer<ChatMessageFileList> mList;
	DECLARE_ABSTRACT_OBJECT
};
