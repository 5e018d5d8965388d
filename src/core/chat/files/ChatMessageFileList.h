// The files shared in one chat room, for the panels of shared media and documents: the room's
// media contents, then its document contents, in the core's order, voice recordings left out.
// Read and mirrored in the core thread; each change of room reloads the rows in one reset. Each
// row keeps whether the core counted it a media, which the proxy filters on: a received picture
// not downloaded yet has no file to look at.
#pragma once

#include "tool/AbstractObject.h"
#include "tool/proxy/ListProxy.h"
#include "tool/thread/SafeConnection.h"

#include <QSet>
#include <QSharedPointer>
#include <list>
#include <memory>

class ChatCore;
class ChatMessageContentCore;
class CoreModel;

namespace kestrova {
class Content;
} // namespace kestrova

class ChatMessageFileList : public ListProxy, public AbstractObject {
	Q_OBJECT
public:
	using Contents = std::list<std::shared_ptr<kestrova::Content>>;

	// Lives in the application's thread; joined to the core by setSelf.
	static QSharedPointer<ChatMessageFileList> create();
	~ChatMessageFileList() override;
	void setSelf(QSharedPointer<ChatMessageFileList> me);

	QSharedPointer<ChatCore> getChatCore() const;
	// Another room reloads the rows; the same one does nothing.
	void setChatCore(QSharedPointer<ChatCore> chat);
	// Whether the row's content came from the room's media (else from its documents).
	bool isMedia(int row) const;

	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

	struct Files {
		QList<QSharedPointer<ChatMessageContentCore>> contents;
		QSet<const ChatMessageContentCore *> media;
	};
	// Core thread: mirrors of the media then the documents, without voice recordings.
	static Files buildFiles(const Contents &medias, const Contents &documents);

signals:
	void chatChanged();
	void lUpdate();

private:
	using Bridge = SafeConnection<ChatMessageFileList, CoreModel>;

	ChatMessageFileList();
	void reload();
	void setFiles(const Files &files);

	QSharedPointer<ChatCore> mChat;
	QSet<const ChatMessageContentCore *> mMedia;
	QSharedPointer<Bridge> mBridge;
	DECLARE_ABSTRACT_OBJECT
};
