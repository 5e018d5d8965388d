// The chat rooms of the default account that match a filter text: rows of ChatCore mirrors. It
// reloads from the core on request (requests made during a reload give one more), adds rooms as
// they come to life (a message arrives or is sent, a reaction, a room created), refreshes a row
// when its room changes and drops a room whose mirror reports deletion. The application keeps
// one shared list; every ChatProxy owns one of its own.
#pragma once

#include "ChatCore.h"
#include "tool/AbstractObject.h"
#include "tool/proxy/ListProxy.h"
#include "tool/thread/SafeConnection.h"

#include <QMutex>
#include <QSet>
#include <memory>

class ChatGui;
class CoreModel;

class ChatList : public ListProxy, public AbstractObject {
	Q_OBJECT
public:
	// Joined to the telephony driver and loaded from the core. UI thread.
	static QSharedPointer<ChatList> create();

	explicit ChatList(QObject *parent = nullptr);
	~ChatList() override;

	void setSelf(QSharedPointer<ChatList> me);

	// The row of the room of that handle (same identifier); -1 for none or a null handle.
	int findChatIndex(ChatGui *chatGui) const;
	// The first row of that identifier; null when the room is not listed.
	QSharedPointer<ChatCore> findChatById(const QString &id) const;
	// Appends the room unless its identifier is empty or already listed; notifyAdded announces it
	// as chatAdded (a room the user asked for). UI thread.
	bool addChatInList(QSharedPointer<ChatCore> chatCore, bool notifyAdded);

	// The list the application shares (null: none). UI thread.
	static void setShared(const QSharedPointer<ChatList> &list);
	// Whether the shared list has a row of that identifier now: any thread, so that the core
	// thread need not make a mirror of a room the list already mirrors. A first look only: the
	// list may change before an answer reaches the UI thread.
	static bool sharedListHas(const QString &identifier);

	// Role 0: a new ChatGui on the row's room (owned by the QML engine).
	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

	// No rows, none of their connections (a restart of the core).
	void resetData() override;
	void connectItem(const QSharedPointer<ChatCore> &chatCore);
	void disconnectItem(const QSharedPointer<ChatCore> &chatCore);

signals:
	void lUpdate();
	void filterChanged(QString filter);
	void chatAdded(QSharedPointer<ChatCore> chatCore);
	void chatUpdated();

private:
	// What the core-thread handlers may read of the list: the filter text and the identifiers of
	// the rows, copied by the UI thread whenever they change.
	struct CoreView {
		mutable QMutex mutex;
		QString filter;
		QSet<QString> identifiers;
	};
	using Bridge = SafeConnection<ChatList, CoreModel>;

	void reload();
	// UI thread: the rows become rooms, each with its connections.
	void setRows(const QList<QSharedPointer<ChatCore>> &rooms);
	// The end of a reload: the rows, then a reload asked for meanwhile.
	void apply(const QList<QSharedPointer<ChatCore>> &rooms);
	void refreshRow(const QSharedPointer<ChatCore> &chatCore);
	void removeDeleted(ChatCore *chat);
	void publishIdentifiers();
	// Core thread: a room that came to life joins the list when it is the default account's, no
	// meeting's, matches the filter and is not listed yet.
	static void addLive(const QWeakPointer<Bridge> &bridge, const std::shared_ptr<CoreView> &view,
	                    const std::shared_ptr<kestrova::ChatRoom> &room, bool notifyAdded);

	// The view of the list the application shares.
	static std::weak_ptr<CoreView> gSharedView;

	QString mFilter;
	bool mReloadPending = false;
	std::shared_ptr<CoreView> mCoreView = std::make_shared<CoreView>();
	QSharedPointer<Bridge> mModelConnection;
	DECLARE_ABSTRACT_OBJECT
};
