// Searches of a room's history by text and by message identifier, and the load of the older
// history up to a hit. Each search carries its own continuation to the load it may need, so two
// searches in flight never take each other's answer; rows are compared in the UI thread only.
#include "EventLogList.h"

#include "core/chat/ChatCore.h"
#include "core/chat/message/ChatMessageCore.h"
#include "model/chat/ChatModel.h"
#include "model/chat/EventLogModel.h"
#include "model/cli/LogText.h"
#include "model/core/CoreModel.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"

#include <QDebug>
#include <algorithm>
#include <kestrova/chat_message.h>
#include <kestrova/chat_room.h>
#include <kestrova/event_log.h>

namespace {
// The history queries of a search keep messages and the notices other than device events.
constexpr int SearchFilter = kestrova::ChatRoom::FilterChatMessage | kestrova::ChatRoom::FilterInfo;

// The core-thread steps hold only a weak bridge and no list, so the prefix comes from the static
// class name and not from log().
void logInfo(const QString &text) {
	qInfo().noquote() << QStringLiteral("[%1]: %2").arg(QLatin1String(EventLogList::gClassName), text);
}
} // namespace

void EventLogList::loadMessagesUpTo(EventPtr event, Reached then) {
	Thread::mustBeInMainThread(log().arg(Q_FUNC_INFO));
	// A load asked for during another update is queued whole, with its continuation, and starts
	// again from the top later. Its anchors are thus read from the rows as they are then, not as
	// they were when it was asked for.
	if (isUpdating()) {
		mPendingLoads << [this, event, then] { loadMessagesUpTo(event, then); };
		return;
	}
	const auto model = mChatCore ? mChatCore->getModel() : nullptr;
	// With no room or no event the continuation still runs, with -1, so a search that waits on it
	// gets its answer.
	if (!model || !event) {
		emit messagesLoadedUpTo(nullptr);
		then(*this, -1);
		return;
	}
	const QWeakPointer<Bridge> weak = mBridge;
	const auto anchors = pageAnchors();
	const ConstEventPtr oldest = anchors.isEmpty() ? nullptr : anchors.first();
	const bool posted = startUpdate([weak, model, event, oldest, before = mEventsBeforeFound, then] {
		Thread::mustBeInKestrovaThread(QStringLiteral("[EventLogList]: loadMessagesUpTo"));
		// The hit with up to `before` older events, then what lies between it and the rows.
		auto events = model->getHistoryRangeNear(before, 0, event, SearchFilter);
		// Pages go on from the hit's older neighbours only when it lies beyond the rows.
		bool beyond = !oldest;
		// The history from its start up to the oldest event looked at is read to see whether the
		// hit is in it. With nothing loaded yet there is no such event, and any hit counts as
		// beyond the rows.
		if (!beyond) {
			const auto older = model->getHistoryRangeBetween(nullptr, oldest, 0);
			beyond = std::find(older.begin(), older.end(), event) != older.end();
		}
		// Taken before the splice, while the front is still the oldest neighbour of the hit. With
		// events numbered from the oldest, a hit at 40 and rows that begin at 60, the first query
		// gives 37 to 40 and paging goes on from 37. For a hit within the rows this stays null,
		// which leaves mOldestEvent alone; moving it to a newer event would make the next page
		// read known history again.
		const ConstEventPtr newOldest = beyond && !events.empty() ? events.front() : nullptr;
		events.splice(events.end(), model->getHistoryRangeBetween(event, oldest, SearchFilter));
		const auto entries = buildEntries(events, model->mMonitor);
		// Rows and mOldestEvent belong to the UI thread, so the core step hands over finished
		// entries and changes nothing in the list itself.
		Bridge::toCore(weak, [entries, newOldest, event, then](EventLogList &list) {
			list.appendNew(entries);
			if (newOldest) list.mOldestEvent = newOldest;
			emit list.messagesLoadedUpTo(event);
			then(list, list.findEventRow(event));
			// Comes last because it may start a waiting request: the continuation must have its
			// row before a reload can change the rows.
			list.finishUpdate(false);
		});
	});
	// The step will not run, so its continuation is answered here. startUpdate has left the list
	// not updating, and no finishUpdate is due.
	if (!posted) then(*this, -1);
}

// The row is looked up when the hit arrives in the UI thread, since rows may have been added or
// removed while the core searched. The continuation runs at once for a loaded event, or after the
// load for an older one.
void EventLogList::reachEvent(const EventPtr &event, Reached then) {
	const int row = findEventRow(event);
	if (row >= 0)
		then(*this, row);
	else
		loadMessagesUpTo(event, std::move(then));
}

// Text ----------------------------------------------------------------------------------------------

void EventLogList::findChatMessageWithFilter(QString filter, int startIndex, bool forward, bool isFirstResearch) {
	Thread::mustBeInMainThread(log().arg(Q_FUNC_INFO));
	if (!mChatCore) return;
	// A first search forgets the last hit, so the same message can be answered again; a follow-up
	// search keeps it to notice a repeat.
	if (isFirstResearch) mLastFoundResult = nullptr;
	// An index outside the rows, such as -1, gives no start event, and the search then gets a null
	// starting point.
	const auto start = startIndex >= 0 && startIndex < rowCount() ? getAt<EventLogCore>(startIndex) : nullptr;
	const auto startMessage = start ? start->getChatMessageCore() : nullptr;
	// The message and the filter are what people wrote: their lengths alone reach the log.
	qInfo().noquote() << log().arg("searching event starting from index") << startIndex << "| event :"
	                  << (startMessage ? LogText::length(startMessage->getText()) : QStringLiteral("null"))
	                  << "| filter :" << LogText::length(filter) << "forward =" << (forward ? "true" : "false");
	const auto model = mChatCore->getModel();
	const QWeakPointer<Bridge> weak = mBridge;
	const ConstEventPtr from = start && start->getModel() ? start->getModel()->getEventLog() : nullptr;
	const bool posted =
	    model && mBridge && mBridge->invokeToModel([weak, model, filter, forward, isFirstResearch, from] {
		    Thread::mustBeInKestrovaThread(QStringLiteral("[EventLogList]: findChatMessageWithFilter"));
		    auto found = model->searchMessageByText(filter, from, forward);
		    // Only a first search widens: the asked direction from the start event, then the
		    // opposite one, then the asked direction with no start event. A follow-up search that
		    // finds nothing in its direction answers -1, so stepping through hits does not turn
		    // round.
		    if (!found && isFirstResearch) {
			    logInfo("not found, search backward");
			    found = model->searchMessageByText(filter, from, !forward);
			    if (!found) {
				    logInfo("not found, search in entire history");
				    found = model->searchMessageByText(filter, nullptr, forward);
			    }
		    }
		    if (!found) {
			    logInfo("event not found at all in history");
			    Bridge::toCore(weak, [](EventLogList &list) { emit list.messageWithFilterFound(-1); });
			    return;
		    }
		    logInfo("event with filter found");
		    Bridge::toCore(weak, [found](EventLogList &list) {
			    list.reachEvent(found, [](EventLogList &reached, int row) { reached.answerTextSearch(row); });
		    });
	    });
	// Reached without a model or a bridge, or when the bridge refuses the step; the caller gets
	// its one answer here in place of the one from the core step.
	if (!posted) emit messageWithFilterFound(-1);
}

void EventLogList::answerTextSearch(int row) {
	const auto entry = row >= 0 ? getAt<EventLogCore>(row) : nullptr;
	if (!entry) {
		emit messageWithFilterFound(-1);
		return;
	}
	// The same hit again: nothing new was found.
	const int answer = entry == mLastFoundResult ? -1 : row;
	// The entry is kept and not its row: a new message at row 0 moves a hit from row 12 to row 13,
	// and the entry still compares equal.
	mLastFoundResult = entry;
	emit messageWithFilterFound(answer);
}

// Identifier ----------------------------------------------------------------------------------------

void EventLogList::findChatMessageById(const QString &messageId) {
	Thread::mustBeInMainThread(log().arg(Q_FUNC_INFO));
	qInfo().noquote() << log().arg("Try to find message by id :") << messageId;
	const auto rows = getSharedList<EventLogCore>();
	// Loaded rows are tried first, which answers without a trip to the core. Entries without a
	// message, the notices, are passed over.
	for (int row = 0; row < rows.size(); ++row) {
		const auto message = rows.at(row) ? rows.at(row)->getChatMessageCore() : nullptr;
		if (message && message->getMessageId() == messageId) {
			emit foundMessagById(row);
			return;
		}
	}
	qInfo().noquote() << log().arg("Not found in displayed messages, search in entire history");
	const auto model = mChatCore ? mChatCore->getModel() : nullptr;
	if (!model || !mBridge) return;
	const QWeakPointer<Bridge> weak = mBridge;
	mBridge->invokeToModel([weak, model, messageId] {
		Thread::mustBeInKestrovaThread(QStringLiteral("[EventLogList]: findChatMessageById"));
		EventPtr found;
		// Walks the room's history until the first event whose message has this identifier; the
		// comparison is made on the converted string, as for the rows above.
		for (const auto &event : model->getHistory()) {
			const auto message = event ? event->getChatMessage() : nullptr;
			if (message && UtilsBase::coreStringToAppString(message->getMessageId()) == messageId) {
				found = event;
				break;
			}
		}
		if (!found) {
			logInfo("Not found in entire history, event must have been deleted");
			Bridge::toCore(weak, [](EventLogList &list) { emit list.foundMessagById(-1); });
			return;
		}
		logInfo("Found in entire history, load messages up to it");
		Bridge::toCore(weak, [found](EventLogList &list) {
			list.reachEvent(found, [](EventLogList &reached, int row) {
				qInfo().noquote() << reached.log().arg("Index corresponding to chat message id :") << row;
				emit reached.foundMessagById(row);
			});
		});
	});
}
