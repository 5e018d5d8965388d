// The send path of the Assistant chat: the outbox that is saved before anything goes on the wire,
// its drain one message at a time, the chat reply and the "Retry unsent" action. A message is
// sent at most once: a reply that does not confirm it leaves it in flight until a read of the
// conversation shows it delivered.
#include "OrvelleSupervisor.h"

#include "service/OrvelleSupervisorProtocol.h"
#include "service/OrvelleSupervisorTransfer.h"
#include "service/OrvelleSupervisorVoice.h"

#include <QDateTime>
#include <QSet>
#include <algorithm>
#include <numeric>

namespace {
constexpr int MessageBytes = 8000;
constexpr int OutboxLimit = 20;

const char Sending[] = "Sending…";
const char Checking[] = "Checking delivery…";
const char NotSent[] = "Not sent";
const char Queued[] = "Queued";

bool succeeded(int status) {
	return status >= 200 && status <= 299;
}

QString requestIdOf(const QJsonValue &entry) {
	return entry.toObject().value("requestId").toString();
}

QString messageIdOf(const QJsonObject &entry) {
	return entry.value("message").toObject().value("id").toString();
}
} // namespace

// A message may stand both in the recovery record and in the live queue, so distinct request ids
// are counted, not entries. The message in flight counts too, and send() refuses a new one once
// this reaches 20.
int OrvelleSupervisor::unsentCount() const {
	QSet<QString> seen;
	if (!mInFlight.isEmpty()) seen.insert(requestIdOf(mInFlight));
	for (const QJsonValue &entry : mOutbox)
		seen.insert(requestIdOf(entry));
	for (const QJsonValue &entry : mRecoveryRecord.value("outbox").toArray())
		seen.insert(requestIdOf(entry));
	return int(seen.size());
}

// Queues the composer's text: the entry joins the outbox and the transcript at once, but
// drainOutbox() runs only after the save succeeds. A failed save undoes both through withdraw().
void OrvelleSupervisor::send() {
	if (mBatch.busy() || mAcceptingMessage) return;
	if (!writable(true)) return;
	// With a transfer selected, the raw draft goes to it and the text path below is skipped, so
	// the emptiness, size and queue checks here do not apply.
	if (mTransfer->isSelected()) {
		mTransfer->send(mDraft);
		return;
	}
	const QString text = mDraft.trimmed();
	if (text.isEmpty() || textBytes(text) > MessageBytes) {
		failure(QStringLiteral("Write a message of up to 8,000 bytes."), General);
		return;
	}
	if (unsentCount() >= OutboxLimit) {
		failure(QStringLiteral("Your outgoing queue is full. Let a message finish sending before adding more."),
		        General);
		return;
	}
	const QJsonObject message{
	    {"id", newId()}, {"role", "user"}, {"parts", QJsonArray{QJsonObject{{"type", "text"}, {"text", text}}}}};
	// The requestId ties everything together: chatAnswered() matches the reply against it and
	// withdraw() finds the entry by it. The message's own id identifies its transcript row.
	const QJsonObject entry{{"conversationId", mConversationId},
	                        {"requestId", newId()},
	                        {"message", message},
	                        {"queuedAt", QDateTime::fromMSecsSinceEpoch(now(), Qt::UTC).toString(Qt::ISODateWithMs)}};
	const QString typed = mDraft;

	// Until the save answers, this flag turns away another send(), a drain and a retry, so none of
	// them works on an entry that may yet be withdrawn.
	mAcceptingMessage = true;
	mOutbox.append(entry);
	mMessages.replace(withOutbox(mMessages.rows()));
	setDraft(QString());
	mError.clear();
	beginReply();
	emit changed();

	// If the outbox generation has moved on by the time the save answers, the callback leaves all
	// state alone, since the entry belongs to an outbox that is no longer current.
	const quint64 generation = mOutboxGeneration;
	persist([this, generation, entry, typed](bool ok) {
		if (generation != mOutboxGeneration) return;
		mAcceptingMessage = false;
		if (ok) {
			emit sent();
			emit changed();
			drainOutbox();
			return;
		}
		// Not saved, so not queued: the message leaves the transcript and its text goes back.
		withdraw(entry, typed);
		persist();
		emit changed();
	});
}

// Takes a message back wherever it stands, in flight or queued, and returns its text to the
// composer. Its row must be erased here: withOutbox() strips delivery labels from the rows it is
// given but keeps the rows themselves, so the message would otherwise look delivered.
void OrvelleSupervisor::withdraw(const QJsonObject &entry, const QString &text) {
	const QString requestId = entry.value("requestId").toString();
	if (requestIdOf(mInFlight) == requestId) mInFlight = {};
	for (qsizetype i = mOutbox.size() - 1; i >= 0; --i)
		if (requestIdOf(mOutbox.at(i)) == requestId) mOutbox.removeAt(i);
	const QString messageId = messageIdOf(entry);
	QList<QVariant> rows = mMessages.rows();
	rows.erase(
	    std::remove_if(rows.begin(), rows.end(),
	                   [&messageId](const QVariant &row) { return row.toMap().value("id").toString() == messageId; }),
	    rows.end());
	mMessages.replace(withOutbox(rows));
	if (mDraft.isEmpty()) {
		setDraft(text);
		return;
	}
	// Something was typed in the meantime, so neither text may be lost: a withdrawn "Hello" and a
	// newer "Bye" become "Hello", an empty line, then "Bye".
	mDraft = text + "\n\n" + mDraft;
	mDrafts.insert(mConversationId, mDraft);
	emit draftChanged();
}

// Rebuilds the delivery labels from scratch: old ones are dropped, then the message in flight and
// the queued ones are labelled again. Calling it on the model's own rows is therefore how a
// changed state reaches the screen.
QList<QVariant> OrvelleSupervisor::withOutbox(const QList<QVariant> &list) const {
	QList<QVariant> rows;
	rows.reserve(list.size() + mOutbox.size() + 1);
	for (const QVariant &row : list) {
		QVariantMap record = row.toMap();
		record.remove("deliveryState");
		rows.append(record);
	}
	// An entry whose message id is already listed labels that row instead of adding a second one.
	// The row's own creation time wins, and queuedAt fills in only when it has none.
	const auto merge = [&rows](const QJsonObject &entry, const QString &label) {
		QVariantMap record = OrvelleSupervisorProtocol::message(entry.value("message").toObject());
		if (record.isEmpty()) return;
		const QString queuedAt = entry.value("queuedAt").toString();
		const QVariant id = record.value("id");
		for (QVariant &row : rows) {
			QVariantMap shown = row.toMap();
			if (shown.value("id") != id) continue;
			shown.insert("deliveryState", label);
			if (shown.value("createdAt").toString().isEmpty()) shown.insert("createdAt", queuedAt);
			row = shown;
			return;
		}
		record.insert("createdAt", queuedAt);
		record.insert("deliveryState", label);
		rows.append(record);
	};
	if (!mInFlight.isEmpty()) merge(mInFlight, QString::fromUtf8(mTextSending ? Sending : Checking));
	// When the outbox is paused, only its head reads "Not sent"; the entries behind it are merely
	// waiting for it and stay "Queued".
	for (qsizetype i = 0; i < mOutbox.size(); ++i)
		merge(mOutbox.at(i).toObject(), QString::fromUtf8(i == 0 && mOutboxPaused ? NotSent : Queued));

	// Sorted by time only when every message has one; else the order stays as it is.
	QList<qint64> instants;
	for (const QVariant &row : std::as_const(rows)) {
		const QDateTime at = QDateTime::fromString(row.toMap().value("createdAt").toString(), Qt::ISODateWithMs);
		if (!at.isValid()) return rows;
		instants.append(at.toMSecsSinceEpoch());
	}
	QList<qsizetype> order(rows.size());
	std::iota(order.begin(), order.end(), 0);
	// The sort runs on indexes because instants and rows are parallel lists. Being stable, it
	// keeps messages with the same millisecond in their previous order.
	std::stable_sort(order.begin(), order.end(),
	                 [&instants](qsizetype a, qsizetype b) { return instants.at(a) < instants.at(b); });
	QList<QVariant> sorted;
	sorted.reserve(rows.size());
	for (qsizetype i : order)
		sorted.append(rows.at(i));
	return sorted;
}

// Starts the next message if nothing stands in the way. It may be called at any time: a message in
// flight, a pause, a save under way or an active voice session makes it return without effect.
void OrvelleSupervisor::drainOutbox() {
	if (!mAuthorized || !mLoaded || !mConsent || !mConversationReady || mConversationUnavailable || mBusy ||
	    mAcceptingMessage || mOutboxPaused || !mInFlight.isEmpty() || mOutbox.isEmpty() || mVoiceStarting ||
	    mVoice->active())
		return;
	// A read on its way would merge an older transcript over the message.
	++mReadGeneration;
	mReading = mRefreshAgain = false;

	// The entry leaves the queue and becomes the one in flight before the save, and the request
	// goes out after it. What is saved thus already marks the message as possibly sent.
	mInFlight = mOutbox.takeAt(0).toObject();
	mTextSending = mBusy = true;
	mMessages.replace(withOutbox(mMessages.rows()));
	emit changed();

	const quint64 generation = mOutboxGeneration;
	const quint64 consent = mConsentGeneration;
	persist([this, generation, consent](bool ok) {
		if (generation != mOutboxGeneration) return;
		// Consent may have been withdrawn during the save, or withdrawn and given again. The
		// generation catches the second case, where mConsent alone would look unchanged.
		if (ok && mConsent && consent == mConsentGeneration) {
			sendChat();
			return;
		}
		// Nothing has gone out yet, so the entry can return to the head, keeping its turn. A
		// failed save also pauses the queue; a change of consent does not.
		mOutbox.prepend(mInFlight);
		mInFlight = {};
		mOutboxPaused = !ok;
		mTextSending = mBusy = false;
		mMessages.replace(withOutbox(mMessages.rows()));
		persist();
		emit changed();
	});
}

// Sends the message in flight. The queuedAt time is bookkeeping for the transcript and is left out
// of the body.
void OrvelleSupervisor::sendChat() {
	QJsonObject body = mInFlight;
	body.remove("queuedAt");
	const QJsonObject entry = mInFlight;
	const quint64 generation = mOutboxGeneration;
	request("chat", body, true, [this, generation, entry](int status, const QJsonObject &data) {
		if (generation != mOutboxGeneration) return;
		chatAnswered(entry, status, data);
	});
}

// Sorts the answer into five outcomes: confirmed, conversation deleted, text refused (413, 422),
// request refused, and unknown. Only the unknown outcome keeps the message in flight.
void OrvelleSupervisor::chatAnswered(const QJsonObject &entry, int status, const QJsonObject &data) {
	const QVariantMap reply = OrvelleSupervisorProtocol::message(data);
	// A 2xx status is not enough. The reply must be an assistant message carrying this entry's
	// requestId and this conversation's id; a 200 that answers another request falls through to
	// the unconfirmed case.
	const bool confirmed = succeeded(status) && !reply.isEmpty() && reply.value("role").toString() == u"assistant" &&
	                       reply.value("requestId").toString() == entry.value("requestId").toString() &&
	                       data.value("metadata").toObject().value("conversationId") == QJsonValue(mConversationId);
	if (confirmed) {
		QList<QVariant> rows = mMessages.rows();
		// The same reply may already be in the transcript, so it replaces the row with its id
		// rather than appearing twice.
		const auto same = std::find_if(rows.begin(), rows.end(), [&reply](const QVariant &row) {
			return row.toMap().value("id") == reply.value("id");
		});
		if (same != rows.end())
			*same = reply;
		else
			rows.append(reply);
		// Cleared before withOutbox() runs, so that the delivered message loses its label.
		mInFlight = {};
		mMessages.replace(withOutbox(rows));
		mError.clear();
		const quint64 generation = mOutboxGeneration;
		persist([this, generation](bool ok) {
			if (generation != mOutboxGeneration) return;
			// Busy is held until the save ends, which keeps the next message from starting while
			// this one's delivery is still being recorded.
			mTextSending = mBusy = false;
			if (!ok) mOutboxPaused = true;
			mMessages.replace(withOutbox(mMessages.rows()));
			emit changed();
			emit sent();
			history(QString(), QStringLiteral("all"));
			if (ok) drainOutbox();
		});
		return;
	}
	const QString reason = data.value("error").toString();
	if (status == 404 && reason == u"conversation_deleted") {
		recoverDeleted();
		return;
	}

	mTextSending = mBusy = false;
	static const QSet<int> Refused{400, 401, 402, 403, 429};
	QString notice;
	if (status == 413 || status == 422) {
		// The service will refuse this text every time: it leaves the outbox, so that the messages
		// behind it can go, and returns to the composer for the user to shorten or change.
		withdraw(entry, OrvelleSupervisorProtocol::message(entry.value("message").toObject()).value("text").toString());
		failure(QStringLiteral("Message was not sent. Its text is back in the composer."), Delivery);
		if (mVisible) mReplyPollTimer.start();
		const quint64 generation = mOutboxGeneration;
		// The queue was not paused, so the messages behind the withdrawn one go on, once its
		// removal is saved.
		persist([this, generation](bool ok) {
			if (generation == mOutboxGeneration && ok) drainOutbox();
		});
		return;
	}
	// These answers mean the message was not taken, so it can safely be queued again. It returns
	// to the head and the pause holds the queue until the user retries. A 409 with another reason
	// counts as unconfirmed.
	if (Refused.contains(status) || (status == 409 && reason == u"dadiziz_avera_busy")) {
		mInFlight = {};
		mOutbox.prepend(entry);
		mOutboxPaused = true;
		mMessages.replace(withOutbox(mMessages.rows()));
		persist();
		notice = QStringLiteral("Message was not sent. It is saved here; use Retry unsent in the chat menu.");
	} else {
		// The outcome is unknown, for example after a 500. With mInFlight still set, neither
		// drainOutbox() nor retryQueuedMessages() can send the text again, and its label turns
		// from "Sending…" to "Checking delivery…".
		mMessages.replace(withOutbox(mMessages.rows()));
		persist();
		notice = QStringLiteral("Delivery is not confirmed yet. Your messages are saved; checking automatically "
		                        "without sending duplicates.");
	}
	failure(notice, Delivery);
	if (mVisible) mReplyPollTimer.start();
}

// Lifts the pause and drains, but only after the unpaused state is saved; if that fails the pause
// returns. It does nothing while a message is in flight, whose delivery is still open.
void OrvelleSupervisor::retryQueuedMessages() {
	if (!mAuthorized || !mConsent || mBusy || mAcceptingMessage || !mInFlight.isEmpty() || mOutbox.isEmpty() ||
	    mConversationUnavailable)
		return;
	mOutboxPaused = false;
	mError.clear();
	mAcceptingMessage = true;
	emit changed();
	const quint64 generation = mOutboxGeneration;
	persist([this, generation](bool ok) {
		if (generation != mOutboxGeneration) return;
		mAcceptingMessage = false;
		if (!ok) mOutboxPaused = true;
		emit changed();
		if (ok) drainOutbox();
	});
}
