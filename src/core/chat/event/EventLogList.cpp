/*
 * Keeps the history of one chat room as rows, newest first, and loads it a page at a time. A
 * request made in the UI thread posts work to the core thread through the bridge; the work reads
 * events, builds their entries and posts them back, where the rows change and finishUpdate starts
 * what was asked for in between. One load runs at a time, guarded by the updating flag. Live
 * events from the room are put in front without a load, and each row with a message stays
 * connected to it, so that a deletion or an edit reaches the row.
 */
#include "EventLogList.h"

#include "EventLogGui.h"
#include "core/chat/ChatCore.h"
#include "core/chat/ChatGui.h"
#include "core/chat/message/ChatMessageCore.h"
#include "model/chat/ChatModel.h"
#include "model/chat/EventLogModel.h"
#include "model/core/CoreModel.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJSEngine>
#include <kestrova/chat_room.h>
#include <kestrova/event_log.h>

DEFINE_ABSTRACT_OBJECT(EventLogList)

namespace {
// Null for a null entry or one without a model, so callers test only the result.
EventLogList::ConstEventPtr eventOf(const QSharedPointer<EventLogCore> &entry) {
	const auto model = entry ? entry->getModel() : nullptr;
	return model ? model->getEventLog() : nullptr;
}
} // namespace

QSharedPointer<EventLogList> EventLogList::create() {
	QSharedPointer<EventLogList> list(new EventLogList(), &ThreadHandoff::deleteLater);
	// Held by its shared pointer. Set here, not in the constructor: for one that QML creates, the
	// engine puts its own data in place of what setting the ownership made, which then leaks.
	QJSEngine::setObjectOwnership(list.get(), QJSEngine::CppOwnership);
	if (QCoreApplication *app = QCoreApplication::instance()) list->moveToThread(app->thread());
	// Comes last because the bridge is made from the shared pointer, and because it already starts
	// a first load.
	list->setSelf(list);
	return list;
}

EventLogList::EventLogList(QObject *parent) : ListProxy(parent) {
	Thread::mustBeInMainThread(getClassName());
}

EventLogList::~EventLogList() {
	Thread::mustBeInMainThread(QStringLiteral("~") + gClassName);
}

void EventLogList::setSelf(QSharedPointer<EventLogList> me) {
	// Without a core the bridge stays null; startUpdate then refuses the work instead of leaving
	// the list updating.
	if (const auto driver = CoreModel::getInstance()) mBridge = Bridge::create(me, driver);
	// A direct connection runs reload inside the emit: when lUpdate returns, the load has been
	// started or noted as pending.
	connect(this, &EventLogList::lUpdate, this, &EventLogList::reload, Qt::DirectConnection);
	connect(
	    this, &EventLogList::filterChanged, this,
	    [this](const QString &filter) {
		    mFilter = filter;
		    emit lUpdate();
	    },
	    Qt::DirectConnection);
	emit lUpdate();
}

// Room and step -------------------------------------------------------------------------------------

void EventLogList::setChatCore(QSharedPointer<ChatCore> chatCore) {
	Thread::mustBeInMainThread(log().arg(Q_FUNC_INFO));
	if (chatCore == mChatCore) return;
	if (mChatCore) {
		// The null slot cuts every connection of that signal to this list, and leaves the room's
		// other listeners alone.
		disconnect(mChatCore.get(), &ChatCore::eventsInserted, this, nullptr);
		disconnect(mChatCore.get(), &ChatCore::eventListCleared, this, nullptr);
	}
	mChatCore = std::move(chatCore);
	// The anchor belongs to the previous room's history; kept, it would be looked up in the new
	// room's.
	mOldestEvent = nullptr;
	mLastFoundResult = nullptr;
	if (mChatCore) {
		connect(mChatCore.get(), &ChatCore::eventListCleared, this, &EventLogList::clearRows);
		connect(mChatCore.get(), &ChatCore::eventsInserted, this, &EventLogList::insertEvents);
	}
	emit lUpdate();
	emit chatGuiChanged();
}

void EventLogList::setChatGui(ChatGui *chatGui) {
	setChatCore(chatGui ? chatGui->getCore() : nullptr);
}

ChatGui *EventLogList::getChat() const {
	return mChatCore ? new ChatGui(mChatCore) : nullptr;
}

QSharedPointer<ChatCore> EventLogList::getChatCore() const {
	return mChatCore;
}

int EventLogList::getDisplayItemsStep() const {
	return mDisplayItemsStep;
}

void EventLogList::setDisplayItemsStep(int step) {
	if (step == mDisplayItemsStep) return;
	mDisplayItemsStep = step;
	emit displayItemsStepChanged();
}

// Loading -------------------------------------------------------------------------------------------

bool EventLogList::startUpdate(std::function<void()> work) {
	setIsUpdating(true);
	const bool posted = mBridge && mBridge->invokeToModel(std::move(work));
	if (!posted) {
		// Nothing will come back: what waits would wait for ever.
		mReloadPending = false;
		mMorePending = false;
		mPendingLoads.clear();
		setIsUpdating(false);
	}
	return posted;
}

// Ends a load and starts at most one waiting request; the others wait for the end of that one. A
// reload goes first and cancels a pending displayMore, whose page would have continued rows about
// to be replaced. The flag is lowered before anything else, since reload and displayMore would
// only mark themselves pending again while it is up.
void EventLogList::finishUpdate(bool reloaded) {
	setIsUpdating(false);
	if (reloaded) emit modelUpdated();
	if (mReloadPending) {
		mReloadPending = false;
		mMorePending = false;
		emit lUpdate();
	} else if (mMorePending) {
		mMorePending = false;
		displayMore();
	} else if (!mPendingLoads.isEmpty()) {
		// The load leaves the queue before it runs, so it cannot be started twice.
		mPendingLoads.takeFirst()();
	}
}

EventLogList::Entries EventLogList::buildEntries(const std::list<EventPtr> &events,
                                                 const std::shared_ptr<kestrova::ChatRoom> &room) {
	Entries entries;
	for (const auto &event : events) {
		if (!event) continue;
		// Unhandled notices and call logs are not shown: no mirror is built for them.
		if (!event->getChatMessage() && !EventLogCore::isEventHandled(event, room)) continue;
		// The core gives events oldest first and the rows are newest first, so prepending turns
		// the order round: events 1, 2, 3 become rows 3, 2, 1.
		entries.prepend(EventLogCore::create(event, room));
	}
	return entries;
}

void EventLogList::reload() {
	Thread::mustBeInMainThread(log().arg(Q_FUNC_INFO));
	if (isUpdating()) {
		mReloadPending = true;
		return;
	}
	const auto model = mChatCore ? mChatCore->getModel() : nullptr;
	if (!model) {
		// With no room nothing is posted, but the flag and finishUpdate are still used, so that
		// modelUpdated is emitted and waiting requests go on as after a real load.
		setIsUpdating(true);
		clearRows();
		finishUpdate(true);
		return;
	}
	// The work holds the bridge weakly so that queued work does not keep it alive. The step is
	// copied for the core thread, since the member belongs to the UI thread.
	const QWeakPointer<Bridge> weak = mBridge;
	startUpdate([weak, model, step = mDisplayItemsStep] {
		Thread::mustBeInKestrovaThread(QStringLiteral("[EventLogList]: reload"));
		const auto events = model->getHistoryRange(0, step);
		// Taken from the raw events, not from the entries: if the three oldest of a page are not
		// shown, the next page must still start before them, or it would fetch them again.
		const ConstEventPtr oldest = events.empty() ? nullptr : events.front();
		const auto entries = buildEntries(events, model->mMonitor);
		Bridge::toCore(weak, [entries, oldest](EventLogList &list) {
			// The old rows are disconnected while they are still listed; afterwards nothing here
			// would lead to them.
			for (const auto &entry : list.getSharedList<EventLogCore>())
				list.disconnectItem(entry);
			list.beginResetModel();
			list.mRows.clear();
			for (const auto &entry : entries) {
				list.connectItem(entry);
				list.mRows.append(entry);
			}
			list.endResetModel();
			list.mOldestEvent = oldest;
			list.finishUpdate(true);
		});
	});
}

// Places to continue from, best first: the oldest event read, shown or not, then the event of the
// last row, in case the first has left the history.
QList<EventLogList::ConstEventPtr> EventLogList::pageAnchors() const {
	QList<ConstEventPtr> anchors;
	if (mOldestEvent) anchors << mOldestEvent;
	if (const auto last = eventOf(getAt<EventLogCore>(rowCount() - 1))) anchors << last;
	return anchors;
}

void EventLogList::displayMore() {
	Thread::mustBeInMainThread(log().arg(Q_FUNC_INFO));
	if (isUpdating()) {
		mMorePending = true;
		return;
	}
	const auto model = mChatCore ? mChatCore->getModel() : nullptr;
	if (!model) return;
	const QWeakPointer<Bridge> weak = mBridge;
	startUpdate([weak, model, anchors = pageAnchors(), step = mDisplayItemsStep, rows = rowCount()] {
		Thread::mustBeInKestrovaThread(QStringLiteral("[EventLogList]: displayMore"));
		std::list<EventPtr> events;
		bool anchored = false;
		for (const auto &anchor : anchors) {
			auto near = model->getHistoryRangeNear(step, 0, anchor, 0);
			if (near.empty()) continue; // no longer in the history
			// The range ends with the anchor, which is already known: events 7, 8, 9 and anchor 10
			// leave 7 to 9. If the anchor is the very first event, nothing is left, yet the anchor
			// counts as found and no search by position follows.
			near.pop_back();            // the anchor itself
			events = std::move(near);
			anchored = true;
			break;
		}
		if (!anchored) {
			// Nothing to go on from: by position.
			const int end = std::min(model->getHistorySizeEvents(), rows + step);
			if (end > rows) events = model->getHistoryRange(rows, end);
		}
		const ConstEventPtr oldest = events.empty() ? nullptr : events.front();
		const auto entries = buildEntries(events, model->mMonitor);
		Bridge::toCore(weak, [entries, oldest](EventLogList &list) {
			list.appendNew(entries);
			// Moves on even when none of the page's events gave a row; an empty page keeps the old
			// anchor.
			if (oldest) list.mOldestEvent = oldest;
			list.finishUpdate(false);
		});
	});
}

void EventLogList::appendNew(const Entries &entries) {
	Entries fresh;
	for (const auto &entry : entries)
		if (entry && findEventRow(eventOf(entry)) < 0) fresh << entry;
	for (auto it = fresh.rbegin(); it != fresh.rend(); ++it)
		connectItem(*it);
	add(fresh);
}

void EventLogList::clearRows() {
	for (const auto &entry : getSharedList<EventLogCore>())
		disconnectItem(entry);
	// Without an anchor or rows, the next displayMore reads by position from 0.
	mOldestEvent = nullptr;
	resetData();
}

// Live changes --------------------------------------------------------------------------------------

void EventLogList::insertEvents(const Entries &entries) {
	for (const auto &entry : entries) {
		if (!entry) continue;
		qInfo().noquote() << log().arg("Try to insert") << entry.get();
		// The same event may come as this very entry or as another mirror of it; either way it
		// already has its row.
		if (get(entry.get()) || findEventRow(eventOf(entry)) >= 0) {
			qInfo().noquote() << log().arg("Event already in list, return");
			continue;
		}
		qInfo().noquote() << log().arg("Not found in current list, insert");
		connectItem(entry);
		// Each entry is prepended in turn, so the last of a batch ends up first.
		prepend(entry);
		int row = -1;
		get(entry.get(), &row);
		const auto message = entry->getChatMessageCore();
		// Only messages from this side are announced; notices and received messages are inserted
		// without the signal.
		if (message && !message->isRemoteMessage()) emit eventInsertedByUser(row);
	}
}

void EventLogList::connectItem(const QSharedPointer<EventLogCore> &entry) {
	const auto message = entry ? entry->getChatMessageCore() : nullptr;
	if (!message) return;
	// Weak, because the lambdas below live in connections of the message, which the entry holds: a
	// strong copy would close a circle and neither would be freed.
	const QWeakPointer<EventLogCore> weak = entry;
	const auto updateUnreadCount = [this] {
		if (mChatCore) emit mChatCore->lUpdateUnreadCount();
	};
	connect(message.get(), &ChatMessageCore::isReadChanged, this, updateUnreadCount);
	connect(message.get(), &ChatMessageCore::isRetractedChanged, this, updateUnreadCount);
	connect(message.get(), &ChatMessageCore::deleted, this, [this, weak] {
		if (mChatCore) emit mChatCore->lUpdateLastMessage();
		// The strong reference keeps the entry alive while its row is being removed.
		if (const auto entry = weak.toStrongRef()) {
			disconnectItem(entry);
			remove(entry);
		}
	});
	// An entry's values are fixed when it is built, so an edit needs a new entry for the same
	// event, built in the core thread. The old one is held until the answer, which uses it to find
	// the row.
	connect(message.get(), &ChatMessageCore::edited, this, [this, weak] {
		const auto old = weak.toStrongRef();
		const auto model = mChatCore ? mChatCore->getModel() : nullptr;
		const auto event = eventOf(old);
		if (!old || !model || !event) return;
		const QWeakPointer<Bridge> bridge = mBridge;
		if (!mBridge) return;
		mBridge->invokeToModel([bridge, model, event, old] {
			const auto fresh = EventLogCore::create(event, model->mMonitor);
			const auto message = event->getChatMessage();
			const bool isLast = message && model->getLastChatMessage() == message;
			Bridge::toCore(bridge, [old, fresh, isLast](EventLogList &list) { list.replaceEntry(old, fresh, isLast); });
		});
	});
}

void EventLogList::disconnectItem(const QSharedPointer<EventLogCore> &entry) {
	// Cuts all of the message's connections to this list, lambdas included since they were made
	// with the list as context; other listeners keep theirs.
	if (const auto message = entry ? entry->getChatMessageCore() : nullptr)
		disconnect(message.get(), nullptr, this, nullptr);
}

void EventLogList::replaceEntry(const QSharedPointer<EventLogCore> &old, const QSharedPointer<EventLogCore> &fresh,
                                bool isLastMessage) {
	if (!get(old.get())) return; // gone meanwhile
	disconnectItem(old);
	// The new entry has its own message mirror, so it needs its own connections for a later edit
	// or deletion to be noticed.
	connectItem(fresh);
	replace(old, fresh);
	if (isLastMessage && mChatCore) mChatCore->setLastMessage(fresh->getChatMessageCore());
}

// Rows ----------------------------------------------------------------------------------------------

int EventLogList::findEventRow(const ConstEventPtr &event) const {
	if (!event) return -1;
	for (int row = 0; row < mRows.size(); ++row)
		if (eventOf(getAt<EventLogCore>(row)) == event) return row;
	return -1;
}

// Searches from the last row, the oldest, towards row 0: with rows unread, read, unread, read the
// answer is 2. Only loaded rows are looked at.
int EventLogList::findFirstUnreadIndex() const {
	for (int row = int(mRows.size()) - 1; row >= 0; --row) {
		const auto entry = getAt<EventLogCore>(row);
		const auto message = entry ? entry->getChatMessageCore() : nullptr;
		if (message && !message->isRead()) return row;
	}
	return -1;
}

// Only asks the message; the row's unread count request follows when the message reports
// isReadChanged, through connectItem. An index out of range or a row without a message is ignored.
void EventLogList::markIndexAsRead(int index) {
	if (index < 0 || index >= mRows.size()) return;
	const auto entry = getAt<EventLogCore>(index);
	if (const auto message = entry ? entry->getChatMessageCore() : nullptr) emit message->lMarkAsRead();
}

QVariant EventLogList::data(const QModelIndex &index, int role) const {
	if (!isValidRow(index) || index.row() < 0 || index.column() != 0) return QVariant();
	const auto entry = getAt<EventLogCore>(index.row());
	if (!entry) return QVariant();
	// Each read of role 0 makes a new handle, so C++ code that wants the entry itself is better
	// served by getAt.
	if (role == 0) return QVariant::fromValue(new EventLogGui(entry));
	if (role != 1) return QVariant();
	if (entry->getChatMessageCore()) return QStringLiteral("chatMessage");
	if (entry->getCallHistoryCore()) return QStringLiteral("callLog");
	if (entry->isEphemeralRelated()) return QStringLiteral("ephemeralEvent");
	return QStringLiteral("event");
}

// The numbers are the roles that data() tests, and QML delegates use the names; a change has to be
// made in both places.
QHash<int, QByteArray> EventLogList::roleNames() const {
	return {{0, "modelData"}, {1, "eventType"}};
}
