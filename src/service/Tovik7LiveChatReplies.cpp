// Live chat: the composer's draft and typing notices, one attachment per reply, and the outbox.
// A reply is saved to its own file before it leaves and stays there until the service settles
// it; a retry resends exactly that file's content, request id included, so the service can tell
// a repeat from a second reply.
#include "service/Tovik7LiveChatService.h"
#include "tool/file/FileNameLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QMimeDatabase>
#include <QUuid>
#include <wholefile/WholeFileWriter.h>

namespace {
constexpr int MaxDraft = 10000;
constexpr qint64 MaxFile = 5242880;
// Has to hold the largest record: 5242880 file bytes become 6990508 base64 characters, and the
// text and JSON around them come on top. Raising MaxFile means raising this too, or pending()
// would ignore a saved reply.
constexpr qint64 MaxSaved = 8388608;
constexpr qint64 TypingEveryMs = 3000;
} // namespace

// Applied in both directions, to attachments received and to files chosen for a reply.
bool Tovik7LiveChatService::acceptedMime(const QString &mime) {
	return mime == u"image/png" || mime == u"image/jpeg" || mime == u"image/webp" || mime == u"application/pdf";
}

// Judges the content alone; no file name is passed, so a misleading suffix has no effect.
QString Tovik7LiveChatService::fileMime(const QByteArray &bytes) {
	return QMimeDatabase().mimeTypeForData(bytes).name();
}

// The composer.

void Tovik7LiveChatService::draft(QString text) {
	const QString open = id();
	// The text is locked while a reply is being sent or waits in the outbox, so the draft cannot
	// drift away from the saved record a retry will send.
	if (open.isEmpty() || mSending || !pending(open).isEmpty()) return;
	// Avoids cutting a surrogate pair in two: if the last unit to be kept, at index 9999, is a
	// high surrogate, the text ends at 9999 units instead of 10000.
	if (text.size() > MaxDraft) text.truncate(text.at(MaxDraft - 1).isHighSurrogate() ? MaxDraft - 1 : MaxDraft);
	mDrafts[open].insert("text", text);
	update();
	if (!mActive || !mVisible || text.trimmed().isEmpty() || now() - mLastTypingAt < TypingEveryMs ||
	    !permits("typing") || !typingAllowed())
		return;
	// Set on sending, not on the reply, so a failed notice also waits out the interval.
	mLastTypingAt = now();
	const int generation = mThreadGeneration;
	request("typing", {}, {{"id", open}}, true, [this, generation](int status, const QJsonObject &) {
		if (generation == mThreadGeneration && (status == 401 || status == 403 || status == 404))
			problem(status, {}, true);
	});
}

void Tovik7LiveChatService::chooseFile(const QUrl &url) {
	const QString open = id();
	if (open.isEmpty() || !pending(open).isEmpty() || mSending || !url.isLocalFile()) return;
	QFile file(url.toLocalFile());
	if (!file.open(QIODevice::ReadOnly) || file.size() > MaxFile || file.size() == 0) {
		mState.insert("error", QStringLiteral("Choose a PNG, JPEG, WebP or PDF up to 5 MB."));
		update();
		return;
	}
	const QString mime = fileMime(file.readAll());
	// Both lists must agree: the four types handled here and those the site names. A site that
	// names none accepts no attachment.
	if (!acceptedMime(mime) || !site().value("capabilities").toObject().value("attachments").toArray().contains(mime)) {
		mState.insert("error", QStringLiteral("This website does not support that attachment type."));
		update();
		return;
	}
	QVariantMap &entry = mDrafts[open];
	// The draft keeps the address, not the bytes; send() reads the file again and checks it then.
	entry.insert("file", url);
	entry.insert("fileName", FileNameLimit::safeName(QFileInfo(file.fileName()).fileName()));
	entry.insert("mime", mime);
	clearError();
}

void Tovik7LiveChatService::removeFile() {
	const QString open = id();
	if (open.isEmpty() || mSending || !pending(open).isEmpty()) return;
	// Looked up first because operator[] would create an empty draft for a conversation that has
	// none.
	if (mDrafts.contains(open)) {
		QVariantMap &entry = mDrafts[open];
		entry.remove("file");
		entry.remove("fileName");
		entry.remove("mime");
	}
	update();
}

void Tovik7LiveChatService::send() {
	if (!mState.value("canSend").toBool()) return;
	const QString open = id();
	const QVariantMap entry = mDrafts.value(open);
	QJsonObject record{{"id", open},
	                   {"text", entry.value("text").toString()},
	                   {"requestId", QUuid::createUuid().toString(QUuid::WithoutBraces).toLower()}};
	if (entry.contains("file")) {
		QFile file(entry.value("file").toUrl().toLocalFile());
		if (!file.open(QIODevice::ReadOnly) || file.size() > MaxFile) {
			mState.insert("error", QStringLiteral("The attachment is unavailable. Choose it again."));
			update();
			return;
		}
		// Reads one byte more than allowed, so a file that grew after the size check shows up as
		// too large instead of being cut short.
		const QByteArray bytes = file.read(MaxFile + 1);
		const QString mime = fileMime(bytes);
		if (bytes.isEmpty() || bytes.size() > MaxFile || mime != entry.value("mime").toString()) {
			mState.insert("error", QStringLiteral("The file changed. Choose it again."));
			update();
			return;
		}
		record.insert("file", QJsonObject{{"name", entry.value("fileName").toString()},
		                                  {"mime", mime},
		                                  {"base64", QString::fromLatin1(bytes.toBase64())}});
	}
	// Saved before anything is sent: a reply that left without a record could not be repeated
	// under the same request id.
	if (!savePending(open, record)) {
		mState.insert("error", QStringLiteral("Could not save the reply. Check available storage."));
		update();
		return;
	}
	submit(record);
}

void Tovik7LiveChatService::retrySend() {
	if (mSending || !permits("send")) return;
	// pending() also reads the disk, so a reply left over from an earlier run can be retried.
	if (const QJsonObject saved = pending(id()); !saved.isEmpty()) submit(saved);
}

void Tovik7LiveChatService::submit(const QJsonObject &record) {
	const QString conversation = text(record.value("id"));
	const int generation = mThreadGeneration;
	mSending = true;
	clearError();
	request("send", {}, record, true, [this, conversation, generation](int status, const QJsonObject &reply) {
		const QJsonObject message = reply.value("data").toObject().value("message").toObject();
		const QJsonValue messageId = message.value("id");
		// Success needs more than a good status: the reply must name this conversation and carry a
		// positive message id, as number or string. A 200 without them is treated as unconfirmed
		// and the record is kept.
		const bool confirmed =
		    ok(status, reply) && message.value("conversation_id") == QJsonValue(conversation) &&
		    ((messageId.isDouble() && messageId.toDouble() >= 1) || messageId.toString().toLongLong() > 0);
		if (confirmed) {
			// Settled before the generation check, because a delivered reply must leave the outbox
			// even if another conversation is open by now. mSending is then left alone, since it
			// may belong to that one.
			finishPending(conversation);
			mDrafts.remove(conversation);
			if (generation != mThreadGeneration) return;
			mSending = false;
			mergeMessages(QJsonArray{message});
			mThread.insert("status", "open");
			inbox(false);
			update();
			return;
		}
		if (generation != mThreadGeneration) return;
		mSending = false;
		if (status == 401 || status == 403 || status == 404) {
			problem(status, {}, true);
			return;
		}
		// Here the reply may have arrived, or may still be accepted later, so the record stays:
		// 502 and 429 keep it. Something like 422 is a final no; the record goes while the draft
		// stays, and with the outbox empty it can be edited again.
		if (status < 400 || status >= 500 || status == 408 || status == 409 || status == 429) {
			mState.insert("error", QStringLiteral("Delivery is unconfirmed. Retry uses the same saved reply and "
			                                      "cannot create a second copy."));
		} else {
			finishPending(conversation);
			mState.insert("error", QStringLiteral(
			                           "The reply was rejected. Review the text and attachment before sending again."));
		}
		update();
	});
	update();
}

// The outbox.

QString Tovik7LiveChatService::journal(const QString &conversationId) const {
	if (!validId(conversationId) || mScopeKey.isEmpty()) return {};
	return QDir(mStorageDir).filePath(mScopeKey + "/outbox/" + conversationId + ".json");
}

// Reads the disk at most once per conversation while the entry in mOutboxChecked stands; that set
// remembers absence too. Changes to a saved reply therefore go through savePending() and
// finishPending(), which keep both in step.
QJsonObject Tovik7LiveChatService::pending(const QString &conversationId) const {
	if (mOutboxChecked.contains(conversationId)) return mOutboxCache.value(conversationId);
	mOutboxChecked.insert(conversationId);
	QFile file(journal(conversationId));
	if (!file.fileName().isEmpty() && file.open(QIODevice::ReadOnly) && file.size() <= MaxSaved) {
		const QJsonDocument document = QJsonDocument::fromJson(file.read(MaxSaved + 1));
		const QJsonObject record = document.object();
		// A record for another conversation, or without a valid request id, counts as no pending
		// reply; the file itself is left in place.
		if (document.isObject() && record.value("id") == QJsonValue(conversationId) &&
		    validId(text(record.value("requestId"))))
			mOutboxCache.insert(conversationId, record);
	}
	return mOutboxCache.value(conversationId);
}

bool Tovik7LiveChatService::savePending(const QString &conversationId, const QJsonObject &record) {
	const QString path = journal(conversationId);
	if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).path())) return false;
	if (!WholeFileWriter::write(path, QJsonDocument(record).toJson(QJsonDocument::Compact))) return false;
	// Memory follows the disk: a failed write has already returned, so no unsaved record enters
	// the cache.
	mOutboxChecked.insert(conversationId);
	mOutboxCache.insert(conversationId, record);
	return true;
}

void Tovik7LiveChatService::finishPending(const QString &conversationId) {
	if (const QString path = journal(conversationId); !path.isEmpty()) QFile::remove(path);
	// Marked as checked, so pending() answers from memory without looking for the file again.
	mOutboxChecked.insert(conversationId);
	mOutboxCache.remove(conversationId);
}

void Tovik7LiveChatService::clearOutbox() {
	// The key becomes part of a path: an empty one would give the absolute folder "/outbox", and a
	// separator or ".." would lead out of the storage folder.
	if (mScopeKey.isEmpty() || mScopeKey.contains('/') || mScopeKey.contains('\\') || mScopeKey == u"..") return;
	const QDir folder(QDir(mStorageDir).filePath(mScopeKey + "/outbox"));
	for (const QFileInfo &entry : folder.entryInfoList({"*.json"}, QDir::Files | QDir::Hidden)) {
		const QString name = entry.fileName();
		// Five is the length of ".json". What remains must be an id that journal() would accept,
		// so other files in the folder stay.
		if (validId(name.left(name.size() - 5))) QFile::remove(entry.filePath());
	}
}
