// The contents of one chat message, or, bound to none, the composer's attachments. Bound, it
// mirrors the message's content mirrors in their order and rebuilds itself on each new
// thumbnail. Unbound, addFiles takes files in three steps: existence and number here, size and
// type in the core thread (where the telephony core makes the new contents), insertion back here.
#pragma once

#include "tool/AbstractObject.h"
#include "tool/proxy/ListProxy.h"
#include "tool/thread/SafeConnection.h"

#include <QSharedPointer>
#include <QStringList>
#include <functional>

class ChatMessageContentCore;
class ChatMessageCore;
class ChatMessageGui;
class CoreModel;

class ChatMessageContentList : public ListProxy, public AbstractObject {
	Q_OBJECT
public:
	static constexpr int MaxFiles = 12;
	static constexpr qint64 MaxFileSize = 524288000;

	// Lives in the application's thread; joined to the core by setSelf.
	static QSharedPointer<ChatMessageContentList> create();
	~ChatMessageContentList() override;
	void setSelf(QSharedPointer<ChatMessageContentList> me);

	// A new handle of the bound message, owned by the caller; null when none is bound.
	ChatMessageGui *getChatMessage() const;
	QSharedPointer<ChatMessageCore> getChatMessageCore() const;
	void setChatMessageCore(QSharedPointer<ChatMessageCore> message);
	void setChatMessageGui(ChatMessageGui *message);

	// UI thread. Files missing, over the count, too large or of no type/subtype are left out
	// with a popup; the others become new contents appended in order.
	void addFiles(const QStringList &paths);

	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

	// The MIME type name of a file as the core-thread step reads it (tests replace it; an empty
	// function restores the platform's MIME database).
	static void setMimeTypeReader(std::function<QString(const QString &path)> reader);

signals:
	void lAddFiles(QStringList paths);
	void isFileChanged();
	void lUpdate();
	void chatMessageChanged();

private:
	using Bridge = SafeConnection<ChatMessageContentList, CoreModel>;

	ChatMessageContentList();
	// lUpdate: follows the bound message's contents; an unbound list keeps its rows.
	void refresh();
	// Core thread: the accepted files that pass the size and type checks, as new contents.
	static QList<QSharedPointer<ChatMessageContentCore>> createContents(const QStringList &paths);
	// UI thread: the new contents joined and appended.
	void insertContents(const QList<QSharedPointer<ChatMessageContentCore>> &contents);

	QSharedPointer<ChatMessageCore> mChatMessage;
	QSharedPointer<Bridge> mBridge;
	DECLARE_ABSTRACT_OBJECT
};
