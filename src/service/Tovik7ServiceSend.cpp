// Sending one message of the open conversation. An SMS is shown at once as a pending entry and
// counts as sent when its status event comes. A team message is first written into the keychain
// as a record under its own id, then sent; the record goes only once the server has shown the
// message back, so that a message whose fate is open is retried with the same id, never doubled.
#include "Tovik7Service.h"

#include "service/OrvelleSessionStore.h"
#include "service/OrvelleTeamMessage.h"
#include "service/Tovik7Media.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFileInfo>
#include <QJsonDocument>
#include <QUuid>

namespace {
const QString SendingText = QStringLiteral("Sending message…");
const QString CheckingText = QStringLiteral("Checking saved message…");
const QString NeedsRecovery = QStringLiteral("A saved message needs recovery. It has not been sent again.");
// The four looks are separated by growing pauses of 500, 1000 and 1500 ms, so a message that does
// not turn up is given up after about 3 seconds plus the time of the replies.
constexpr int ReceiptLooks = 4;
constexpr int ReceiptPauseMs = 500;

QString newId() {
	return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// An absent entry is an answer, not a failure: on a read there is no saved message, on a removal
// the goal is already reached.
bool missing(qint32 status) {
	return status == OrvelleKeychain::ItemNotFound;
}

// The record of a keychain read; its bytes are overwritten once parsed.
QJsonObject takeRecord(QByteArray &data) {
	const QJsonObject record = QJsonDocument::fromJson(data).object();
	data.fill('\0');
	return record;
}

// A chosen file the upload will take: a readable local regular file of at most the upload limit.
bool uploadable(const QUrl &url) {
	if (!url.isLocalFile()) return false;
	const QFileInfo info(url.toLocalFile());
	return info.isFile() && info.isReadable() && info.size() <= Tovik7Media::UploadLimit;
}

QStringList texts(const QVariantList &list) {
	QStringList result;
	for (const QVariant &entry : list)
		result << entry.toString();
	return result;
}
} // namespace

// What one SMS needs on its way through upload, sending and confirmation. The callbacks share it,
// so it outlives sendSms, and the target stays fixed even if the user opens another conversation.
struct Tovik7Service::SmsSend {
	QString id;
	QString target;
	QString text;
	QString sender;
	QVariantList attachments;
	QVariantList forwarded;
	// The value of mSendGeneration when this send began. A callback that finds another value there
	// belongs to a send that was abandoned or replaced, and returns without touching the state.
	quint32 generation = 0;
};

// The same for a team message. The room and user are fixed at the start, because the callbacks may
// run when another room is open.
struct Tovik7Service::TeamSend {
	QString room;
	QString user;
	QString text;
	QVariantList attachments;
	QVariantList forwarded;
	// The name of the keychain entry, from teamMessageKey, not a user's account.
	QString account;
	quint32 generation = 0;
	// Set when the saved record is to be sent again. The text and file lists are then empty, as
	// the record supplies them.
	bool retry = false;
};

// Checks everything that can be checked before any state changes, so a refused message leaves no
// send under way. A send already running, an empty message or no open conversation returns
// silently; the other refusals give an error.
void Tovik7Service::sendMessage(const QString &input, const QString &sender, const QVariantList &attachments,
                                const QVariantList &forwardedFiles) {
	const QString text = input.trimmed();
	if (mSending || (text.isEmpty() && attachments.isEmpty() && forwardedFiles.isEmpty()) || mActiveTarget.isEmpty())
		return;
	if (!isConnected()) return fail(QStringLiteral("Messaging is disconnected."));
	if (!mActiveSms && OrvelleTeamMessage::room(mActiveTarget).isNull())
		return fail(QStringLiteral("This team conversation is unavailable. Reopen it before sending."));
	// The limit counts both kinds together: three attachments and two forwarded files pass, three
	// and three do not.
	if (attachments.size() + forwardedFiles.size() > 5)
		return fail(QStringLiteral("Attach up to five files per message."));
	for (const QString &link : texts(forwardedFiles))
		if (Tovik7Media::describe(QUrl(link), false).isEmpty())
			return fail(QStringLiteral("This forwarded attachment is not available."));
	for (const QVariant &file : attachments)
		if (!uploadable(file.toUrl())) return fail(QStringLiteral("Choose readable files of 20 MB or less."));
	// Team messages leave here because the sending number checked below concerns SMS only.
	if (!mActiveSms) return sendTeamSecure(text, attachments, forwardedFiles, false);
	const bool approved = std::any_of(mSenders.cbegin(), mSenders.cend(), [&sender](const QVariant &entry) {
		return entry.toMap().value("senderId").toString() == sender;
	});
	if (!approved) return fail(QStringLiteral("Select an approved Tovik7 sending number."));
	sendSms(std::make_shared<SmsSend>(SmsSend{{}, mActiveTarget, text, sender, attachments, forwardedFiles, 0}));
}

// Calls next at once, before returning, when there is nothing to upload. Otherwise it first asks
// for an upload token, and a missing or empty token counts as a failed upload.
void Tovik7Service::uploadForSend(const QVariantList &files, quint32 generation, UploadDone next) {
	if (files.isEmpty()) {
		next(true, {});
		return;
	}
	api(
	    "mobile/chat/bootstrap",
	    [this, files, generation, next = std::move(next)](bool ok, const QJsonValue &data) {
		    // The send was given up or replaced meanwhile. next is not called, since mSending and
		    // the status text may belong to a newer send by now.
		    if (generation != mSendGeneration) return;
		    const QJsonValue token = data.toObject().value("token");
		    if (ok && token.isString() && !token.toString().isEmpty())
			    uploadFiles(files, {}, token.toString(), generation, next);
		    else
			    next(false, {});
	    },
	    true);
}

// Leaves mError and the generation alone, so that callers can free the send first and then report
// how it ended.
void Tovik7Service::endSend() {
	mSending = false;
	mUploadStatus.clear();
}

// Raising the generation is what stops the callbacks under way: with 7 raised to 8, a reply
// carrying 7 returns at its first check. A team record in the keychain is not removed and can
// still be retried.
void Tovik7Service::abandonSend() {
	++mSendGeneration;
	mAwaitedSms.clear();
	mSmsCompletion = nullptr;
	endSend();
	mUploadProgress = 0;
}

// SMS

void Tovik7Service::sendSms(const std::shared_ptr<SmsSend> &send) {
	mSending = true;
	mError.clear();
	mUploadProgress = 0;
	mUploadStatus = send->attachments.isEmpty() ? SendingText : QStringLiteral("Preparing attachments…");
	send->generation = ++mSendGeneration;
	send->id = newId();
	emit changed();
	uploadForSend(send->attachments, send->generation, [this, send](bool ok, const QJsonArray &uploaded) {
		if (send->generation != mSendGeneration) return;
		// Checked again because the list of senders may have changed while the files were
		// uploading.
		const bool stillApproved = std::any_of(mSenders.cbegin(), mSenders.cend(), [&send](const QVariant &entry) {
			return entry.toMap().value("senderId").toString() == send->sender;
		});
		if (!stillApproved) {
			endSend();
			return fail(QStringLiteral("The selected sending number is no longer available. Choose an approved "
			                           "number; your draft has been kept."));
		}
		if (!ok) {
			endSend();
			return fail(QStringLiteral("The attachment could not be uploaded. Your message has not been sent."));
		}
		QJsonArray files = uploaded;
		// Forwarded files are already links, so they join the uploaded ones without an upload of
		// their own.
		for (const QString &link : texts(send->forwarded))
			files.append(link);
		mUploadStatus = SendingText;
		emit changed();
		const QString time = QDateTime::fromMSecsSinceEpoch(mNow(), Qt::UTC).toString(Qt::ISODateWithMs);
		// The entry carries the same id as the request below, which ties the server's later status
		// to it. It is stored before sending so that mSmsState knows the id when a status arrives
		// early.
		mSmsState.apply({{"id", send->id},
		                 {"phone", send->target},
		                 {"did", send->sender},
		                 {"dir", "o"},
		                 {"msg", send->text},
		                 {"files", files.toVariantList()},
		                 {"time", time},
		                 {"status", 0},
		                 {"pending", true}},
		                openParty(), true);
		// The user may have moved to another conversation during the upload. The entry then stays
		// in mSmsState and the visible list is left alone.
		if (mActiveSms && mActiveTarget == send->target) {
			mMessages = mSmsState.merge(mMessages, send->target);
			messagesReplaced();
			emit changed();
		}
		const std::shared_ptr<const SmsSend> sent = send;
		rpc(
		    "sendSmsMessage", {send->target, send->sender, send->text, files, send->id},
		    [this, sent](bool ok, const QJsonValue &) {
			    if (sent->generation != mSendGeneration) return;
			    // The status may overtake the reply. An accepted reply with status 1 finishes as
			    // sent, with 99 as not sent, and with 0 goes on waiting below; a failed reply
			    // finishes as not sent at once.
			    const int status = mSmsState.status(sent->id);
			    if (!ok || status >= 1) return finishSms(sent, ok && status != 99);
			    mAwaitedSms = sent->id;
			    mSmsCompletion = [this, sent](bool delivered) { finishSms(sent, delivered); };
			    mSendDelay(SmsConfirmMs, [this, sent] {
				    // Does nothing when the send has already been settled or replaced: each of the
				    // three conditions marks a wait that is over.
				    if (sent->generation != mSendGeneration || sent->id != mAwaitedSms || !mSmsCompletion) return;
				    mAwaitedSms.clear();
				    // The member is emptied before the call, so the completion cannot run a second
				    // time.
				    std::exchange(mSmsCompletion, nullptr)(false);
			    });
		    },
		    true);
	});
}

void Tovik7Service::finishSms(const std::shared_ptr<const SmsSend> &send, bool sent) {
	if (send->generation != mSendGeneration) return;
	endSend();
	// Only a message without any status is marked unconfirmed: after a timeout with status 0 the
	// mark is set, while with 99 it is not, since that status has already settled it.
	mSmsState.apply({{"id", send->id}, {"pending", false}, {"unconfirmed", !sent && mSmsState.status(send->id) < 1}},
	                openParty(), true);
	const bool open = mActiveSms && mActiveTarget == send->target;
	if (open) {
		mMessages = mSmsState.merge(mMessages, send->target);
		messagesReplaced();
	}
	if (sent) {
		mError.clear();
		emit messageSent(send->target, true, send->text);
		// Recordings are discarded only on this branch, because a message that was not confirmed
		// keeps its draft and attachments.
		for (const QVariant &file : send->attachments)
			discardVoiceRecording(file.toUrl());
		loadMessages();
		directory(false);
		// The server's history may show the message only a moment later.
		const int epoch = currentEpoch();
		// Guarded by the epoch and the open conversation, not by the send's generation, so a
		// further message sent meanwhile does not cancel this reload.
		mSendDelay(SmsConfirmMs, [this, epoch, target = send->target] {
			if (epoch == currentEpoch() && mActiveSms && mActiveTarget == target) loadMessages();
		});
	} else if (mError.isEmpty()) {
		// An error already set is more specific than this text and is kept.
		mError = QStringLiteral("The message was not confirmed. Your draft and attachments have been kept. Check the "
		                        "conversation before retrying.");
	}
	emit changed();
}

// Team messages

QString Tovik7Service::teamMessageKey(const QString &room) const {
	// One entry per server, user and room, so a room holds at most one unconfirmed message of a
	// user. The line breaks keep the parts apart: without them "ab" with "c" and "a" with "bc"
	// would give the same name. Changing this format would leave records already saved out of
	// reach.
	const QString base = mSession.value("crm").toObject().value("api_base_url").toString();
	const QByteArray name = (base + '\n' + mCurrentUserId + '\n' + room).toUtf8();
	return "team-message-v1-" + QString::fromLatin1(QCryptographicHash::hash(name, QCryptographicHash::Sha256).toHex());
}

// mPendingTeamMessage and the recovery flag describe the open room only, so callbacks ask this
// before they change them.
bool Tovik7Service::teamRoomOpen(const QString &room) const {
	return !mActiveSms && mActiveTarget == room;
}

// New messages and retries both start by reading the room's keychain entry; checkSavedRecord then
// decides from what it finds.
void Tovik7Service::sendTeamSecure(const QString &text, const QVariantList &attachments,
                                   const QVariantList &forwardedFiles, bool retry) {
	if (mCurrentUserId.isEmpty()) return fail(QStringLiteral("Reconnect messaging before sending."));
	auto send = std::make_shared<TeamSend>(TeamSend{mActiveTarget, mCurrentUserId, text, attachments, forwardedFiles,
	                                                teamMessageKey(mActiveTarget), ++mSendGeneration, retry});
	// Cancels a read by restorePendingTeamMessage still under way, whose late result would
	// otherwise interfere with this send.
	++mPendingRecordGeneration;
	mSending = true;
	mError.clear();
	mUploadStatus = CheckingText;
	emit changed();
	mSessionStore->read(send->account,
	                    [this, send](OrvelleKeychain::ReadResult &saved) { checkSavedRecord(send, saved); });
}

// Four ways on: a saved record is sent again on a retry but blocks a new message; without a
// record, a retry ends with a notice, and a new message goes on to upload, writeRecord and
// sendRecord.
void Tovik7Service::checkSavedRecord(const std::shared_ptr<const TeamSend> &send, OrvelleKeychain::ReadResult &saved) {
	if (send->generation != mSendGeneration) return;
	// If the entry cannot be read, it may still hold an unconfirmed message, and going on would
	// overwrite it.
	if (saved.status != OrvelleKeychain::Success && !missing(saved.status)) {
		endSend();
		return fail(QStringLiteral("Unlock your Keychain before sending. Your draft is kept."));
	}
	if (!saved.data.isEmpty()) {
		const QJsonObject record = takeRecord(saved.data);
		// The record stays in the keychain and blocks the room until
		// discardUnrecoverableTeamMessage removes it.
		if (!OrvelleTeamMessage::recoverable(record, send->room, send->user)) {
			endSend();
			if (teamRoomOpen(send->room)) setTeamMessageNeedsRecovery(true);
			return fail(NeedsRecovery);
		}
		if (teamRoomOpen(send->room)) {
			mPendingTeamMessage = record.toVariantMap();
			setTeamMessageNeedsRecovery(false);
		}
		if (!send->retry) {
			endSend();
			return fail(QStringLiteral(
			    "An earlier message is unconfirmed. Use Retry saved message first. Your new draft is kept."));
		}
		emit changed();
		// Sends the saved record under its first id; nothing is uploaded or written again.
		return sendRecord(send, record);
	}
	if (send->retry) {
		endSend();
		if (teamRoomOpen(send->room)) mPendingTeamMessage.clear();
		fail(QStringLiteral(
		    "The saved message is no longer pending. Check the conversation before sending anything new."));
		loadMessages();
		return;
	}
	uploadForSend(send->attachments, send->generation, [this, send](bool ok, const QJsonArray &uploaded) {
		if (send->generation != mSendGeneration) return;
		if (!ok) {
			endSend();
			return fail(QStringLiteral("The attachment could not be uploaded. Your draft is kept."));
		}
		writeRecord(send, uploaded);
	});
}

void Tovik7Service::writeRecord(const std::shared_ptr<const TeamSend> &send, const QJsonArray &uploaded) {
	QJsonArray files = uploaded;
	for (const QString &link : texts(send->forwarded))
		files.append(link);
	QJsonArray localFiles;
	for (const QVariant &file : send->attachments)
		localFiles.append(file.toUrl().toString());
	// The id is made here once, and a retry reads it back. The files are stored as already
	// uploaded links, while localFiles keeps the original locations so that removeRecord can
	// discard voice recordings even when a later retry completes the send.
	const QJsonObject record{{"id", newId()},     {"room", send->room}, {"from", send->user},
	                         {"msg", send->text}, {"files", files},     {"localFiles", localFiles}};
	mSessionStore->write(
	    send->account, QJsonDocument(record).toJson(QJsonDocument::Compact), [this, send, record](qint32 status) {
		    if (send->generation != mSendGeneration) return;
		    // Without a stored record the message must not go out: a lost reply would leave no id
		    // to repeat it with.
		    if (status != OrvelleKeychain::Success) {
			    endSend();
			    return fail(QStringLiteral("The message could not be saved securely. It has not been sent."));
		    }
		    mUploadStatus = SendingText;
		    emit changed();
		    sendRecord(send, record);
	    });
}

void Tovik7Service::sendRecord(const std::shared_ptr<const TeamSend> &send, const QJsonObject &record) {
	// Built from the record alone, so the first sending and each retry carry the same four values.
	const QJsonArray params{OrvelleTeamMessage::room(record.value("room").toString()), record.value("msg"),
	                        record.value("files"), record.value("id")};
	rpc(
	    "sendChatMessageVerified", params,
	    [this, send, record](bool ok, const QJsonValue &result) {
		    if (send->generation != mSendGeneration) return;
		    // Success alone is not enough; the returned message must match the record. A failed
		    // call is not final either, since the message may have arrived with only the reply
		    // lost, so the history is searched next.
		    if (ok && OrvelleTeamMessage::matches(record, result.toObject().value("message").toObject()))
			    return settleRecord(send, record, true);
		    verifyTeamReceipt(
		        record, send->generation,
		        [this, send, record](bool confirmed) { settleRecord(send, record, confirmed); }, 0);
	    },
	    true);
}

// Looks for the record in the room's history, calling itself again after a pause. A result of
// false means not seen, not that the message did not arrive.
void Tovik7Service::verifyTeamReceipt(const QJsonObject &record, quint32 generation, Confirmed done, int attempt) {
	if (generation != mSendGeneration) return;
	if (!isConnected()) return done(false);
	rpc(
	    "getChatMessagesV2", {OrvelleTeamMessage::room(record.value("room").toString()), 0},
	    [this, record, generation, done, attempt](bool ok, const QJsonValue &result) {
		    if (generation != mSendGeneration) return;
		    // A failed read gives an empty list and so counts as a look that found nothing.
		    const QJsonArray list = ok ? result.toObject().value("list").toArray() : QJsonArray();
		    const bool found = std::any_of(list.begin(), list.end(), [&record](const QJsonValue &message) {
			    return OrvelleTeamMessage::matches(record, message.toObject());
		    });
		    if (found) return done(true);
		    if (attempt + 1 >= ReceiptLooks) return done(false);
		    mSendDelay((attempt + 1) * ReceiptPauseMs, [this, record, generation, done, attempt] {
			    verifyTeamReceipt(record, generation, done, attempt + 1);
		    });
	    },
	    false);
}

void Tovik7Service::settleRecord(const std::shared_ptr<const TeamSend> &send, const QJsonObject &record,
                                 bool confirmed) {
	if (send->generation != mSendGeneration) return;
	if (teamRoomOpen(send->room)) {
		// An older read by restorePendingTeamMessage must not replace the record set on the next
		// line.
		++mPendingRecordGeneration;
		mPendingTeamMessage = record.toVariantMap();
	}
	// The keychain entry is left in place here, which is what makes a later retry with the same id
	// possible.
	if (!confirmed) {
		endSend();
		return fail(QStringLiteral(
		    "This message is not yet confirmed. Use Retry saved message to check it safely. Your new draft is kept."));
	}
	mSessionStore->remove(send->account, [this, send, record](qint32 status) { removeRecord(send, record, status); });
}

// Ends a confirmed send. If the entry could not be cleared, mPendingTeamMessage is kept as well,
// so the user can retry and have the removal attempted again.
void Tovik7Service::removeRecord(const std::shared_ptr<const TeamSend> &send, const QJsonObject &record,
                                 qint32 status) {
	if (send->generation != mSendGeneration) return;
	endSend();
	if (status != OrvelleKeychain::Success && !missing(status))
		return fail(QStringLiteral("The message arrived, but its saved receipt could not be cleared. Unlock your "
		                           "Keychain and check again."));
	if (teamRoomOpen(send->room)) {
		++mPendingRecordGeneration;
		mPendingTeamMessage.clear();
	}
	mError.clear();
	emit messageSent(send->room, false, record.value("msg").toString());
	for (const QJsonValue &file : record.value("localFiles").toArray())
		discardVoiceRecording(QUrl(file.toString()));
	loadMessages();
	directory(false);
	emit changed();
}

// The content is passed empty because checkSavedRecord reads it afresh from the keychain.
// mPendingTeamMessage only shows here that the open room has something to retry.
void Tovik7Service::retryPendingTeamMessage() {
	if (mSending || mActiveSms || mActiveTarget.isEmpty() ||
	    mPendingTeamMessage.value("room").toString() != mActiveTarget)
		return;
	if (!isConnected()) return fail(QStringLiteral("Reconnect messaging before retrying."));
	sendTeamSecure({}, {}, {}, true);
}

void Tovik7Service::setTeamMessageNeedsRecovery(bool needed) {
	if (mTeamMessageNeedsRecovery == needed) return;
	mTeamMessageNeedsRecovery = needed;
	emit teamMessageNeedsRecoveryChanged();
}

// Only reads and shows; nothing is sent from here. The old state is cleared before the early
// return, so an SMS conversation or another room does not inherit the previous room's pending
// message.
void Tovik7Service::restorePendingTeamMessage() {
	const quint32 generation = ++mPendingRecordGeneration;
	mPendingTeamMessage.clear();
	setTeamMessageNeedsRecovery(false);
	if (mActiveSms || mActiveTarget.isEmpty() || mCurrentUserId.isEmpty()) return;
	const QString room = mActiveTarget;
	const QString user = mCurrentUserId;
	const int epoch = currentEpoch();
	mSessionStore->read(teamMessageKey(room), [=](OrvelleKeychain::ReadResult &saved) {
		// The answer counts only for the same session, the latest read and the room still open. A
		// send begun meanwhile has raised the generation and manages the record itself.
		if (epoch != currentEpoch() || generation != mPendingRecordGeneration || !teamRoomOpen(room)) return;
		if (saved.status != OrvelleKeychain::Success && !missing(saved.status))
			return fail(QStringLiteral("Unlock your Keychain to check for an unconfirmed message."));
		if (saved.data.isEmpty()) return;
		const QJsonObject record = takeRecord(saved.data);
		if (!OrvelleTeamMessage::recoverable(record, room, user)) {
			setTeamMessageNeedsRecovery(true);
			return fail(NeedsRecovery);
		}
		mPendingTeamMessage = record.toVariantMap();
		emit changed();
	});
}

// A record that can never be sent again would otherwise block its room for good. Run as a send,
// so that no send of the room reads or writes the record meanwhile.
void Tovik7Service::discardUnrecoverableTeamMessage() {
	if (mSending || mActiveSms || mActiveTarget.isEmpty() || mCurrentUserId.isEmpty()) return;
	auto send = std::make_shared<TeamSend>(
	    TeamSend{mActiveTarget, mCurrentUserId, {}, {}, {}, teamMessageKey(mActiveTarget), ++mSendGeneration, false});
	++mPendingRecordGeneration;
	mSending = true;
	mUploadStatus = CheckingText;
	emit changed();
	mSessionStore->read(send->account, [this, send](OrvelleKeychain::ReadResult &saved) {
		if (send->generation != mSendGeneration) return;
		if (saved.status != OrvelleKeychain::Success && !missing(saved.status)) {
			endSend();
			return fail(QStringLiteral("Unlock your Keychain to check for an unconfirmed message."));
		}
		// An absent entry gives an empty record and goes on to the removal, where absence counts
		// as success, so the recovery flag is cleared in that case too.
		const QJsonObject record = takeRecord(saved.data);
		if (!record.isEmpty() && OrvelleTeamMessage::recoverable(record, send->room, send->user)) {
			// Still the room's pending message: it goes only once the server confirms it.
			endSend();
			if (teamRoomOpen(send->room)) {
				mPendingTeamMessage = record.toVariantMap();
				setTeamMessageNeedsRecovery(false);
			}
			emit changed();
			return;
		}
		mSessionStore->remove(send->account, [this, send](qint32 status) {
			if (send->generation != mSendGeneration) return;
			endSend();
			if (status != OrvelleKeychain::Success && !missing(status))
				return fail(QStringLiteral("The saved message could not be removed. Unlock your Keychain and try "
				                           "again."));
			if (teamRoomOpen(send->room)) setTeamMessageNeedsRecovery(false);
			mError.clear();
			emit changed();
		});
	});
}
