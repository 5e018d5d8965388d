// The fake social inbox's writes that make something new: replies and their records, reactions,
// uploads, and the messages of the other party.
#include "FakeSocialInbox.h"

#include <QMimeDatabase>
#include <QUuid>
#include <cmath>

namespace orvelle::test {

namespace {
// In bytes, 25 * 1024 * 1024. prepare() still takes a size equal to it; one byte more is refused.
constexpr qint64 TransferLimit = 26214400;

// Ids come as JSON numbers or as strings. Going through QVariant gives both the same text, 42 and
// "42" alike, where QJsonValue::toString() would give an empty string for the number. A missing
// value becomes empty text.
QString textOf(const QJsonValue &value) {
	return value.toVariant().toString();
}

// Stricter than textOf(): a number is refused here, not converted.
bool nonEmptyText(const QJsonValue &value) {
	return value.isString() && !value.toString().isEmpty();
}

// The states in which settle() puts the reply into the thread as a message.
bool succeeded(const QString &state) {
	return state == u"sent" || state == u"confirmed_sent";
}

// QString::size() counts UTF-16 units, so an emoji outside the basic plane would count as two
// there; here it counts as one.
qsizetype codePoints(const QString &text) {
	return text.toUcs4().size();
}

// Id128 gives 32 hexadecimal digits without braces or hyphens, so the text fits into a URL query
// as it is.
QString signature() {
	return QUuid::createUuid().toString(QUuid::Id128);
}
} // namespace

// A thread takes a write only with its version: without one it is a bad request, with another the
// write came from an older copy of the thread.
std::optional<FakeReply> FakeSocialInbox::versionRefused(const QJsonObject &owner, const QJsonObject &body) {
	if (!body.contains("version")) return FakeReply::failure(400, "missing_version");
	// Compared as JSON values, type included: the string "3" does not match the number 3. An empty
	// result tells the caller to go on.
	if (body.value("version") != owner.value("version")) return FakeReply::failure(409, "version_conflict");
	return std::nullopt;
}

// States that reconcile() no longer changes. Any other, "accepted" among them, is still open.
bool FakeSocialInbox::settled(const QString &state) {
	return succeeded(state) || state == u"failed" || state == u"confirmed_unsent";
}

qint64 FakeSocialInbox::nextMessageId() {
	// While the counter is 0 it is set to the highest id found in any thread, so new ids do not
	// collide with messages a test put in beforehand: with 7 and 12 present the next is 13, with
	// none it is 1. An id that is no number counts as 0.
	if (mSerial == 0)
		for (const QJsonArray &list : std::as_const(messages))
			for (const QJsonValue &message : list)
				mSerial = std::max(mSerial, textOf(message.toObject().value("id")).toLongLong());
	return ++mSerial;
}

// The id is set here whatever the caller passed; the time and the reaction capabilities are filled
// in only where the message lacks them. The result is the message as stored, and callers need it
// for the new id.
QJsonObject FakeSocialInbox::add(const QString &threadId, QJsonObject message) {
	message["id"] = QString::number(nextMessageId());
	if (!message.contains("createdAt")) message["createdAt"] = time(QDateTime::currentDateTimeUtc());
	const QJsonObject owner = thread(threadId);
	if (!message.contains("reactionCapabilities") && owner.contains("reactionCapabilities"))
		message["reactionCapabilities"] = owner.value("reactionCapabilities");
	// operator[] starts an empty list for a thread that had no messages yet.
	messages[threadId].append(message);
	return message;
}

QJsonObject FakeSocialInbox::receive(const QString &threadId, const QString &text, const QJsonArray &attachments) {
	const QJsonObject owner = thread(threadId);
	QJsonObject message{{"direction", "inbound"}, {"text", text}};
	const QString name = owner.value("name").toString();
	// A thread without a name shows its participant's handle instead.
	message["senderName"] = name.isEmpty() ? owner.value("participantHandle").toString() : name;
	if (!attachments.isEmpty()) message["attachments"] = attachments;
	const QJsonObject stored = add(threadId, message);
	// A new message from the other party brings a hidden conversation back.
	hiddenConversations.remove(threadId);
	return stored;
}

// The request's form is checked first, then whether it was taken before, then the thread. A repeat
// is therefore answered even when its version is no longer the current one.
FakeReply FakeSocialInbox::moderate(const QJsonObject &body) {
	const QString id = textOf(body.value("id"));
	const QJsonValue messageId = body.value("messageId");
	const QString action = body.value("action").toString();
	const QJsonValue requestId = body.value("requestId");
	// JSON numbers are doubles: 12 passes, while 12.5 and the string "12" are refused.
	if (!messageId.isDouble() || std::floor(messageId.toDouble()) != messageId.toDouble())
		return FakeReply::failure(400, "invalid_message_id");
	if (!nonEmptyText(requestId)) return FakeReply::failure(400, "missing_request_id");
	if (action != u"react" && action != u"unreact") return FakeReply::failure(400, "invalid_action");
	if (action == u"react" && !nonEmptyText(body.value("emoji"))) return FakeReply::failure(400, "missing_emoji");
	// A repeat with the same message and action gets the stored answer and leaves the message
	// alone. The same request id with another message or action is a conflict.
	if (mReactions.contains(requestId.toString())) {
		const QJsonObject earlier = mReactions.value(requestId.toString());
		if (earlier.value("messageId") != messageId || earlier.value("action") != body.value("action"))
			return FakeReply::failure(409, "request_conflict");
		return FakeReply::envelope(earlier);
	}
	const QJsonObject owner = thread(id);
	if (owner.isEmpty()) return FakeReply::failure(404, "conversation_not_found");
	if (const auto refused = versionRefused(owner, body)) return *refused;
	const QString platform = owner.value("platform").toString();
	if (platform != u"facebook" && platform != u"instagram") return FakeReply::failure(422, "reactions_unsupported");
	// Stored ids are text without a fraction, so the double goes through qint64 first: 12.0
	// becomes "12".
	const int index = messageIndex(id, QString::number(qint64(messageId.toDouble())));
	if (index < 0) return FakeReply::failure(422, "unknown_message");
	QJsonObject message = messages.value(id).at(index).toObject();
	// QJsonArray and QJsonObject hand out copies. The message is taken out, changed and put back
	// with replace(); without that step the reaction would be lost. Entries under keys other than
	// "self" are kept.
	QJsonObject reactions = message.value("reactions").toObject();
	// Taking a reaction back does not delete the entry: it stays as "removed", without an emoji.
	reactions["self"] = action == u"react"
	                        ? QJsonObject{{"action", "added"}, {"fromMe", true}, {"emoji", body.value("emoji")}}
	                        : QJsonObject{{"action", "removed"}, {"fromMe", true}};
	message["reactions"] = reactions;
	messages[id].replace(index, message);
	const QJsonObject data{
	    {"id", id}, {"messageId", messageId}, {"action", action}, {"requestId", requestId}, {"state", "succeeded"}};
	// Only a request that succeeded is remembered, so a refused one can be tried again under the
	// same request id.
	mReactions.insert(requestId.toString(), data);
	return FakeReply::envelope(data);
}

// Replies ----------------------------------------------------------------------------------------

FakeReply FakeSocialInbox::send(const QJsonObject &body) {
	// The thread id is turned into text here, and the record keeps that text; a repeat is compared
	// with it.
	const QString id = textOf(body.value("id"));
	const QJsonValue requestId = body.value("requestId");
	const QJsonValue text = body.value("message");
	if (!nonEmptyText(requestId)) return FakeReply::failure(400, "missing_request_id");
	if (!text.isString()) return FakeReply::failure(400, "invalid_message");
	// A request id the service took before gets its record again; nothing is sent twice.
	for (const QJsonObject &record : std::as_const(sends))
		if (record.value("requestId") == requestId)
			return record.value("id").toString() == id ? FakeReply::envelope(record)
			                                           : FakeReply::failure(409, "request_conflict");
	const QJsonObject owner = thread(id);
	if (owner.isEmpty()) return FakeReply::failure(404, "conversation_not_found");
	// "canReply" and "connectionCurrent" must be the JSON value true, so a missing one refuses the
	// reply. "deleted" refuses only when it is true and may be missing.
	if (owner.value("canReply") != QJsonValue(true) || owner.value("connectionCurrent") != QJsonValue(true) ||
	    owner.value("deleted") == QJsonValue(true))
		return FakeReply::failure(422, "reply_unavailable");
	if (const auto refused = versionRefused(owner, body)) return *refused;
	const bool tiktok = owner.value("platform") == QJsonValue("tiktok");
	const QJsonValue mediaId = body.value("mediaId");
	// The presence of the key decides, not its value: a null "mediaId" comes in here and is
	// refused because it is no string.
	if (body.contains("mediaId")) {
		// value() returns a default Asset for an unknown id without inserting it. Its state is not
		// "ready", so an unknown asset and an unfinished one get the same refusal.
		const Asset asset = assets.value(mediaId.toString());
		if (!mediaId.isString() || asset.state != u"ready") return FakeReply::failure(422, "media_not_ready");
		if (tiktok && asset.mime == u"video/mp4") return FakeReply::failure(422, "unsupported_media");
		// "message" has to be a string even for media alone; on this platform it must then be
		// empty.
		if (tiktok && !text.toString().isEmpty()) return FakeReply::failure(422, "caption_not_allowed");
	} else if (text.toString().isEmpty())
		return FakeReply::failure(400, "empty_message");
	// The limit itself is allowed: 6000 code points pass on tiktok, 6001 do not.
	if (codePoints(text.toString()) > (tiktok ? 6000 : 10000)) return FakeReply::failure(422, "message_too_long");
	QJsonObject record{{"id", id},
	                   {"requestId", requestId},
	                   {"sendId", QString("send-%1").arg(++mSendSerial)},
	                   {"state", "accepted"},
	                   {"createdAt", time(QDateTime::currentDateTimeUtc())},
	                   {"message", text}};
	if (body.contains("mediaId")) record["mediaId"] = mediaId;
	// The record has to be in the list before settle() runs, which reads it by index and writes it
	// back. "accepted" is replaced there by sendState, the state the caller sees.
	sends.append(record);
	return FakeReply::envelope(settle(int(sends.size() - 1), sendState));
}

// Asks again about an earlier send. An open record moves to reconcileState, which may put the
// message into the thread at this point; a settled one is returned unchanged.
FakeReply FakeSocialInbox::reconcile(const QJsonObject &body) {
	const QJsonValue sendId = body.value("sendId");
	if (!nonEmptyText(sendId)) return FakeReply::failure(400, "missing_send_id");
	for (qsizetype i = 0; i < sends.size(); ++i) {
		if (sends.at(i).value("sendId") != sendId || sends.at(i).value("id") != body.value("id")) continue;
		if (settled(sends.at(i).value("state").toString())) return FakeReply::envelope(sends.at(i));
		return FakeReply::envelope(settle(int(i), reconcileState));
	}
	return FakeReply::failure(422, "unknown_send");
}

// Moves a record to a state and returns the new record. On success it also does what a delivered
// reply entails: the message in the thread, its file, the read mark and the callback.
QJsonObject FakeSocialInbox::settle(int index, const QString &state) {
	QJsonObject record = sends.at(index);
	record["state"] = state;
	QJsonObject message;
	// "messageId" marks a record whose message is already in the thread, so a second success adds
	// no second message.
	if (succeeded(state) && !record.contains("messageId")) {
		const QString threadId = record.value("id").toString();
		const QString accountId = textOf(thread(threadId).value("accountId"));
		QString sender;
		for (const QJsonValue &account : std::as_const(accounts))
			if (textOf(account.toObject().value("id")) == accountId)
				sender = account.toObject().value("name").toString();
		message = QJsonObject{{"direction", "outbound"},
		                      {"senderName", sender},
		                      {"text", record.value("message")},
		                      {"deliveryStatus", "sent"}};
		const QString mediaId = record.value("mediaId").toString();
		if (!mediaId.isEmpty()) {
			const Asset asset = assets.value(mediaId);
			message["attachments"] = QJsonArray{QJsonObject{{"index", 0}, {"type", asset.mime}, {"name", asset.name}}};
		}
		// The message must be added before its file is stored, because the file's key holds the
		// new message id: thread "t1" and message 13 give "t1/13/0". The last part is the
		// attachment's index.
		message = add(threadId, message);
		if (!mediaId.isEmpty()) {
			const Asset asset = assets.value(mediaId);
			files.insert(threadId + '/' + message.value("id").toString() + "/0", {asset.bytes, asset.mime});
		}
		// Whoever answers has read what came before.
		readMarks[threadId] = message.value("id").toString().toLongLong();
		record["messageId"] = message.value("id");
	}
	// Stored before the callback runs, so a callback that looks at the sends finds the new state.
	sends[index] = record;
	// The message is non-empty only if this call added it, so a mere change of state calls nobody.
	// The callback may be unset.
	if (!message.isEmpty() && delivered) delivered(record.value("id").toString(), message);
	return record;
}

// Uploads ----------------------------------------------------------------------------------------

FakeReply FakeSocialInbox::prepare(const QJsonObject &body) {
	const QJsonValue id = body.value("id");
	const QString mime = body.value("mime").toString();
	const QJsonValue size = body.value("size");
	if (!nonEmptyText(id) || !nonEmptyText(body.value("name"))) return FakeReply::failure(400, "invalid_asset");
	if (mime != u"image/jpeg" && mime != u"image/png" && mime != u"video/mp4")
		return FakeReply::failure(422, "unsupported_type");
	// Whole numbers from 1 up to the limit pass; 0, 1.5 and a size given as a string do not.
	if (!size.isDouble() || size.toDouble() < 1 || size.toDouble() > TransferLimit ||
	    std::floor(size.toDouble()) != size.toDouble())
		return FakeReply::failure(422, "invalid_size");
	// operator[] creates an entry for a new id, and an empty state marks it as new. The checks
	// above come first so that a refused request leaves no entry behind.
	Asset &asset = assets[id.toString()];
	// Nothing is left to upload, which the empty "upload" object tells the client.
	if (asset.state == u"ready")
		return FakeReply::envelope(
		    QJsonObject{{"asset", QJsonObject{{"id", id}, {"state", "ready"}}}, {"upload", QJsonObject{}}});
	// An id stays bound to its first type and size. Asking again with the same ones gives the same
	// address, since the token is made once.
	if (!asset.state.isEmpty() && (asset.mime != mime || asset.size != qint64(size.toDouble())))
		return FakeReply::failure(409, "request_conflict");
	if (asset.state.isEmpty())
		asset = {body.value("name").toString(), mime, qint64(size.toDouble()), signature(), {}, "pending"};
	const QString url = QString("https://%1%2%3?signature=%4")
	                        .arg(QLatin1String(UploadHost), QLatin1String(UploadPath), id.toString(), asset.token);
	return FakeReply::envelope(QJsonObject{
	    {"asset", QJsonObject{{"id", id}, {"state", asset.state}}},
	    {"upload", QJsonObject{{"url", url}, {"method", "PUT"}, {"headers", QJsonObject{{"Content-Type", mime}}}}}});
}

FakeReply FakeSocialInbox::put(const FakeRequest &request) {
	if (request.host != UploadHost) return FakeReply::failure(421, "misdirected_request");
	if (request.method != "PUT") return FakeReply::failure(405, "method_not_allowed");
	// prepare() puts the id directly behind UploadPath, so the rest of the path is the id.
	const QString id = request.path.mid(qsizetype(qstrlen(UploadPath)));
	// Checked before operator[], which would otherwise create an asset for any path asked for.
	if (!assets.contains(id)) return FakeReply::failure(403, "signature_mismatch");
	Asset &asset = assets[id];
	// The signature covers the type; a signed address takes no other credentials.
	if (request.query.queryItemValue("signature") != asset.token ||
	    request.header("Content-Type") != asset.mime.toLatin1())
		return FakeReply::failure(403, "signature_mismatch");
	if (request.hasHeader("Authorization")) return FakeReply::failure(400, "unexpected_authorization");
	// The body must have exactly the size announced to prepare().
	if (request.body.size() != asset.size) return FakeReply::failure(400, "size_mismatch");
	asset.bytes = request.body;
	// Uploading again after "rejected" opens the way to another complete(); "ready" is not taken
	// back.
	if (asset.state != u"ready") asset.state = "uploaded";
	return FakeReply::raw(200, {});
}

// Only an "uploaded" asset is examined, so calling this again returns the state already reached,
// and calling it before the upload returns "pending". The type is judged by the bytes: a PNG
// announced as image/jpeg ends as "rejected".
FakeReply FakeSocialInbox::complete(const QJsonObject &body) {
	const QString id = textOf(body.value("id"));
	if (!assets.contains(id)) return FakeReply::failure(404, "asset_not_found");
	Asset &asset = assets[id];
	// The service looks at what arrived before it takes it.
	if (asset.state == u"uploaded")
		asset.state = QMimeDatabase().mimeTypeForData(asset.bytes).name() == asset.mime ? "ready" : "rejected";
	return FakeReply::envelope(QJsonObject{{"id", id}, {"state", asset.state}});
}

} // namespace orvelle::test
