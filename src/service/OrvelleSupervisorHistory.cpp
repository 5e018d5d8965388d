// The Assistant's conversation list and the reading of one conversation: the latest page, older
// pages, another conversation being opened, the confirmation of the message in flight by its
// request id, what a 404 means, and the read marks of the replies the user has seen.
#include "OrvelleSupervisor.h"

#include "service/OrvelleSupervisorBuilder.h"
#include "service/OrvelleSupervisorProtocol.h"

#include <QJsonDocument>
#include <QSet>
#include <algorithm>

namespace {
constexpr int QueryLength = 200;
constexpr int TitleLength = 500;
constexpr int CursorLength = 4096;
constexpr int OlderCursorLength = 100;
constexpr int ReadMarks = 120;

bool succeeded(int status) {
	return status >= 200 && status <= 299;
}
} // namespace

// Starts a new listing from its first page. The query and channel are kept in members so that
// later pages ask for the same listing, and the cursors of the previous one are forgotten. An
// unknown channel changes nothing.
void OrvelleSupervisor::history(const QString &query, const QString &channel) {
	if (!mAuthorized) return;
	if (channel != u"all" && channel != u"text" && channel != u"voice") return;
	mHistoryQuery = query.left(QueryLength);
	mHistoryChannel = channel;
	mHistoryCursor.clear();
	mUsedHistoryCursors.clear();
	historyPage(false);
}

void OrvelleSupervisor::moreHistory() {
	if (mAuthorized && !mHistoryBusy && !mHistoryCursor.isEmpty()) historyPage(true);
}

void OrvelleSupervisor::historyPage(bool more) {
	// A newer listing outdates the answer to an older one. The outdated answer also leaves
	// mHistoryBusy alone, since the newer request is still on its way.
	const quint64 generation = ++mHistoryGeneration;
	const QString before = more ? mHistoryCursor : QString();
	mHistoryBusy = true;
	emit historyChanged();
	QJsonObject body{{"action", "list"}, {"query", mHistoryQuery}, {"channel", mHistoryChannel}};
	if (more) body.insert("before", before);
	request("history", body, true, [this, generation, more, before](int status, const QJsonObject &data) {
		if (generation != mHistoryGeneration) return;
		listAnswered(more, before, status, data);
	});
}

void OrvelleSupervisor::listAnswered(bool more, const QString &before, int status, const QJsonObject &data) {
	mHistoryBusy = false;
	// A failed answer leaves the list and the cursor as they are, so moreHistory can ask for the
	// same page again.
	if (!succeeded(status) || !data.value("items").isArray()) {
		emit historyChanged();
		failure(QStringLiteral("Conversation history could not be loaded. Try again."), History);
		return;
	}
	QVariantList list = more ? mConversations : QVariantList();
	// Rows can shift between two page requests, so an id already listed is skipped instead of
	// shown twice.
	QSet<QString> seen;
	for (const QVariant &item : std::as_const(list))
		seen.insert(item.toMap().value("id").toString());
	for (const QJsonValue &value : data.value("items").toArray()) {
		const QJsonObject item = value.toObject();
		const QJsonValue id = item.value("id");
		const QJsonValue title = item.value("title");
		// The deleted ids are checked too, because an answer put together before a deletion may
		// still list that conversation.
		if (!id.isString() || !OrvelleSupervisorProtocol::uuid(id.toString()) ||
		    mDeleted.contains(id.toString().toLower()) || !title.isString() || title.toString().size() > TitleLength ||
		    seen.contains(id.toString()))
			continue;
		seen.insert(id.toString());
		list.append(item.toVariantMap());
	}
	QString next = data.value("nextCursor").toString();
	// A cursor seen before would page in a circle.
	if (next.size() > CursorLength || next == before || mUsedHistoryCursors.contains(next)) next.clear();
	// Added after the check above. If A led to B and the page for B names A again, A is in the set
	// by then, so the cursor is cleared and paging ends; a page that names its own cursor is
	// caught by the comparison with before.
	if (!before.isEmpty()) mUsedHistoryCursors.insert(before);
	mHistoryCursor = next;
	mConversations = list;
	// Clears only an error of the list itself; a delivery or conversation error stays visible.
	if (mErrorSource == History && !mError.isEmpty()) {
		mError.clear();
		mErrorSource = General;
		emit changed();
	}
	emit historyChanged();
}

// One read runs at a time, for the latest page or, with older, for the page before mOlderCursor.
// With opening the page belongs to a conversation about to replace the one shown.
void OrvelleSupervisor::readConversation(const QString &id, bool older, bool opening) {
	if (!mAuthorized || mBusy || mReading) return;
	if (!OrvelleSupervisorProtocol::uuid(id) || mDeleted.contains(id.toLower()) || (older && mOlderCursor.isEmpty()))
		return;
	mReading = true;
	const quint64 generation = ++mReadGeneration;
	QJsonObject body{{"action", "read"}, {"conversationId", id}};
	if (older)
		body.insert("before", mOlderCursor);
	else
		body.insert("latest", true);
	// Lets the answer confirm the message in flight, through "confirmedRequestId", even when its
	// reply is not on the page.
	if (!mInFlight.isEmpty()) body.insert("requestId", mInFlight.value("requestId"));
	request("history", body, true, [this, generation, id, older, opening](int status, const QJsonObject &data) {
		if (generation != mReadGeneration) return;
		readAnswered(id, older, opening, status, data);
	});
}

void OrvelleSupervisor::readAnswered(const QString &id, bool older, bool opening, int status, const QJsonObject &data) {
	mReading = false;
	if (mRefreshAgain) {
		mRefreshAgain = false;
		// Runs from the event loop, after this answer has been worked in; by then mReading is
		// false and the refresh can start its own read.
		QTimer::singleShot(0, this, [this] { refresh(false); });
	}
	const auto unreadable = [this] {
		failure(QStringLiteral("Assistant could not refresh. Your saved conversation is kept."), Conversation);
	};
	if (status == 404) {
		readMissing(id, opening, data);
		return;
	}
	if (!succeeded(status) || data.value("id") != QJsonValue(id) || !data.value("messages").isArray()) {
		unreadable();
		return;
	}

	QList<QVariant> received;
	QSet<QString> receivedIds;
	for (const QJsonValue &value : data.value("messages").toArray()) {
		const QVariantMap record = OrvelleSupervisorProtocol::message(value.toObject());
		const QString messageId = record.value("id").toString();
		// One unreadable or repeated message refuses the whole page. The shown messages, cursor
		// and message in flight have not been touched yet, so they stay intact.
		if (record.isEmpty() || receivedIds.contains(messageId)) {
			failure(QStringLiteral("The saved reply could not be read."), Conversation);
			return;
		}
		receivedIds.insert(messageId);
		received.append(record);
	}
	const QString cursor = data.value("olderCursor").toString().left(OlderCursorLength);

	// Taken as a copy, because it is compared with the merged rows after mMessages has been
	// replaced.
	const QList<QVariant> shown = mMessages.rows();
	const QString inFlightMessage = mInFlight.value("message").toObject().value("id").toString();
	QList<QVariant> kept;
	if (!opening)
		for (const QVariant &row : shown) {
			const QString rowId = row.toMap().value("id").toString();
			// The message in flight is left out here; further down it is either settled or put
			// back at the end.
			if (!receivedIds.contains(rowId) && rowId != inFlightMessage) kept.append(row);
		}

	QList<QVariant> merged;
	bool takeCursor = true;
	// An older page goes in front of the rows kept. For a latest page, say m1 to m40 are shown and
	// m21 to m45 arrive with a cursor: m1 to m20 are kept in front, and mOlderCursor must go on
	// pointing before m1, not before m21.
	if (older) {
		merged = received + kept;
	} else if (!opening && !cursor.isEmpty() && !kept.isEmpty()) {
		// The older messages loaded earlier stay in front, and the cursor keeps pointing before them.
		merged = kept + received;
		takeCursor = false;
	} else {
		// Without a cursor nothing older exists on the service, so the page is the whole
		// conversation and shown rows missing from it go.
		merged = received;
	}

	// An assistant message that was not on screen before ends the wait; an older page cannot, as
	// its messages are new only to the screen.
	if (!older && mWaitingDeadline != 0) {
		QSet<QString> shownIds;
		for (const QVariant &row : shown)
			shownIds.insert(row.toMap().value("id").toString());
		for (const QVariant &item : std::as_const(merged)) {
			const QVariantMap record = item.toMap();
			if (record.value("role").toString() == u"assistant" && !shownIds.contains(record.value("id").toString())) {
				mWaitingDeadline = 0;
				break;
			}
		}
	}

	const QJsonObject previousInFlight = mInFlight;
	const bool previousReplyPending = mReplyPending;
	const QString previousOlderCursor = mOlderCursor;
	if (takeCursor) mOlderCursor = cursor;

	if (!mInFlight.isEmpty()) {
		const QJsonValue requestId = mInFlight.value("requestId");
		// Delivery is proved either by the service naming the request or by an assistant message
		// that carries its id.
		const bool answered = data.value("confirmedRequestId") == requestId ||
		                      std::any_of(merged.begin(), merged.end(), [&requestId](const QVariant &item) {
			                      const QVariantMap record = item.toMap();
			                      return record.value("role").toString() == u"assistant" &&
			                             record.value("requestId").toString() == requestId.toString();
		                      });
		// Read before mInFlight is emptied below, since the draft comparison still needs the text.
		const QVariantMap message = OrvelleSupervisorProtocol::message(mInFlight.value("message").toObject());
		if (answered) {
			const bool restored = !mInFlight.contains("queuedAt");
			mInFlight = {};
			clearError(Delivery);
			// The text may still stand in the draft although it was delivered. It is cleared only
			// when it matches, so text edited since then is kept.
			if (restored && mDraft.trimmed() == message.value("text").toString()) setDraft(QString());
			emit sent();
		} else if (!receivedIds.contains(message.value("id").toString()) && !message.isEmpty()) {
			// The user's message stays at the end until the service confirms it.
			merged.append(message);
		}
	}

	mConversationReady = true;
	mConversationUnavailable = false;
	// An older page does not decide whether a reply is pending now.
	if (!older) mReplyPending = data.value("pending") == QJsonValue(true);
	// Compared before the new id is stored, or the old conversation's work status would carry
	// over.
	if (id != mConversationId) resetWorkStatus();
	mConversationId = id;
	mMessages.replace(withOutbox(merged));
	if (mVisible) mReplyPollTimer.start();
	clearError(Conversation);
	if (opening) {
		mDraft = mDrafts.value(id).toString();
		emit draftChanged();
		mError.clear();
	}

	// A poll that brought nothing new skips the save. After a change the queue is drained only
	// once the save has succeeded.
	const bool unchanged = !opening && merged == shown && mInFlight == previousInFlight &&
	                       mReplyPending == previousReplyPending && mOlderCursor == previousOlderCursor;
	if (unchanged) {
		drainOutbox();
	} else {
		persist([this](bool ok) {
			if (ok) drainOutbox();
		});
	}
	emit changed();
	if (!older) refreshWorkStatus();
}

// Sorts out a 404: deleted by the service's own word, not created there yet, or gone. The order
// matters, because the later branches rely on the deleted case having returned.
void OrvelleSupervisor::readMissing(const QString &id, bool opening, const QJsonObject &data) {
	if (data.value("error").toString() == u"conversation_deleted") {
		if (id == mConversationId) {
			recoverDeleted();
		} else {
			rememberDeleted(id);
			persist();
		}
		return;
	}
	const QList<QVariant> &shown = mMessages.rows();
	QSet<QString> queued;
	for (const QJsonValue &entry : std::as_const(mOutbox))
		queued.insert(entry.toObject().value("message").toObject().value("id").toString());
	// Also true when no rows are shown, so a filled queue alone is enough for the branch below.
	const bool onlyQueued = std::all_of(shown.begin(), shown.end(), [&queued](const QVariant &row) {
		return queued.contains(row.toMap().value("id").toString());
	});
	if (!opening && mInFlight.isEmpty() && !mOutbox.isEmpty() && onlyQueued) {
		// The conversation does not exist on the service yet: its first message makes it.
		mConversationReady = true;
		clearError(Conversation);
		emit changed();
		drainOutbox();
		return;
	}
	// Nothing shown and nothing pending: a new conversation before its first message, so the 404
	// is no error.
	if (!opening && !pending() && shown.isEmpty()) {
		mConversationReady = true;
		clearError(Conversation);
		emit changed();
		return;
	}
	if (!opening && !pending()) {
		// Messages were read here before: the conversation is gone.
		mConversationUnavailable = true;
		mReplyPollTimer.stop();
		stopVoice();
		mBuilder->close();
		for (qsizetype i = mNotificationQueue.size() - 1; i >= 0; --i) {
			const QJsonObject &body = mNotificationQueue.at(i);
			// Only read marks of this conversation are dropped; other queued notifications stay.
			if (body.value("action") == QJsonValue("read") && body.value("conversationId") == QJsonValue(id))
				mNotificationQueue.removeAt(i);
		}
		failure(QStringLiteral("This conversation is no longer available on the server. Your saved messages and draft "
		                       "are kept. Choose another conversation or start a new one."),
		        Conversation);
		return;
	}
	// Reached while opening another conversation, or when unsent work stands beside messages
	// already read. The state is left alone, so the message in flight and the queue are not lost.
	failure(QStringLiteral("Assistant could not refresh. Your saved conversation is kept."), Conversation);
}

// Called when another conversation takes over or the open one is lost. A deadline of 0 means that
// no wait is running.
void OrvelleSupervisor::resetWorkStatus() {
	++mWorkStatusGeneration;
	mWorkStatusRunning = false;
	mWorkPhase = QStringLiteral("idle");
	mWaitingDeadline = 0;
}

// Reports replies as read only while they can really be seen: window visible, application active,
// conversation ready and no read under way.
void OrvelleSupervisor::markDisplayed(const QVariantList &visibleIds) {
	if (!mVisible || !mAuthorized || !mConversationReady || mConversationUnavailable || mReading) return;
	if (mApplicationState != Qt::ApplicationActive) return;
	QSet<QString> visible;
	for (const QVariant &id : visibleIds)
		visible.insert(id.toString());
	QJsonArray ids;
	// The ids follow the order of mMessages, not that of visibleIds, so the same set of replies
	// gives the same JSON text for the comparison below.
	for (const QVariant &row : mMessages.rows()) {
		const QVariantMap record = row.toMap();
		const QString id = record.value("id").toString();
		if (record.value("role").toString() == u"assistant" && OrvelleSupervisorProtocol::uuid(id) &&
		    visible.contains(id))
			ids.append(id);
	}
	// Drops from the front: of 130 ids the first 10 go and the latest 120 stay.
	while (ids.size() > ReadMarks)
		ids.removeFirst();
	if (ids.isEmpty()) return;
	const QJsonObject body{{"action", "read"}, {"conversationId", mConversationId}, {"messageIds", ids}};
	if (QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact)) == mLastReadBody) return;
	notificationRequest(body);
}
