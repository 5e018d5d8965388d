// The social inbox's composer: drafts and quotes, sending with the delivery journal, send records,
// reactions and mute. A reply or a reaction is saved in the journal (settings store, flushed)
// before it leaves and never resent by itself; only the service's final word ends its record.
#include "Tovik7SocialService.h"

#include "service/Tovik7Emoji.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSettings>
#include <algorithm>

namespace {
// Shown by send() while its journal record is still there after the answer, so the wording must
// stay true for both a lost request and a lost answer.
const QString Unconfirmed = QStringLiteral(
    "Delivery is unconfirmed. Check delivery before sending again. Nothing will be resent automatically.");
const QString NotSent = QStringLiteral("Message was not sent. Review the draft before trying again.");
const QString ReactionNotSaved = QStringLiteral("The reaction was not saved. Refresh and try again.");

// Gives 64 lowercase hex digits whatever the input, so an id with slashes or other odd characters
// still makes a plain settings key.
QString sha256(const QString &text) {
	return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// A refusal that settles the outcome: a client error other than a time-out or a rate limit.
bool definitive(int status) {
	// 400 or 404 counts as settled. 408, 429, 500 and a status outside 400 to 499 do not, so a
	// caller must keep its journal record for them.
	return status >= 400 && status <= 499 && status != 408 && status != 429;
}

// A JSON boolean of that value: a text or a number that would convert does not count.
bool boolean(const QVariant &value, bool expected) {
	// The type is tested first because toBool() also converts values such as 1 or the text "true".
	// A missing field has no type, so it matches neither true nor false.
	return value.typeId() == QMetaType::Bool && value.toBool() == expected;
}

// A capability map allows adding (or removing) a reaction the other participant sees. The service
// may leave out a false "textFallback".
bool capability(const QVariantMap &caps, bool removing) {
	// isNull() is true both for a key that is absent and for a JSON null, so either one passes as
	// "no fallback". An empty map is still refused, by the test of "supported".
	const QVariant fallback = caps.value("textFallback");
	return boolean(caps.value("supported"), true) && (fallback.isNull() || boolean(fallback, false)) &&
	       caps.value("scope") == QVariant(QStringLiteral("provider")) &&
	       boolean(caps.value("recipientVisible"), true) &&
	       boolean(caps.value(removing ? "canRemove" : "canAdd"), true);
}

// The message id as the service's 64-bit number, when its text is exactly that number's decimal form.
bool canonicalId(const QString &text, qint64 &value) {
	// "42" passes. "007" and "+7" parse as 7 but print as "7", so they are refused, and a number
	// too large for 64 bits fails in toLongLong().
	bool number = false;
	value = text.toLongLong(&number);
	return number && QString::number(value) == text;
}
} // namespace

// Searches the loaded messages in order and returns the first match. An unknown id gives an empty
// map, which callers must test before they read fields.
QVariantMap Tovik7SocialService::message(const QString &messageId) const {
	for (const QJsonValue &value : mMessages)
		if (text(value.toObject().value("id")) == messageId) return value.toObject().toVariantMap();
	return {};
}

// An id that is missing or not a string gives an empty text, which the callers take as "no
// conversation open".
QString Tovik7SocialService::threadKey() const {
	const QJsonValue value = mThread.value("id");
	return value.isString() ? value.toString() : QString();
}

void Tovik7SocialService::draft(const QString &value) {
	const QString threadId = threadKey();
	if (threadId.isEmpty()) return;
	// Composers are kept by thread id, so a draft belongs to its own conversation. Writing "text"
	// leaves the "quote" and "file" of the same entry alone.
	mComposers[threadId]["text"] = value;
	update();
}

void Tovik7SocialService::replyTo(const QString &messageId) {
	const QVariantMap quoted = message(messageId);
	// The isEmpty() test covers an id that is not among the loaded messages.
	if (quoted.isEmpty() || quoted.value("deleted") == QVariant(true) || quoted.value("unavailable") == QVariant(true))
		return;
	const QString threadId = threadKey();
	if (threadId.isEmpty()) return;
	QString body = quoted.value("text").toString();
	if (body.isEmpty()) body = QStringLiteral("Attachment");
	body = cut(body, QuoteLength);
	// The sender's name is added after the cut, so it does not count towards QuoteLength. The
	// quote is stored apart from the text, so clearQuote() can drop it without touching the draft.
	mComposers[threadId]["quote"] = quoted.value("senderName").toString() + ": " + body;
	update();
}

void Tovik7SocialService::clearQuote() {
	const QString threadId = threadKey();
	// Checked first because operator[] would create an empty composer for a thread that has none.
	if (!mComposers.contains(threadId)) return;
	mComposers[threadId].remove("quote");
	update();
}

// Builds the exact text that is sent. A quote of two lines, "A: hi" and "there", with the draft
// "ok" becomes "> A: hi", "> there", an empty line and "ok". send() and applyReceipt() both hash
// this result, so the two must get the same text from the same draft.
QString Tovik7SocialService::outgoingText() const {
	const QVariantMap composer = mComposers.value(threadKey());
	const QString body = composer.value("text").toString().trimmed();
	const QString quote = composer.value("quote").toString();
	if (quote.isEmpty()) return body;
	return "> " + QString(quote).replace("\n", "\n> ") + "\n\n" + body;
}

bool Tovik7SocialService::permitsSending() const {
	const QJsonValue platform = mThread.value("platform");
	// Comparing with a JSON true means that a missing or non-boolean "connectionCurrent" or
	// "canReply" refuses, while a missing "deleted" counts as not deleted.
	return mHistoryReady && mThread.value("connectionCurrent") == QJsonValue(true) &&
	       mThread.value("canReply") == QJsonValue(true) && mThread.value("deleted") != QJsonValue(true) &&
	       (platform == QJsonValue("facebook") || platform == QJsonValue("instagram") ||
	        platform == QJsonValue("tiktok"));
}

// Identifies a draft by its text and the URL of its file, not the file's contents. The journal
// holds this digest instead of the message itself.
QString Tovik7SocialService::draftHash(const QString &outgoing, const QVariant &file) const {
	return sha256(outgoing + "\n" + file.toUrl().toString());
}

// Journal ---------------------------------------------------------------------------------------

QString Tovik7SocialService::journal(const QString &kind, const QString &key) const {
	// A send uses an empty key, so a thread has one send record at a time. A reaction uses the
	// message id, so it has one record per message. The account scope keeps accounts apart.
	return "tovik7/social/" + mAccountScope + "/" + kind + "/" + sha256(threadKey() + "/" + key);
}

QJsonObject Tovik7SocialService::pending(const QString &kind, const QString &key) const {
	if (mAccountScope.isEmpty() || threadKey().isEmpty()) return {};
	// A missing entry or one that does not parse ends as an empty object, which callers read as
	// "nothing pending".
	return QJsonDocument::fromJson(QSettings().value(journal(kind, key)).toByteArray()).object();
}

// Must succeed before the request goes out, and a caller that gets false must not send. An
// existing record under the same key is replaced.
bool Tovik7SocialService::savePending(const QString &kind, const QJsonObject &record, const QString &key) {
	QSettings settings;
	settings.setValue(journal(kind, key), QJsonDocument(record).toJson(QJsonDocument::Compact));
	// Forces the write to storage now, so the record outlives a crash during the request. It also
	// has to come before status(), which then reports whether the write worked.
	settings.sync();
	if (settings.status() == QSettings::NoError) return true;
	mState["error"] = QStringLiteral("Could not save delivery tracking. Check available storage before trying again.");
	update();
	return false;
}

void Tovik7SocialService::finishPending(const QString &kind, const QString &key) {
	QSettings settings;
	settings.remove(journal(kind, key));
	settings.sync();
}

// Sending ---------------------------------------------------------------------------------------

void Tovik7SocialService::send() {
	update();
	if (!mState.value("canSend").toBool()) return;
	// Set before the first asynchronous step. The failure paths below and the final answer clear
	// it again.
	mSending = true;
	mState["sendNotice"] = QString();
	update();
	// Callbacks compare this copy with the current number and drop their answer if it has changed,
	// so a late answer cannot alter the state of another conversation.
	const int generation = mThreadGeneration;
	const QString threadId = threadKey();
	// Text and hash are taken before the upload starts. Edits made while it runs do not change
	// what is sent, and they later make the hashes differ, so the edited draft is kept.
	const QString outgoing = outgoingText();
	const QString hash = draftHash(outgoing, mComposers.value(threadId).value("file"));
	upload([this, generation, threadId, outgoing, hash](const QString &mediaId) {
		if (generation != mThreadGeneration) return;
		// An upload failure arrives as this marker in place of an id. Nothing has been journaled
		// yet, so there is no record to clear. An empty id means the message goes without media.
		if (mediaId == u"!error") {
			mSending = false;
			update();
			return;
		}
		// The same id goes into the journal and the request, which is how applyReceipt() later
		// finds the send record that belongs to this message.
		const QString requestId = uid();
		if (!savePending("send", {{"requestId", requestId}, {"draftHash", hash}}, {})) {
			mSending = false;
			update();
			return;
		}
		QJsonObject body{{"id", threadId}};
		if (mThread.contains("version")) body["version"] = mThread.value("version");
		body["message"] = outgoing;
		body["requestId"] = requestId;
		if (!mediaId.isEmpty()) body["mediaId"] = mediaId;
		request("inbox-send", {}, body, true,
		        [this, generation, threadId, requestId](int status, const QJsonObject &reply) {
			        if (generation != mThreadGeneration) return;
			        mSending = false;
			        const QJsonObject data = reply.value("data").toObject();
			        // The answer must echo both the thread and the request id. A successful status
			        // with other ids settles nothing and leaves the record pending.
			        if (ok(status, reply) && data.value("id") == QJsonValue(threadId) &&
			            data.value("requestId") == QJsonValue(requestId)) {
				        mSends.prepend(data);
				        applyReceipt(data);
			        } else if (definitive(status)) {
				        finishPending("send", {});
				        mState["sendNotice"] =
				            QStringLiteral("Message was not sent. Refresh the conversation and review your draft.");
			        }
			        // A record that is still here means neither branch settled it, for example
			        // after a 500, a time-out or a receipt whose state is not yet terminal.
			        if (!pending("send", {}).isEmpty()) mState["sendNotice"] = Unconfirmed;
			        history(false);
			        receipts({});
			        update();
		        });
	});
}

// Settles the pending send from one service record. It ignores records of another thread or
// request and states that are not terminal. Once settled, the journal entry is gone, so seeing the
// same record again does nothing.
void Tovik7SocialService::applyReceipt(const QJsonObject &record) {
	const QJsonObject saved = pending("send", {});
	if (saved.isEmpty()) return;
	const QString state = record.value("state").toString();
	if (record.value("id") != QJsonValue(threadKey()) || record.value("requestId") != saved.value("requestId") ||
	    !terminal(state))
		return;
	if (state == u"sent" || state == u"confirmed_sent") {
		const QString threadId = threadKey();
		// The composer is dropped only if it still holds what was sent. If the user has typed on
		// since, the hashes differ and the new draft stays.
		if (draftHash(outgoingText(), mComposers.value(threadId).value("file")) == saved.value("draftHash").toString())
			mComposers.remove(threadId);
		mState["sendNotice"] = QString();
	} else
		mState["sendNotice"] = NotSent;
	finishPending("send", {});
}

// Reloads the send records and applies them to the journal. The callback gets false when no thread
// is open, the request fails or a record is foreign. It is not called at all if the conversation
// changed meanwhile.
void Tovik7SocialService::receipts(ReceiptsDone done) {
	const QString threadId = threadKey();
	if (threadId.isEmpty()) {
		if (done) done(false);
		return;
	}
	const int generation = mThreadGeneration;
	request("inbox-sends", QUrlQuery{{"id", threadId}}, {}, false,
	        [this, generation, threadId, done](int status, const QJsonObject &reply) {
		        if (generation != mThreadGeneration) return;
		        bool consistent = false;
		        if (ok(status, reply)) {
			        const QJsonObject data = reply.value("data").toObject();
			        const QJsonArray items = data.value("items").toArray();
			        const QJsonObject open = data.value("open").toObject();
			        consistent = open.isEmpty() || open.value("id") == QJsonValue(threadId);
			        // A single record of another thread makes the whole answer unusable, and
			        // mSends and "openSend" then keep their former values.
			        for (const QJsonValue &item : items)
				        consistent = consistent && item.toObject().value("id") == QJsonValue(threadId);
			        if (consistent) {
				        mSends = items;
				        mThread["openSend"] = open;
				        for (const QJsonValue &item : items)
					        applyReceipt(item.toObject());
			        }
		        } else if (status == 401 || status == 403 || status == 404)
			        problem(status, true);
		        update();
		        if (done) done(consistent);
	        });
}

void Tovik7SocialService::checkDelivery() {
	// The check shares mSending with send(), so it cannot run during a send or beside a second
	// check.
	if (mSending || threadKey().isEmpty()) return;
	mSending = true;
	update();
	const int generation = mThreadGeneration;
	receipts([this, generation](bool consistent) {
		if (generation != mThreadGeneration) return;
		const QJsonObject saved = pending("send", {});
		const QJsonObject open = mThread.value("openSend").toObject();
		// The consistent test matters most here: after a failed fetch the list may be old or
		// empty, and clearing the record then would declare a message unsent that may have
		// arrived.
		if (consistent && !saved.isEmpty() && open.isEmpty() &&
		    std::none_of(mSends.begin(), mSends.end(), [&saved](const QJsonValue &item) {
			    return item.toObject().value("requestId") == saved.value("requestId");
		    })) {
			// The service knows no send of this request and none is open: it never got it.
			finishPending("send", {});
			mState["sendNotice"] = NotSent;
			mSending = false;
			update();
			return;
		}
		// The first unfinished record in the list wins over the open send. With neither, "sendId"
		// is missing and the check ends below without a request.
		QJsonObject candidate = open;
		for (const QJsonValue &item : std::as_const(mSends))
			if (!terminal(item.toObject().value("state").toString())) {
				candidate = item.toObject();
				break;
			}
		const QJsonValue sendId = candidate.value("sendId");
		if (!sendId.isString() || sendId.toString().isEmpty()) {
			mSending = false;
			update();
			return;
		}
		// Asks about an existing send by its id and carries no message text. The answer goes
		// through applyReceipt(), so it ends the journal record only if the request id matches.
		request("inbox-reconcile", {}, {{"id", threadKey()}, {"sendId", sendId}}, true,
		        [this, generation](int status, const QJsonObject &reply) {
			        if (generation != mThreadGeneration) return;
			        mSending = false;
			        if (ok(status, reply)) applyReceipt(reply.value("data").toObject());
			        history(false);
			        receipts({});
			        update();
		        });
	});
}

// Reactions and mute ----------------------------------------------------------------------------

bool Tovik7SocialService::canReact(const QVariantMap &message) const {
	const QJsonValue platform = mThread.value("platform");
	qint64 number = 0;
	// Covers adding a reaction. Both the conversation and the message must allow it, so either one
	// can switch it off. The number is needed only as the output of canonicalId().
	return (platform == QJsonValue("facebook") || platform == QJsonValue("instagram")) &&
	       mThread.value("connectionCurrent") == QJsonValue(true) && mThread.value("deleted") != QJsonValue(true) &&
	       message.value("deleted") != QVariant(true) && message.value("unavailable") != QVariant(true) &&
	       capability(mThread.value("reactionCapabilities").toObject().toVariantMap(), false) &&
	       capability(message.value("reactionCapabilities").toMap(), false) &&
	       canonicalId(message.value("id").toString(), number);
}

bool Tovik7SocialService::reactionPending(const QString &messageId) const {
	return !pending("reaction", messageId).isEmpty();
}

void Tovik7SocialService::react(const QString &messageId, const QString &emoji) {
	// A pending record blocks a new reaction to the same message, since saving would overwrite it
	// under the same key. retryReaction() or discardReaction() has to deal with it first.
	if (mActionBusy || reactionPending(messageId)) return;
	const QVariantMap target = message(messageId);
	if (target.isEmpty() || emoji.isEmpty() || Tovik7Emoji::image(emoji).isEmpty()) return;
	qint64 number = 0;
	if (!canonicalId(messageId, number)) return;
	const QVariantMap self = target.value("reactions").toMap().value("self").toMap();
	// Choosing the emoji the user already has on the message takes it back. A different emoji is
	// sent as an ordinary "react".
	const bool removing = self.value("action") == QVariant(QStringLiteral("added")) &&
	                      self.value("fromMe") == QVariant(true) && self.value("emoji").toString() == emoji;
	const QJsonValue platform = mThread.value("platform");
	// Repeated here because the removing path does not go through canReact().
	if ((platform != QJsonValue("facebook") && platform != QJsonValue("instagram")) ||
	    mThread.value("connectionCurrent") != QJsonValue(true) || mThread.value("deleted") == QJsonValue(true) ||
	    target.value("deleted") == QVariant(true) || target.value("unavailable") == QVariant(true))
		return;
	if (removing ? !(capability(mThread.value("reactionCapabilities").toObject().toVariantMap(), true) &&
	                 capability(target.value("reactionCapabilities").toMap(), true))
	             : !canReact(target))
		return;
	// The complete body is journaled, not just its request id, so that a retry can send exactly
	// the same request.
	QJsonObject body{{"id", id()}, {"messageId", number}};
	if (mThread.contains("version")) body["version"] = mThread.value("version");
	body["requestId"] = uid();
	body["action"] = removing ? "unreact" : "react";
	if (!removing) body["emoji"] = emoji;
	if (!savePending("reaction", body, messageId)) return;
	submitReaction(body, messageId, false);
}

void Tovik7SocialService::retryReaction(const QString &messageId) {
	if (mActionBusy) return;
	const QJsonObject saved = pending("reaction", messageId);
	// Sends the saved body unchanged, with its first request id and version, so it repeats the old
	// request and does not make a new one.
	if (!saved.isEmpty()) submitReaction(saved, messageId, true);
}

// Forgets the local record and tells the service nothing, so the reaction may still have taken
// effect there.
void Tovik7SocialService::discardReaction(const QString &messageId) {
	if (mActionBusy || !reactionPending(messageId)) return;
	finishPending("reaction", messageId);
	update();
}

void Tovik7SocialService::submitReaction(const QJsonObject &body, const QString &key, bool retry) {
	mActionBusy = true;
	update();
	const int generation = mThreadGeneration;
	request("inbox-moderate", {}, body, true,
	        [this, body, key, retry, generation](int status, const QJsonObject &reply) {
		        if (generation != mThreadGeneration) return;
		        mActionBusy = false;
		        const QJsonObject data = reply.value("data").toObject();
		        const QString outcome = text(data.value("state"));
		        // The answer must name the same thread, message and action. Otherwise its state is
		        // not used and the record stays.
		        const bool matches = ok(status, reply) && data.value("id") == body.value("id") &&
		                             data.value("messageId") == body.value("messageId") &&
		                             data.value("action") == body.value("action");
		        if (matches && (outcome == u"succeeded" || outcome == u"failed")) {
			        finishPending("reaction", key);
			        if (outcome == u"failed") mState["error"] = ReactionNotSaved;
		        } else if (!retry && definitive(status)) {
			        // A client error settles a first attempt only. On a retry it says nothing sure
			        // about the earlier attempt, which may have gone through, so the record is
			        // kept and the reaction stays unconfirmed.
			        finishPending("reaction", key);
			        mState["error"] = ReactionNotSaved;
		        } else
			        mState["error"] =
			            QStringLiteral("Reaction is unconfirmed. Use Check saved reaction to check the same request.");
		        history(false);
		        update();
	        });
}

// The shown state changes only when the service confirms it, and then to the value in its answer,
// not the one asked for. Nothing is journaled.
void Tovik7SocialService::setMuted(bool muted) {
	if (!mState.value("muteAvailable").toBool() || mActionBusy) return;
	mActionBusy = true;
	update();
	const QString threadId = id();
	const int generation = mThreadGeneration;
	request("inbox-notification-set", {}, {{"id", threadId}, {"muted", muted}}, true,
	        [this, threadId, generation](int status, const QJsonObject &reply) {
		        if (generation != mThreadGeneration) return;
		        mActionBusy = false;
		        const QJsonObject data = reply.value("data").toObject();
		        if (ok(status, reply) && data.value("id") == QJsonValue(threadId) && data.value("muted").isBool())
			        mState["muted"] = data.value("muted").toBool();
		        else
			        problem(status, true);
		        update();
	        });
}
