/*
 * Plays the assistant's HTTP API from state that a test can set and read: identity, notification
 * settings, file uploads and voice tickets. Each route passes through guarded(), which checks the
 * access token before the handler runs. An upload is described by "start", gets its parts, and
 * goes from "uploading" through "completing" and perhaps "validating" to "ready" or "rejected";
 * only a ready one can be attached. Attaching ends in store(), which updates the conversation
 * list, its messages and the unread counts that notifications() reports.
 */
#include "FakeAssistant.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUuid>
#include <algorithm>

namespace orvelle::test {

namespace {
// 8 MiB. defaultCapabilities() and statusOf() report the same number as literals, so all three
// must change together, or a client would cut files into a count of parts that describesFile()
// refuses.
constexpr qint64 PartSize = 8388608;

// The type of a file the service takes, by its name's extension; empty for any other.
QString typeOf(const QString &name) {
	static const QHash<QString, QString> types{
	    {"jpg", "image/jpeg"},      {"jpeg", "image/jpeg"}, {"png", "image/png"}, {"webp", "image/webp"},
	    {"heic", "image/heic"},     {"heif", "image/heif"}, {"mp4", "video/mp4"}, {"mov", "video/quicktime"},
	    {"pdf", "application/pdf"}, {"txt", "text/plain"},  {"csv", "text/csv"},  {"wav", "audio/wav"},
	    {"mp3", "audio/mpeg"}};
	// The last extension counts, in any case: "scan.PDF" gives application/pdf, while a name
	// without a dot gives an empty type.
	const qsizetype dot = name.lastIndexOf('.');
	return dot < 0 ? QString() : types.value(name.mid(dot + 1).toLower());
}

// The file "start" describes, as the service takes it: a plain name of a type it accepts, a whole
// size within its limit, the sha256 of the whole and one MD5 per part.
bool describesFile(const QJsonObject &body, const QJsonObject &capabilities) {
	// Control characters and both slashes, so that a name can't hold a path.
	static const QRegularExpression unsafe("[\\x00-\\x1f\\x7f/\\\\]");
	static const QRegularExpression sha256("^[a-f0-9]{64}$");
	// An MD5 digest has 16 bytes, which Base64 writes as 22 characters and two of padding.
	static const QRegularExpression md5("^[A-Za-z0-9+/]{22}==$");
	const QString name = body.value("name").toString();
	const QString type = typeOf(name);
	// A missing or fractional size becomes 0 and fails the lower bound below.
	const qint64 size = body.value("size").toInteger(0);
	const QJsonArray parts = body.value("partMD5").toArray();
	// The mime must be the one the extension gives and also be listed in the capabilities: with
	// the default ones "clip.mp4" is refused although typeOf() knows it. The part count is the
	// size divided by PartSize, rounded up: 8388608 bytes want one digest, 8388609 want two.
	if (name.isEmpty() || name.size() > 240 || unsafe.match(name).hasMatch() || type.isEmpty() ||
	    body.value("mime") != QJsonValue(type) || !capabilities.value("types").toArray().contains(type) || size < 1 ||
	    size > capabilities.value("maxBytes").toInteger() ||
	    !sha256.match(body.value("sha256").toString()).hasMatch() || !body.value("partMD5").isArray() ||
	    parts.size() != (size + PartSize - 1) / PartSize)
		return false;
	return std::all_of(parts.begin(), parts.end(), [](const QJsonValue &digest) {
		return digest.isString() && md5.match(digest.toString()).hasMatch();
	});
}
} // namespace

bool FakeAssistant::isUuid(const QJsonValue &value) {
	// The version digit must be 1 to 8 and the variant digit 8, 9, a or b, so the all-zero UUID is
	// refused. Letters may be upper case here, yet ids are later compared exactly as sent.
	static const QRegularExpression pattern("^[a-f0-9]{8}-[a-f0-9]{4}-[1-8][a-f0-9]{3}-[89ab][a-f0-9]{3}-[a-f0-9]{12}$",
	                                        QRegularExpression::CaseInsensitiveOption);
	return value.isString() && pattern.match(value.toString()).hasMatch();
}

QString FakeAssistant::textOf(const QJsonObject &message) {
	for (const QJsonValue &part : message.value("parts").toArray())
		if (part.toObject().value("type") == QJsonValue("text")) return part.toObject().value("text").toString();
	return {};
}

QString FakeAssistant::now() {
	return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

// Errors carry "success" false and a short code, which the client can tell apart from others with
// the same status.
FakeReply FakeAssistant::refused(int status, const QString &code) {
	return FakeReply::json(status, QJsonObject{{"success", false}, {"error", code}});
}

FakeAssistant::FakeAssistant(FakeTovik7Server &server, FakeTovik7Account &account)
    : mServer(server), mAccount(account) {
	route("GET", "identity", [this](const FakeRequest &) {
		// A test can set userId to answer as someone else; while it is null the account's own id
		// is given. User and tenant are the same id.
		const QJsonValue user = userId.isNull() ? mAccount.userId : userId;
		if (identityStatus < 200 || identityStatus > 299) return refused(identityStatus, "refused");
		return FakeReply::envelope(QJsonObject{{"enabled", true},
		                                       {"ownerOnly", true},
		                                       {"supervisorAuth", "mobile_owner"},
		                                       {"userId", user},
		                                       {"tenantId", user}});
	});
	route("GET", "supervisor", [this](const FakeRequest &) {
		return FakeReply::envelope(QJsonObject{{"enabled", enabled}});
	});
	route("POST", "notifications", [this](const FakeRequest &request) { return notifications(request.json()); });
	route("POST", "transport", [this](const FakeRequest &request) { return transport(request.json()); });
	installConversations();
	route("POST", "voice/ticket", [this](const FakeRequest &request) {
		// The scripted status comes before the body is looked at, so a test can make even a
		// well-formed request fail.
		if (voiceTicketStatus < 200 || voiceTicketStatus > 299) return refused(voiceTicketStatus, "refused");
		const QJsonObject body = request.json();
		if (!isUuid(body.value("conversationId")) || !isUuid(body.value("requestId")))
			return refused(400, "invalid_request");
		// requestId is checked for its form only: asking twice with the same one gives two
		// different tickets, both valid until taken.
		return FakeReply::envelope(issueVoiceTicket(body.value("conversationId").toString()));
	});
}

void FakeAssistant::route(const QByteArray &method, const QString &path,
                          std::function<FakeReply(const FakeRequest &)> handler) {
	const QString full = FakeTovik7Account::apiPath("assistant/" + path);
	// Registered first, so that the route of the path's own method wins over it.
	mServer.on("*", full, guarded([](const FakeRequest &) { return refused(405, "method_not_allowed"); }));
	// The 405 route is guarded as well, so a wrong token gets 401 whatever the method.
	mServer.on(method, full, guarded(std::move(handler)));
}

FakeTovik7Server::Handler FakeAssistant::guarded(std::function<FakeReply(const FakeRequest &)> handler) const {
	return [this, handler = std::move(handler)](const FakeRequest &request) {
		// The token is read at each request, not when the route is made, so a token renewed in the
		// account counts at once and the old one is refused.
		if (request.bearer() != mAccount.accessToken()) return refused(401, "unauthorized");
		return handler(request);
	};
}

QJsonObject FakeAssistant::validVoiceTicket() {
	return {{"authentication", "bearer_header_and_one_use_ticket"},
	        {"websocketPath", "/app/command-center/voice-stream"},
	        {"ticket", VoiceTicket},
	        {"inputAudio", QJsonObject{{"encoding", "pcm_s16le"}, {"sampleRate", 16000}, {"channels", 1}}},
	        {"outputAudio", QJsonObject{{"encoding", "pcm_s16le"}, {"sampleRate", 24000}, {"channels", 1}}},
	        {"expiresInSeconds", 60}};
}

QJsonObject FakeAssistant::issueVoiceTicket(const QString &conversationId) {
	// 32 random bytes in URL-safe Base64 without padding: 43 characters.
	QByteArray bytes(32, Qt::Uninitialized);
	// Eight 32-bit numbers fill the 32 bytes exactly; the count must follow the size of the array,
	// which starts uninitialized.
	QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), 8);
	const QString ticket =
	    QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
	mVoiceTickets.insert(ticket, conversationId);
	// Only the ticket is replaced, so whatever else a test changed in voiceTicket reaches the
	// client.
	QJsonObject answer = voiceTicket;
	answer.insert("ticket", ticket);
	return answer;
}

bool FakeAssistant::takeVoiceTicket(const QString &ticket, QString *conversationId) {
	// A ticket works once: take() removes it, so a second use fails here. On failure
	// conversationId is left untouched; it may be null when the caller doesn't need it.
	if (!mVoiceTickets.contains(ticket)) return false;
	const QString conversation = mVoiceTickets.take(ticket);
	if (conversationId) *conversationId = conversation;
	return true;
}

QJsonObject FakeAssistant::defaultCapabilities() {
	// With these limits the largest file, 500000000 bytes, makes 60 parts, the last one shorter.
	// The types are fewer than typeOf() knows, and describesFile() requires both.
	return {
	    {"version", 1},
	    {"enabled", true},
	    {"mode", "transport"},
	    {"maxBytes", 500000000},
	    {"partSize", 8388608},
	    {"types", QJsonArray{"image/jpeg", "image/png", "image/heic", "application/pdf", "text/plain", "audio/wav"}},
	    {"replyStatus", false},
	    {"textWithAttachment", true}};
}

// Applies one action to the settings or the unread lists, then answers with the resulting state,
// whichever action it was. A refused request returns before it changes anything.
FakeReply FakeAssistant::notifications(const QJsonObject &body) {
	// Eighteen digits at most, so the number always fits in a signed 64-bit integer.
	static const QRegularExpression digits("^[0-9]{1,18}$");
	const QString action = body.value("action").toString();
	const QString conversation = body.value("conversationId").toString();
	if (action == u"settings") {
		if (!body.value("enabled").isBool()) return refused(400, "invalid_request");
		// A change asked on an older state of the settings is refused: the client asks again.
		if (body.value("revision") != QJsonValue(QString::number(revision))) return refused(409, "revision_conflict");
		notificationsEnabled = body.value("enabled").toBool();
		++revision;
	} else if (action == u"read") {
		const QJsonArray ids = body.value("messageIds").toArray();
		if (!isUuid(body.value("conversationId")) || !body.value("messageIds").isArray() || ids.size() > 120)
			return refused(400, "invalid_request");
		// This creates an empty list for a conversation that had none; the removal below drops it
		// again, so unread keeps no empty entry from here.
		QStringList &left = unread[conversation];
		const qsizetype before = left.size();
		for (const QJsonValue &id : ids)
			left.removeAll(id.toString());
		// Marking messages that were already read leaves the revision alone, so a client's
		// settings change based on it is still accepted.
		if (left.size() != before) ++revision;
		if (left.isEmpty()) unread.remove(conversation);
	} else if (action == u"read_conversations") {
		// "through" is checked for its form only: the named conversations are cleared whole, and
		// the revision rises even if none had unread messages.
		if (!body.value("conversationIds").isArray() || !digits.match(body.value("through").toString()).hasMatch())
			return refused(400, "invalid_request");
		for (const QJsonValue &id : body.value("conversationIds").toArray())
			unread.remove(id.toString());
		++revision;
	} else if (action != u"status") {
		return refused(400, "unknown_action");
	}
	int total = 0;
	QJsonObject conversations;
	for (auto it = unread.cbegin(); it != unread.cend(); ++it) {
		// A test may leave an empty list in unread; it is not reported as a conversation with 0.
		if (it.value().isEmpty()) continue;
		conversations.insert(it.key(), int(it.value().size()));
		total += int(it.value().size());
	}
	QJsonObject state{{"enabled", notificationsEnabled},
	                  {"revision", QString::number(revision)},
	                  {"unread", total},
	                  {"conversations", conversations}};
	if (action == u"status") state.insert("readThrough", readThrough);
	return FakeReply::envelope(state);
}

// Describes an upload for every action that answers with its state. The attachment is added in the
// state "ready" only, the one in which attach() accepts the upload.
QJsonObject FakeAssistant::statusOf(const QString &id, const FakeUpload &upload) {
	QJsonArray uploaded;
	for (auto it = upload.uploaded.begin(); it != upload.uploaded.end(); ++it)
		uploaded.append(QJsonObject{{"number", it.key()}, {"size", it.value()}});
	QJsonObject reply{{"version", 1},
	                  {"id", id},
	                  {"conversationId", upload.conversationId},
	                  {"size", upload.file.value("size")},
	                  {"sha256", upload.file.value("sha256")},
	                  {"partSize", 8388608},
	                  {"partCount", upload.file.value("partMD5").toArray().size()},
	                  {"uploaded", uploaded},
	                  {"state", upload.state}};
	if (upload.state == u"ready") {
		QJsonObject attachment{{"id", id}};
		for (const char *key : {"name", "size", "mime", "sha256"})
			attachment.insert(key, upload.file.value(key));
		reply.insert("attachment", attachment);
	}
	return reply;
}

// Runs one action on an upload or a conversation. The checks that all actions share come first,
// and their order decides which error a client sees. "start" creates the entry in uploads; the
// actions after it need an existing one in the same conversation.
FakeReply FakeAssistant::transport(const QJsonObject &body) {
	static const QStringList actions{"replyStatus", "capabilities", "download", "start", "status",
	                                 "parts",       "complete",     "attach",   "abort"};
	const QString action = body.value("action").toString();
	const QString id = body.value("id").toString();
	// An action the service does not have is refused before anything is looked up: never the 404
	// of an upload it does not know, which "abort" takes for a removal.
	if (!actions.contains(action)) return refused(400, "unknown_action");
	// Counts down per request: with busy at 2 the next two known actions get 409 and the third
	// goes on. An unknown action uses none up.
	if (busy > 0) {
		--busy;
		return refused(409, "busy");
	}
	if (!isUuid(body.value("conversationId"))) return refused(400, "invalid_request");
	// "abort" is let through, so a client can still drop an upload whose conversation is gone.
	if (action != u"abort" && deletedConversations.contains(body.value("conversationId").toString()))
		return refused(404, "conversation_deleted");
	// A refusal scripted by a test, with the action's own name as error code.
	if (refusals.contains(action)) return refused(refusals.value(action), action);
	if (action == u"replyStatus") {
		// A conversation in the waiting set is "thinking" whatever phase says; phase holds for the
		// others.
		const bool working = waiting.contains(body.value("conversationId").toString());
		return FakeReply::envelope(QJsonObject{{"version", 1},
		                                       {"conversationId", body.value("conversationId")},
		                                       {"phase", working ? QStringLiteral("thinking") : phase}});
	}
	if (action == u"capabilities") return FakeReply::envelope(capabilities);
	if (action == u"download") {
		// Without a downloadLink callback, or when it returns an empty object, the file counts as
		// unknown. editDownload can then alter a good reply before it is sent.
		QJsonObject reply = downloadLink ? downloadLink(id) : QJsonObject();
		if (reply.isEmpty()) return refused(404, "not_found");
		if (editDownload) editDownload(reply);
		return FakeReply::envelope(reply);
	}
	if (action == u"start") {
		if (!isUuid(body.value("id")) || !describesFile(body, capabilities)) return refused(400, "invalid_request");
		QJsonObject file;
		for (const char *key : {"name", "mime", "size", "sha256", "partMD5"})
			file.insert(key, body.value(key));
		// A resumed upload keeps its parts, for the file it was started with only (a test may
		// script the parts of one before the client starts it).
		const auto known = uploads.constFind(id);
		// Looked up with constFind so that a refused start leaves no entry behind. An empty
		// conversation or file means that "start" has not filled the entry yet, so it can't
		// conflict.
		if (known != uploads.cend() &&
		    ((!known->conversationId.isEmpty() && known->conversationId != body.value("conversationId").toString()) ||
		     (!known->file.isEmpty() && known->file != file)))
			return refused(409, "upload_conflict");
		// Uploaded parts and state are not reset, so the answer tells a resuming client which
		// parts it can skip. An aborted upload stays aborted.
		FakeUpload &upload = uploads[id];
		upload.conversationId = body.value("conversationId").toString();
		upload.file = file;
		return FakeReply::envelope(statusOf(id, upload));
	}
	// An upload of another conversation is answered like one that doesn't exist.
	if (!uploads.contains(id) || uploads.value(id).conversationId != body.value("conversationId").toString())
		return refused(404, "not_found");
	FakeUpload &upload = uploads[id];
	if (action == u"status") {
		// Each status request moves the check one step. With validating at 2, "complete" answers
		// "completing", the next two status requests "validating", and the third gives the
		// verdict.
		if (upload.state == u"completing" || upload.state == u"validating") {
			if (upload.validatingLeft > 0) {
				upload.state = "validating";
				--upload.validatingLeft;
			} else {
				upload.state = verdict(id, upload);
			}
		}
		return FakeReply::envelope(statusOf(id, upload));
	}
	if (action == u"parts") {
		// Part numbers start at 1: a file of three parts accepts 1 to 3. One number out of range
		// refuses the whole request, and no ticket is made.
		const qint64 count = upload.file.value("partMD5").toArray().size();
		const QJsonArray asked = body.value("parts").toArray();
		if (asked.isEmpty() || std::any_of(asked.begin(), asked.end(), [count](const QJsonValue &number) {
			    return number.toInteger(0) < 1 || number.toInteger(0) > count;
		    }))
			return refused(400, "invalid_request");
		if (upload.state != u"uploading") return refused(409, "upload_closed");
		QJsonArray tickets;
		for (const QJsonValue &number : asked)
			if (ticket) tickets.append(ticket(id, upload, number.toInt()));
		QJsonObject reply{{"version", 1}, {"id", id}, {"parts", tickets}};
		if (editParts) editParts(reply);
		return FakeReply::envelope(reply);
	}
	if (action == u"complete") {
		// Completing again in a later state only reports it, so a repeated request doesn't restart
		// the validation. The first one wants as many uploaded parts as digests; their content is
		// judged later by verdict().
		if (upload.state == u"uploading") {
			if (upload.uploaded.size() != upload.file.value("partMD5").toArray().size())
				return refused(400, "parts_missing");
			upload.state = "completing";
			upload.validatingLeft = validating;
		}
		return FakeReply::envelope(statusOf(id, upload));
	}
	if (action == u"attach") return attach(id, upload, body);
	// "abort", the one action left.
	upload.state = "aborted";
	return FakeReply::envelope(statusOf(id, upload));
}

QString FakeAssistant::verdict(const QString &id, const FakeUpload &upload) const {
	// Without an assembled callback the object is empty, which never matches a file accepted by
	// "start", as its size is at least 1.
	const QByteArray object = assembled ? assembled(id) : QByteArray();
	const QString sha256 = QString::fromLatin1(QCryptographicHash::hash(object, QCryptographicHash::Sha256).toHex());
	// Size and hash must both match. toHex() writes lower case, the form that describesFile()
	// requires, so plain equality is enough.
	const bool matches =
	    object.size() == upload.file.value("size").toInteger(-1) && upload.file.value("sha256") == QJsonValue(sha256);
	return matches ? QStringLiteral("ready") : QStringLiteral("rejected");
}

FakeReply FakeAssistant::attach(const QString &id, FakeUpload &upload, const QJsonObject &body) {
	// Attaching doesn't change the state, so a repeated request passes here and reaches the
	// receipt below.
	if (upload.state != u"ready") return refused(400, "not_ready");
	if (body.contains("text") && !body.value("text").isString()) return refused(400, "invalid_request");
	const QJsonObject receipt{{"id", id}, {"conversationId", upload.conversationId}, {"received", true}};
	// Attached once: asking again confirms the same receipt.
	if (upload.attached) return FakeReply::envelope(receipt);
	// Set before the message is stored, so one upload makes one user message however often the
	// client asks. Text sent with a repeated request is ignored.
	upload.attached = true;
	upload.text = body.value("text");
	QJsonArray parts{QJsonObject{{"type", "attachment"},
	                             {"id", id},
	                             {"name", upload.file.value("name")},
	                             {"mime", upload.file.value("mime")},
	                             {"size", upload.file.value("size")}}};
	// The text follows the attachment as a second part, and a missing or empty one adds none.
	// store() then names a new conversation after the file.
	if (!body.value("text").toString().isEmpty())
		parts.append(QJsonObject{{"type", "text"}, {"text", body.value("text")}});
	const QJsonObject message{{"id", QUuid::createUuid().toString(QUuid::WithoutBraces)},
	                          {"role", "user"},
	                          {"parts", parts},
	                          {"metadata", QJsonObject{{"createdAt", now()}}}};
	store(upload.conversationId, message);
	if (attached) {
		// The callback plays the assistant: a message it returns is stored after the user's, and
		// an empty object means no answer yet.
		const QJsonObject answer = attached(upload.conversationId, message);
		if (!answer.isEmpty()) store(upload.conversationId, answer);
	}
	return FakeReply::envelope(receipt);
}

// Adds a message and keeps conversations ordered with the latest first. An unknown conversation is
// created on its first message; channel is used only then.
void FakeAssistant::store(const QString &conversationId, const QJsonObject &message, const QString &channel) {
	auto it = std::find_if(conversations.begin(), conversations.end(), [&conversationId](const QJsonObject &c) {
		return c.value("id") == QJsonValue(conversationId);
	});
	if (it == conversations.end()) {
		// The title is the first 40 characters of the text, or else the name in the first part,
		// which for an attachment is the file's.
		QString title = textOf(message).left(40);
		if (title.isEmpty()) title = message.value("parts").toArray().first().toObject().value("name").toString();
		conversations.prepend({{"id", conversationId}, {"title", title}, {"channel", channel}, {"updatedAt", now()}});
	} else {
		// Copied first, because erasing invalidates the iterator and the item is needed again at
		// the front.
		QJsonObject item = *it;
		item.insert("updatedAt", now());
		conversations.erase(it);
		conversations.prepend(item);
	}
	messages[conversationId].append(message);
	// Only assistant messages count as unread, and only while repliesUnread is set. The revision
	// rises with them, so a settings change based on the older one gets a conflict.
	if (repliesUnread && message.value("role") == QJsonValue("assistant")) {
		unread[conversationId].append(message.value("id").toString());
		++revision;
	}
}

// Lets a test check what the client sent, in the order the server lists it. An empty action
// selects every transport request.
QList<QJsonObject> FakeAssistant::transportBodies(const QString &action) const {
	QList<QJsonObject> bodies;
	for (const FakeRequest &request : mServer.requests("POST", FakeTovik7Account::apiPath("assistant/transport")))
		if (action.isEmpty() || request.json().value("action") == QJsonValue(action)) bodies << request.json();
	return bodies;
}

QList<QJsonObject> FakeAssistant::notificationBodies() const {
	return bodies("notifications");
}

QList<QJsonObject> FakeAssistant::bodies(const QString &path) const {
	QList<QJsonObject> found;
	for (const FakeRequest &request : mServer.requests("POST", FakeTovik7Account::apiPath("assistant/" + path)))
		found << request.json();
	return found;
}

} // namespace orvelle::test
