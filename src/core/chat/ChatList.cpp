/*
 * Keeps the chat-room rows in the UI thread while the rooms are read in the core thread. A reload
 * collects the default account's rooms that match the filter, builds their mirrors and returns
 * them to apply. Live events take another path: addLive tests a room in the core thread, then
 * addChatInList decides in the UI thread. Both sides share CoreView, a mutex-guarded copy of the
 * filter and the listed identifiers, which has to be published again whenever the rows change.
 * create wires a list before its first reload.
 */
#include "ChatList.h"

#include "ChatGui.h"
#include "core/account/AccountCore.h"
#include "core/account/AccountList.h"
#include "core/host/CoreHost.h"
#include "model/core/CoreModel.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJSEngine>
#include <QMutexLocker>
#include <QTimer>
#include <kestrova/account.h>
#include <kestrova/chat_room.h>
#include <kestrova/core.h>

DEFINE_ABSTRACT_OBJECT(ChatList)

namespace {
using RoomState = kestrova::ChatRoom::State;

// Rooms on their way in or out are not shown.
bool isListed(const std::shared_ptr<kestrova::ChatRoom> &room) {
	// States not named here are listed, Deleted among them; a mirror in that state is turned away
	// later by isGone.
	switch (room->getState()) {
	case RoomState::Instantiated:
	case RoomState::CreationPending:
	case RoomState::CreationFailed:
	case RoomState::TerminationPending:
		return false;
	default:
		return true;
	}
}

// A mirror whose room the core has deleted: never listed again.
bool isGone(const ChatCore *chat) {
	// A null mirror is not gone. The state is the mirror's own copy, so this is asked in the UI
	// thread.
	return chat && chat->getChatRoomState() == KestrovaEnums::ChatRoomState::Deleted;
}
bool isGone(const QSharedPointer<ChatCore> &chat) {
	return isGone(chat.get());
}

// Guards ChatList::gSharedView.
QMutex gSharedViewMutex;

// For the parts that run in the core thread, where the list itself must not be touched.
QString logLine(const QString &text) {
	return QStringLiteral("[%1]: %2").arg(QLatin1String(ChatList::gClassName), text);
}
} // namespace

QSharedPointer<ChatList> ChatList::create() {
	// The last reference may be dropped in either thread, but the destructor insists on the main
	// one, hence the custom deleter.
	QSharedPointer<ChatList> list(new ChatList(), &ThreadHandoff::deleteLater);
	if (QCoreApplication *app = QCoreApplication::instance()) list->moveToThread(app->thread());
	list->setSelf(list);
	return list;
}

ChatList::ChatList(QObject *parent) : ListProxy(parent) {
	Thread::mustBeInMainThread(getClassName());
	// Shared pointers own the list, so the QML engine must not collect it.
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
}

ChatList::~ChatList() {
	Thread::mustBeInMainThread(QStringLiteral("~") + gClassName);
	// Null if there was no CoreModel when the list was wired.
	if (mModelConnection) mModelConnection->disconnectBoth();
}

void ChatList::setSelf(QSharedPointer<ChatList> me) {
	// Connected before anything else, since the other handlers and the first load all work by
	// emitting lUpdate.
	connect(this, &ChatList::lUpdate, this, &ChatList::reload, Qt::DirectConnection);
	connect(
	    this, &ChatList::filterChanged, this,
	    [this](const QString &filter) {
		    // The filter is kept twice: mFilter for reload in the UI thread, and the guarded copy
		    // for addLive in the core thread. Changing one alone would make the two paths disagree
		    // on which rooms match.
		    mFilter = filter;
		    {
			    QMutexLocker guard(&mCoreView->mutex);
			    mCoreView->filter = filter;
		    }
		    emit lUpdate();
	    },
	    Qt::DirectConnection);
	if (const auto driver = CoreModel::getInstance()) {
		mModelConnection = Bridge::create(me, driver);
		const QWeakPointer<Bridge> weak = mModelConnection;
		// Captured as a shared pointer, so the core thread can still lock the view after the list
		// has gone.
		const auto view = mCoreView;
		// The core thread asks; the reload itself starts in the UI thread, where the flags are.
		connect(
		    driver.get(), &CoreModel::defaultAccountChanged, this,
		    [weak] { Bridge::toCore(weak, [](ChatList &list) { emit list.lUpdate(); }); }, Qt::DirectConnection);
		// Generic parameters let one handler serve both signals, as the room comes second in each.
		// The final false adds the room without emitting chatAdded.
		const auto received = [weak, view](const auto &, const std::shared_ptr<kestrova::ChatRoom> &room,
		                                   const auto &) { addLive(weak, view, room, false); };
		connect(driver.get(), &CoreModel::messageReceived, this, received, Qt::DirectConnection);
		connect(driver.get(), &CoreModel::messagesReceived, this, received, Qt::DirectConnection);
		connect(
		    driver.get(), &CoreModel::messageSent, this,
		    [weak, view](const auto &, const std::shared_ptr<kestrova::ChatRoom> &room, const auto &) {
			    addLive(weak, view, room, true);
		    },
		    Qt::DirectConnection);
		connect(
		    driver.get(), &CoreModel::newMessageReaction, this,
		    [weak, view](const auto &, const std::shared_ptr<kestrova::ChatRoom> &room, const auto &, const auto &) {
			    addLive(weak, view, room, false);
		    },
		    Qt::DirectConnection);
		connect(
		    driver.get(), &CoreModel::chatRoomStateChanged, this,
		    [weak, view](const auto &, const std::shared_ptr<kestrova::ChatRoom> &room, RoomState state) {
			    // Other states are no reason to add a row. A created room is announced only if it
			    // is the one recorded as last created, so rooms opened by others appear quietly.
			    if (state != RoomState::Created) return;
			    const auto driver = CoreModel::getInstance();
			    addLive(weak, view, room, driver && room && driver->getLastCreatedChatRoom() == room);
		    },
		    Qt::DirectConnection);
	}
	// The first load. Without a driver the post fails and reload clears its flag at once.
	emit lUpdate();
}

// Reload --------------------------------------------------------------------------------------------

void ChatList::reload() {
	Thread::mustBeInMainThread(log().arg(Q_FUNC_INFO));
	if (isUpdating()) {
		// However many ask meanwhile, one more reload follows this one.
		mReloadPending = true;
		return;
	}
	setIsUpdating(true);
	const QWeakPointer<Bridge> weak = mModelConnection;
	// The filter is copied as it is now. If it changes while the core thread works, the request
	// that follows sets mReloadPending and the next pass uses the new text.
	const bool posted = Bridge::toModel(weak, [weak, filter = mFilter](CoreModel &driver) {
		Thread::mustBeInKestrovaThread(logLine(QStringLiteral("reload")));
		QList<QSharedPointer<ChatCore>> rooms;
		const auto core = driver.getCore();
		if (const auto account = core ? core->getDefaultAccount() : nullptr) {
			for (const auto &room : account->filterChatRooms(UtilsBase::appStringToCoreString(filter)))
				if (room && isListed(room)) rooms.append(ChatCore::create(room));
		}
		// Sent even when there is no default account: the empty result clears the rows and,
		// through apply, ends the update.
		Bridge::toCore(weak, [rooms](ChatList &list) { list.apply(rooms); });
	});
	// A list that cannot reach the core does not wait for ever.
	if (!posted) {
		mReloadPending = false;
		setIsUpdating(false);
	}
}

// Goes through setRows so that the old rows are also disconnected and the shared identifiers
// emptied.
void ChatList::resetData() {
	setRows({});
}

void ChatList::setRows(const QList<QSharedPointer<ChatCore>> &rooms) {
	// Old mirrors can outlive their rows, for instance in a QML handle, and would otherwise go on
	// calling this list.
	for (const auto &chat : getSharedList<ChatCore>())
		if (chat) disconnectItem(chat);
	beginResetModel();
	mRows.clear();
	for (const auto &chat : rooms) {
		// The room may have been deleted between the making of the mirror and its arrival here.
		if (isGone(chat)) continue;
		connectItem(chat);
		mRows.append(chat);
	}
	endResetModel();
	publishIdentifiers();
}

void ChatList::apply(const QList<QSharedPointer<ChatCore>> &rooms) {
	Thread::mustBeInMainThread(log().arg(Q_FUNC_INFO));
	setRows(rooms);
	// Cleared before lUpdate is emitted. That signal runs reload directly, which would otherwise
	// find an update in progress and merely mark itself pending again.
	setIsUpdating(false);
	if (mReloadPending) {
		mReloadPending = false;
		emit lUpdate();
	}
}

// Live addition -------------------------------------------------------------------------------------

void ChatList::addLive(const QWeakPointer<Bridge> &bridge, const std::shared_ptr<CoreView> &view,
                       const std::shared_ptr<kestrova::ChatRoom> &room, bool notifyAdded) {
	Thread::mustBeInKestrovaThread(logLine(QStringLiteral("addLive")));
	const auto driver = CoreModel::getInstance();
	const auto core = driver ? driver->getCore() : nullptr;
	const auto account = core ? core->getDefaultAccount() : nullptr;
	if (!account || !room) return;
	// A message for a second account, say, must not put its room among those of the default one.
	if (room->getAccount() != account) {
		qInfo().noquote() << logLine("Chat room to add does not refer to current account, return");
		return;
	}
	if (room->getConferenceInfo()) {
		qWarning().noquote() << logLine("Chatroom to add is a conference, return");
		return;
	}
	QString filter;
	{
		QMutexLocker guard(&view->mutex);
		// Copied so that the lock is released before the search, which would otherwise hold up the
		// UI thread.
		filter = view->filter;
	}
	const std::string identifier = room->getIdentifier();
	bool matches = false;
	// The account applies the filter, just as in a reload, so a live room is judged by the same
	// rule. The room is then looked for by identifier among the matches.
	for (const auto &candidate : account->filterChatRooms(UtilsBase::appStringToCoreString(filter)))
		if (candidate && candidate->getIdentifier() == identifier) matches = true;
	if (!matches) {
		qInfo().noquote() << logLine("Chat room to add does not match the current filter, return");
		return;
	}
	{
		// A first look only: addChatInList decides in the UI thread.
		QMutexLocker guard(&view->mutex);
		if (view->identifiers.contains(UtilsBase::coreStringToAppString(identifier))) return;
	}
	// Made here because the mirror is built from the room. An already listed room has returned
	// above and costs no mirror.
	const auto chat = ChatCore::create(room);
	Bridge::toCore(bridge, [chat, notifyAdded](ChatList &list) { list.addChatInList(chat, notifyAdded); });
}

bool ChatList::addChatInList(QSharedPointer<ChatCore> chatCore, bool notifyAdded) {
	Thread::mustBeInMainThread(log().arg(Q_FUNC_INFO));
	if (!chatCore) return false;
	const QString identifier = chatCore->getIdentifier();
	// Rows are told apart by identifier, so a room without one could be neither found again nor
	// checked for duplicates.
	if (identifier.isEmpty()) {
		qWarning().noquote() << log().arg("ChatRoom with invalid identifier cannot be added to the list, return");
		return false;
	}
	// This check is the decisive one. Two messages in quick succession for an unlisted room can
	// both pass addLive before the first row is published; the second mirror is then refused here.
	if (findChatById(identifier) || isGone(chatCore)) return false;
	connectItem(chatCore);
	// By its identifier: a title is a subject someone typed.
	qInfo().noquote() << log().arg("Add ChatRoom") << identifier;
	add(chatCore);
	publishIdentifiers();
	if (notifyAdded) {
		// The room the user asked for has arrived: the record of it is done with.
		Bridge::toModel(mModelConnection, [identifier](CoreModel &driver) {
			// Compared in the core thread, because another room may have been recorded by the time
			// this runs; that record must stay.
			const auto last = driver.getLastCreatedChatRoom();
			if (last && UtilsBase::coreStringToAppString(last->getIdentifier()) == identifier)
				driver.setLastCreatedChatRoom(nullptr);
		});
		// Emitted after the row exists, so a receiver can look the chat up in the list.
		emit chatAdded(chatCore);
	}
	return true;
}

// Rows ----------------------------------------------------------------------------------------------

void ChatList::connectItem(const QSharedPointer<ChatCore> &chatCore) {
	if (!chatCore) return;
	ChatCore *chat = chatCore.get();
	// deleted comes from the core thread, so the automatic connection queues the removal to this
	// list's thread.
	connect(
	    chat, &ChatCore::deleted, this, [this, chat] { removeDeleted(chat); },
	    Qt::ConnectionType(Qt::AutoConnection | Qt::SingleShotConnection));
	// A mirror made by a reload (or an addition) while its room was being deleted emits `deleted`
	// in the core thread before the list here has connected to it: the signal is lost, but the
	// state the mirror takes afterwards in this thread still removes the row.
	connect(chat, &ChatCore::chatRoomStateChanged, this, [this, chat] {
		if (isGone(chat)) removeDeleted(chat);
	});
	// Weak, because a strong pointer stored in the mirror's own connection would keep the mirror
	// alive for ever.
	const QWeakPointer<ChatCore> weak = chatCore;
	connect(chat, &ChatCore::unreadMessagesCountChanged, this, [this, weak] {
		refreshRow(weak.toStrongRef());
		const CoreHost *app = CoreHost::get();
		const auto accounts = app ? app->getAccountList() : nullptr;
		const auto account = accounts ? accounts->getDefaultAccountCore() : nullptr;
		// Notifications are refreshed only for an account that is registered.
		if (account && account->getRegistrationState() == KestrovaEnums::RegistrationState::Ok)
			emit account->lRefreshNotifications();
	});
	connect(chat, &ChatCore::lastUpdatedTimeChanged, this, [this, weak] { refreshRow(weak.toStrongRef()); });
	connect(chat, &ChatCore::lastMessageChanged, this, [this, weak] { refreshRow(weak.toStrongRef()); });
}

void ChatList::removeDeleted(ChatCore *chat) {
	// Both the signal and the state change lead here, so the connections are cut before the row
	// goes.
	disconnect(chat, nullptr, this, nullptr);
	// The row may hold the last reference, so chat is not used after this.
	remove(chat);
	publishIdentifiers();
}

void ChatList::disconnectItem(const QSharedPointer<ChatCore> &chatCore) {
	if (chatCore) disconnect(chatCore.get(), nullptr, this, nullptr);
}

void ChatList::refreshRow(const QSharedPointer<ChatCore> &chatCore) {
	if (!chatCore) return;
	// On the next turn: several changes of one room in a row refresh it after the last.
	QTimer::singleShot(0, this, [this, chatCore] {
		// Looked up when the timer fires, since rows may have moved or the room may have left in
		// the meantime; then nothing is emitted.
		int row = -1;
		if (get(chatCore.get(), &row)) emit dataChanged(index(row), index(row));
	});
}

void ChatList::publishIdentifiers() {
	// The set is built before locking, so the core thread waits only for the move.
	QSet<QString> identifiers;
	for (const auto &chat : getSharedList<ChatCore>())
		if (chat) identifiers.insert(chat->getIdentifier());
	QMutexLocker guard(&mCoreView->mutex);
	mCoreView->identifiers = std::move(identifiers);
}

// Look-ups ------------------------------------------------------------------------------------------

std::weak_ptr<ChatList::CoreView> ChatList::gSharedView;

void ChatList::setShared(const QSharedPointer<ChatList> &list) {
	QMutexLocker guard(&gSharedViewMutex);
	// A weak reference: when the shared list and its view end, sharedListHas simply answers false.
	gSharedView = list ? std::weak_ptr<CoreView>(list->mCoreView) : std::weak_ptr<CoreView>();
}

bool ChatList::sharedListHas(const QString &identifier) {
	std::shared_ptr<CoreView> view;
	{
		QMutexLocker guard(&gSharedViewMutex);
		view = gSharedView.lock();
	}
	// The first lock is already released here, so the two mutexes are never held together.
	if (!view) return false;
	QMutexLocker guard(&view->mutex);
	return view->identifiers.contains(identifier);
}

int ChatList::findChatIndex(ChatGui *chatGui) const {
	const auto chat = chatGui ? chatGui->getCore() : nullptr;
	if (!chat) return -1;
	const auto rows = getSharedList<ChatCore>();
	// Compared by identifier, not by pointer: a reload makes new mirrors, and a handle from before
	// it must still find its row.
	for (int row = 0; row < rows.size(); ++row)
		if (rows.at(row) && rows.at(row)->getIdentifier() == chat->getIdentifier()) return row;
	return -1;
}

QSharedPointer<ChatCore> ChatList::findChatById(const QString &id) const {
	for (const auto &chat : getSharedList<ChatCore>())
		if (chat && chat->getIdentifier() == id) return chat;
	return nullptr;
}

QVariant ChatList::data(const QModelIndex &index, int role) const {
	if (!isValidRow(index) || index.row() < 0 || role != 0) return QVariant();
	const auto chat = getAt<ChatCore>(index.row());
	// Each read makes a new handle, which the QML engine owns; the row keeps only the mirror.
	return chat ? QVariant::fromValue(new ChatGui(chat)) : QVariant();
}
