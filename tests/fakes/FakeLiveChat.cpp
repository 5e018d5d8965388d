/*
 * Plays the live chat service in memory, with the agent's operations on one side and visitors and
 * teammates on the other. Requests reach answer() through the fake server or directly through
 * transport(); it checks the token and picks the handler from the Operations table. Handlers read
 * and change the same conversations, messages and hidden set, and report accepted writes through
 * tell(). JSON values are copies, so a changed record has to be put back into its array. New
 * messages from either side go through append(), which keeps the thread and its conversation
 * record in step.
 */
#include "FakeLiveChat.h"

#include "FakeTovik7Server.h"

#include "service/Tovik7QueryEncoder.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QMimeDatabase>
#include <QPointer>
#include <QRegularExpression>
#include <QUuid>
#include <algorithm>

namespace orvelle::test {

namespace {
// Measured on the decoded bytes, not on the longer base64 text: 5 * 1024 * 1024.
constexpr qint64 MaxFile = 5242880;
constexpr int MaxText = 10000;
constexpr int DefaultLimit = 50;
// A larger limit is lowered to this and not refused: 500 asks for 100.
constexpr int MaxLimit = 100;

QString now() {
	return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

// Tries the form with milliseconds first, then the one without. Other text gives an invalid time,
// which list() refuses as a cursor.
QDateTime when(const QJsonValue &value) {
	const QString text = value.toString();
	const QDateTime withMs = QDateTime::fromString(text, Qt::ISODateWithMs);
	return withMs.isValid() ? withMs : QDateTime::fromString(text, Qt::ISODate);
}

// A whole positive number from JSON (a number, or decimal text where text is allowed); 0 otherwise.
qint64 whole(const QJsonValue &value, bool textToo = false) {
	if (value.isDouble()) {
		const double n = value.toDouble();
		// The range is checked before the cast, as converting a double that does not fit is
		// undefined. The upper bound is 2^53, up to which a double holds each whole number
		// exactly. 2.5 becomes 2, differs from the original and gives 0.
		return n >= 1 && n <= 9007199254740992.0 && n == double(qint64(n)) ? qint64(n) : 0;
	}
	if (!textToo || !value.isString()) return 0;
	bool valid = false;
	// "12" gives 12, while "-3", "1.5" and "abc" give 0.
	const qint64 n = value.toString().toLongLong(&valid);
	return valid && n > 0 ? n : 0;
}

bool uuid(const QJsonValue &value) {
	static const QRegularExpression pattern("^[a-fA-F0-9]{8}(-[a-fA-F0-9]{4}){3}-[a-fA-F0-9]{12}$");
	return value.isString() && pattern.match(value.toString()).hasMatch();
}

// Types other than the three named get .jpg.
QString extension(const QString &mime) {
	if (mime == u"application/pdf") return QStringLiteral(".pdf");
	if (mime == u"image/png") return QStringLiteral(".png");
	if (mime == u"image/webp") return QStringLiteral(".webp");
	return QStringLiteral(".jpg");
}

// Handlers answer this for a hidden conversation as well as an unknown one, so a client can't tell
// them apart.
FakeReply missing() {
	return FakeReply::failure(404, "conversation_not_found");
}
} // namespace

// One row per operation: its name after Path, its method and its handler. A handler without a row
// can't be reached, and allOperations() takes its names from here too.
const FakeLiveChat::Operation FakeLiveChat::Operations[] = {
    {"capabilities", "GET", &FakeLiveChat::capabilities},
    {"sites", "GET", &FakeLiveChat::siteList},
    {"list", "GET", &FakeLiveChat::list},
    {"availability", "GET", &FakeLiveChat::siteAvailabilityOf},
    {"presence", "POST", &FakeLiveChat::presenceOf},
    {"preferences", "POST", &FakeLiveChat::preference},
    {"messages", "GET", &FakeLiveChat::history},
    {"read", "POST", &FakeLiveChat::read},
    {"typing", "POST", &FakeLiveChat::typing},
    {"send", "POST", &FakeLiveChat::send},
    {"status", "POST", &FakeLiveChat::status},
    {"assign", "POST", &FakeLiveChat::assign},
    {"conversation-visibility", "POST", &FakeLiveChat::visibility},
};

// "capabilities" is left out because it is the operation that reports the others.
QJsonArray FakeLiveChat::allOperations() {
	QJsonArray names;
	for (const Operation &operation : Operations)
		if (qstrcmp(operation.name, "capabilities") != 0) names.append(QString::fromLatin1(operation.name));
	return names;
}

FakeLiveChat::FakeLiveChat(FakeTovik7Server &server, FakeTovik7Account &account) : mAccount(account) {
	// Registered for any method, so that a wrong one reaches answer() and gets its 405.
	server.on("*", QString(Path) + '*', [this](const FakeRequest &request) { return answer(request); });
	server.on("GET", QString(FilePath) + '*', [this](const FakeRequest &request) {
		const QString name = request.path.mid(qsizetype(strlen(FilePath)));
		if (!files.contains(name)) return FakeReply::raw(404, "gone", "text/plain");
		const QByteArray bytes = files.value(name);
		// The content type comes from the bytes themselves, not from the name's extension.
		return FakeReply::raw(200, bytes, QMimeDatabase().mimeTypeForData(bytes).name().toLatin1());
	});
}

// Makes count conversations for one site, each a second older than the one before, written as a
// single JSON text and parsed once. Batch 2, entry 3 has the id
// "c0000002-0000-4000-8000-000000000003", an unreadCount of 3 and the time 11:59:57. Different
// batches keep the ids apart. siteId goes into the text unescaped, so it must not hold quotes or
// backslashes.
QJsonArray FakeLiveChat::crowd(int count, int batch, const QString &siteId) {
	const QDateTime start(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC);
	const QByteArray head = "{\"id\":\"c" + QByteArray::number(batch).rightJustified(7, '0') + "-0000-4000-8000-";
	const QByteArray tail =
	    "\",\"last_message_id\":1,\"unread\":true,\"unreadCount\":" + QByteArray::number(batch + 1) +
	    ",\"site_id\":\"" + siteId.toLatin1() + "\",\"updated_at\":\"";
	QByteArray json = "[";
	for (int i = 0; i < count; ++i)
		json += (i ? "," : "") + head + QByteArray::number(i).rightJustified(12, '0') + tail +
		        start.addSecs(-i).toString(Qt::ISODate).toLatin1() + "\"}";
	return QJsonDocument::fromJson(json + "]").array();
}

// A way to the handlers without a socket. The request is carried out during the call, but done
// runs later from the event loop, as a caller of a real network would expect. Only the reply's
// status and body are passed on; its delay, hold or drop have no effect here.
Tovik7Transport FakeLiveChat::transport(QObject *context) {
	return
	    [this, context = QPointer<QObject>(context)](const QString &operation, const QUrlQuery &query,
	                                                 const QJsonObject &body, bool hasBody, Tovik7TransportDone done) {
		    // With the context gone, neither the request nor done runs.
		    if (!context) return;
		    FakeRequest request;
		    request.method = hasBody ? "POST" : "GET";
		    request.host = QUrl(FakeTovik7Account::CrmBase).host();
		    request.port = 443;
		    request.path = path(operation);
		    // The query as it goes on the wire.
		    request.query = QUrlQuery(Tovik7QueryEncoder::withQuery(QUrl(), query).query());
		    // Read on each call, so a token renewed after transport() was made is used.
		    request.headers = {{"Authorization", "Bearer " + mAccount.accessToken().toUtf8()}};
		    if (hasBody) request.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
		    const FakeReply reply = answer(request);
		    // Counts replies not yet delivered. It goes down just before done, so a request made
		    // inside done is counted afresh.
		    ++mUnderWay;
		    QMetaObject::invokeMethod(
		        context,
		        [this, reply, done = std::move(done)] {
			        --mUnderWay;
			        done(reply.status, QJsonDocument::fromJson(reply.body).object());
		        },
		        Qt::QueuedConnection);
	    };
}

FakeReply FakeLiveChat::answer(const FakeRequest &request) {
	// Checked before the name, so a bad token gets 401 even for an unknown operation.
	if (request.bearer() != mAccount.accessToken()) return FakeReply::failure(401, "unauthorized");
	const QString name = request.path.mid(qsizetype(strlen(Path)));
	for (const Operation &operation : Operations) {
		if (name != QLatin1String(operation.name)) continue;
		if (request.method != operation.method) return FakeReply::failure(405, "method_not_allowed");
		return (this->*operation.answer)(request);
	}
	return FakeReply::failure(400, "unknown_operation");
}

// What the agent sees.

qsizetype FakeLiveChat::shown(const QString &id) const {
	if (id.isEmpty() || hidden.contains(id)) return -1;
	for (qsizetype i = 0; i < conversations.size(); ++i)
		if (conversations.at(i).toObject().value("id").toString() == id) return i;
	return -1;
}

// Unlike shown(), this finds hidden conversations too, which visibility() needs to bring one back.
QJsonObject FakeLiveChat::conversation(const QString &id) const {
	for (const QJsonValue &entry : conversations)
		if (entry.toObject().value("id").toString() == id) return entry.toObject();
	return {};
}

QJsonObject FakeLiveChat::site(const QString &id) const {
	// The test for an empty id keeps a conversation without a site from matching a site without an
	// id.
	for (const QJsonValue &entry : sites)
		if (!id.isEmpty() && entry.toObject().value("id").toString() == id) return entry.toObject();
	return {};
}

// A site with no availability of its own uses the common one.
QJsonArray FakeLiveChat::agentsOf(const QString &siteId) const {
	return siteAvailability.value(siteId, availability).value("agents").toArray();
}

FakeReply FakeLiveChat::capabilities(const FakeRequest &) {
	// This only announces the operations field; answer() goes by the Operations table and serves a
	// row even when the field leaves it out.
	return FakeReply::envelope(QJsonObject{{"version", 2}, {"category", "livechat"}, {"operations", operations}});
}

FakeReply FakeLiveChat::siteList(const FakeRequest &) {
	return FakeReply::envelope(QJsonObject{{"sites", sites}, {"preferences", preferences}});
}

// Keeps the sorted list between calls with its times already parsed. It is rebuilt when the
// conversations or the hidden set differ from the copies taken last time, so code that changes
// them has no cache to reset. The reference holds until the next rebuild.
const QList<FakeLiveChat::Listed> &FakeLiveChat::listed() {
	if (mListedFrom == conversations && mListedHidden == hidden) return mListed;
	mListed.clear();
	for (const QJsonValue &entry : std::as_const(conversations)) {
		const QJsonObject conversation = entry.toObject();
		const QString id = conversation.value("id").toString();
		if (!hidden.contains(id)) mListed.append({conversation, when(conversation.value("updated_at")), id});
	}
	// Newest first; the same time, the greater id first.
	std::stable_sort(mListed.begin(), mListed.end(),
	                 [](const Listed &a, const Listed &b) { return a.at != b.at ? a.at > b.at : a.id > b.id; });
	mListedFrom = conversations;
	mListedHidden = hidden;
	return mListed;
}

// Checks the query, finds the place after the cursor in the sorted list, then collects matches
// until the page is full.
FakeReply FakeLiveChat::list(const FakeRequest &request) {
	const QUrlQuery &query = request.query;
	int limit = DefaultLimit;
	if (query.hasQueryItem("limit")) {
		bool valid = false;
		limit = query.queryItemValue("limit").toInt(&valid);
		if (!valid || limit < 1) return FakeReply::failure(400, "invalid_limit");
		limit = qMin(limit, MaxLimit);
	}
	const QString status = query.queryItemValue("status");
	if (!status.isEmpty() && status != u"open" && status != u"resolved")
		return FakeReply::failure(400, "invalid_status");
	const bool paged = query.hasQueryItem("before") || query.hasQueryItem("beforeId");
	const QDateTime before = when(query.queryItemValue("before", QUrl::FullyDecoded));
	const QString beforeId = query.queryItemValue("beforeId");
	// A cursor needs both halves: the time alone can't tell apart conversations updated at the
	// same moment.
	if (paged && (!before.isValid() || beforeId.isEmpty())) return FakeReply::failure(400, "invalid_cursor");
	const QString siteId = query.queryItemValue("siteId");
	const QString search = query.queryItemValue("search", QUrl::FullyDecoded).trimmed();
	const bool mine = query.queryItemValue("assignedToMe") == u"true";
	const bool unreadOnly = query.queryItemValue("unread") == u"true";

	const QList<Listed> &order = listed();
	const auto matches = [&](const QJsonObject &conversation) {
		if (!siteId.isEmpty() && conversation.value("site_id").toString() != siteId) return false;
		const QString state = conversation.value("status").toString();
		// A conversation without a status counts as open.
		if (!status.isEmpty() && (state.isEmpty() ? QStringLiteral("open") : state) != status) return false;
		// Compared as text, so an assignee stored as 7 matches a user id stored as "7".
		if (mine && conversation.value("assignee_id").toVariant().toString() != mAccount.userId.toVariant().toString())
			return false;
		// Either sign is enough: the flag, or a count of at least one.
		if (unreadOnly && conversation.value("unread") != QJsonValue(true) &&
		    conversation.value("unreadCount").toInt() < 1)
			return false;
		if (search.isEmpty()) return true;
		for (const char *field : {"name", "email", "summary", "site_name"})
			if (conversation.value(field).toString().contains(search, Qt::CaseInsensitive)) return true;
		// Searches the whole thread, teammates' private notes included.
		for (const QJsonValue &message : messages.value(conversation.value("id").toString()))
			if (message.toObject().value("content").toString().contains(search, Qt::CaseInsensitive)) return true;
		return false;
	};
	// Newest first: the ones after the cursor start where the ones not older than it end.
	auto from = order.cbegin();
	// The binary search relies on the order made by listed(). With 10:03 c, 10:02 b, 10:02 a and
	// 10:01 d, the cursor 10:02 b starts at 10:02 a: the cursor's own entry was on the last page
	// and is skipped.
	if (paged)
		from = std::partition_point(order.cbegin(), order.cend(), [&](const Listed &entry) {
			return !(entry.at < before || (entry.at == before && entry.id < beforeId));
		});
	QJsonArray page;
	bool more = false;
	for (auto it = from; it != order.cend(); ++it) {
		const QJsonObject &conversation = it->conversation;
		if (!matches(conversation)) continue;
		// One match beyond the page proves there is more, so exactly 50 matches with a limit of 50
		// give no cursor.
		if (page.size() == limit) {
			more = true;
			break;
		}
		page.append(conversation);
	}
	// The cursor is the last conversation sent, not the first one left out. Empty strings mean the
	// end of the list.
	const QJsonObject last = page.isEmpty() ? QJsonObject() : page.last().toObject();
	return FakeReply::envelope(QJsonObject{{"conversations", page},
	                                       {"next", more ? last.value("updated_at") : QJsonValue("")},
	                                       {"nextId", more ? last.value("id") : QJsonValue("")}});
}

FakeReply FakeLiveChat::siteAvailabilityOf(const FakeRequest &request) {
	const QString siteId = request.query.queryItemValue("siteId");
	if (siteId.isEmpty()) return FakeReply::failure(400, "invalid_site");
	if (site(siteId).isEmpty()) return FakeReply::failure(404, "site_not_found");
	// A copy, so the agent's live status below is not written into the stored availability.
	QJsonObject answer = siteAvailability.value(siteId, availability);
	QJsonArray agents = answer.value("agents").toArray();
	bool anyOnline = false;
	const QString self = mAccount.userId.toVariant().toString();
	for (qsizetype i = 0; i < agents.size(); ++i) {
		QJsonObject agent = agents.at(i).toObject();
		// The agent is online when at least one device is available, even if another is away.
		// Until a device reports, the stored status stands.
		if (agent.value("id").toVariant().toString() == self && !presence.isEmpty()) {
			const bool available = std::any_of(presence.cbegin(), presence.cend(),
			                                   [](const QString &status) { return status == u"available"; });
			agent.insert("status", available ? "online" : "away");
			agents[i] = agent;
		}
		anyOnline = anyOnline || agent.value("status") == QJsonValue("online");
	}
	answer.insert("agents", agents);
	// Without agents there is nothing to work it out from, and the stored value stays.
	if (!agents.isEmpty()) answer.insert("online", anyOnline);
	return FakeReply::envelope(answer);
}

// The agent's writes.

FakeReply FakeLiveChat::presenceOf(const FakeRequest &request) {
	const QJsonObject body = request.json();
	const QString device = body.value("deviceId").toString();
	const QString status = body.value("status").toString();
	if (device.isEmpty() || (status != u"available" && status != u"away"))
		return FakeReply::failure(422, "invalid_presence");
	// Kept per device, so one going away does not undo another's "available".
	presence.insert(device, status);
	tell("presence", {}, body);
	return FakeReply::envelope(QJsonObject{{"status", status}});
}

FakeReply FakeLiveChat::preference(const FakeRequest &request) {
	const QJsonObject body = request.json();
	if (!body.value("push").isBool() || !body.value("email").isBool())
		return FakeReply::failure(422, "invalid_preferences");
	const QString siteId = body.value("siteId").toString();
	if (site(siteId).isEmpty()) return FakeReply::failure(404, "site_not_found");
	const QJsonObject entry{{"siteId", siteId}, {"push", body.value("push")}, {"email", body.value("email")}};
	// The old entry for the site is removed before the new one is added, which leaves one entry
	// per site.
	for (qsizetype i = preferences.size() - 1; i >= 0; --i)
		if (preferences.at(i).toObject().value("siteId").toString() == siteId) preferences.removeAt(i);
	preferences.append(entry);
	tell("preferences", {}, body);
	return FakeReply::envelope(entry);
}

// Gives the newest messagePage messages between the two bounds, oldest first, together with the
// conversation and its site.
FakeReply FakeLiveChat::history(const FakeRequest &request) {
	const QString id = request.query.queryItemValue("id");
	const qsizetype index = shown(id);
	if (index < 0) return missing();
	// A bound that is there is a message id; a missing one bounds nothing.
	const auto bound = [&request](const char *name, qint64 &value) {
		if (!request.query.hasQueryItem(name)) return true;
		bool valid = false;
		value = request.query.queryItemValue(name).toLongLong(&valid);
		return valid && value >= 0;
	};
	// 0 means no bound, since message ids start at 1. Both bounds are exclusive.
	qint64 after = 0;
	qint64 before = 0;
	if (!bound("after", after) || !bound("before", before)) return FakeReply::failure(400, "invalid_cursor");
	QJsonArray range;
	for (const QJsonValue &message : messages.value(id)) {
		// A message without a usable id reads as 0, is never greater than after, and so stays out.
		const qint64 messageId = whole(message.toObject().value("id"), true);
		if (messageId > after && (before == 0 || messageId < before)) range.append(message);
	}
	QJsonArray page;
	// Keeps the end of the range: with 120 messages and a messagePage of 50 it starts at index 70.
	for (qsizetype i = qMax<qsizetype>(0, range.size() - messagePage); i < range.size(); ++i)
		page.append(range.at(i));
	QJsonObject record = conversations.at(index).toObject();
	const QJsonObject where = site(record.value("site_id").toString());
	// Just these fields of the site go out; the attachment types it accepts, for one, stay behind.
	QJsonObject siteRecord{{"id", where.value("id")}, {"name", where.value("name")}};
	if (where.contains("settings")) siteRecord.insert("settings", where.value("settings"));
	record.insert("site", siteRecord);
	const QDateTime typingUntil =
	    QDateTime::fromString(record.value("visitor_typing_until").toString(), Qt::ISODateWithMs);
	// Notes when the agent's side was last given a typing time still in the future; one that has
	// passed is not noted.
	if (typingUntil.isValid() && typingUntil > QDateTime::currentDateTimeUtc())
		typingShown.insert(id, QDateTime::currentMSecsSinceEpoch());
	// nextBefore is the oldest id on this page. Sent back as before, it continues right below that
	// message without repeating it.
	return FakeReply::envelope(
	    QJsonObject{{"conversation", record},
	                {"messages", page},
	                {"hiddenMessageIds", QJsonArray{}},
	                {"nextBefore", page.isEmpty() ? 0 : whole(page.first().toObject().value("id"), true)},
	                {"hasMore", range.size() > page.size()}});
}

// Takes an index from shown() and a message id that read() has already checked. With incoming
// messages 5, 7 and 9, reading up to 7 leaves one unread.
void FakeLiveChat::markRead(qsizetype index, qint64 messageId) {
	QJsonObject record = conversations.at(index).toObject();
	const QJsonArray stored = messages.value(record.value("id").toString());
	int unread = 0;
	if (stored.isEmpty()) {
		// With no stored thread there is nothing to count, so reading the last message clears the
		// count and anything earlier leaves it as it was.
		unread = messageId >= whole(record.value("last_message_id"), true) ? 0 : record.value("unreadCount").toInt();
	} else {
		for (const QJsonValue &message : stored)
			unread += message.toObject().value("direction") == QJsonValue("incoming") &&
			          whole(message.toObject().value("id"), true) > messageId;
		// Reading never raises the count: the smaller of the two wins. A record without a count
		// takes the counted one.
		unread = qMin(unread, record.value("unreadCount").toInt(unread));
	}
	record.insert("unreadCount", unread);
	record.insert("unread", unread > 0);
	conversations[index] = record;
}

FakeReply FakeLiveChat::read(const FakeRequest &request) {
	const QJsonObject body = request.json();
	const QString id = body.value("id").toString();
	const qsizetype index = shown(id);
	if (index < 0) return missing();
	// Must be a number here: text such as "7" gives 0 and is refused below, though stored ids may
	// be text.
	const qint64 messageId = whole(body.value("messageId"));
	const QJsonArray stored = messages.value(id);
	// Without a stored thread, any id up to the conversation's last one passes; otherwise the
	// message has to be in the thread.
	const bool known =
	    stored.isEmpty()
	        ? messageId > 0 && messageId <= whole(conversations.at(index).toObject().value("last_message_id"), true)
	        : std::any_of(stored.begin(), stored.end(), [messageId](const QJsonValue &message) {
		          return whole(message.toObject().value("id"), true) == messageId;
	          });
	if (messageId == 0 || !known) return FakeReply::failure(422, "invalid_message");
	// Changed before tell(), so whoever listens already sees the new count.
	markRead(index, messageId);
	tell("read", id, body);
	return FakeReply::envelope(QJsonObject{{"read", true}, {"messageId", messageId}});
}

FakeReply FakeLiveChat::typing(const FakeRequest &request) {
	const QJsonObject body = request.json();
	const QString id = body.value("id").toString();
	if (shown(id) < 0) return missing();
	agentTyping.insert(id, QDateTime::currentMSecsSinceEpoch());
	tell("typing", id, body);
	return FakeReply::envelope(QJsonObject{{"typing", true}});
}

// Checks the whole reply before it changes the conversation. A refused one is not remembered, so
// the same request id may be sent again.
FakeReply FakeLiveChat::send(const FakeRequest &request) {
	const QJsonObject body = request.json();
	const QString id = body.value("id").toString();
	const qsizetype index = shown(id);
	if (index < 0) return missing();
	if (!uuid(body.value("requestId"))) return FakeReply::failure(422, "invalid_request_id");
	const QString requestId = body.value("requestId").toString();
	// A repeat is the same reply only with the same conversation, text and file.
	if (mReplies.contains(requestId)) {
		// Comes before sendStatus, so a reply already accepted is confirmed again even while new
		// ones are made to fail.
		if (mReplies.value(requestId) != body) return FakeReply::failure(409, "request_conflict");
		return FakeReply::envelope(QJsonObject{{"message", sent.value(requestId)}});
	}
	if (sendStatus != 200) return FakeReply::failure(sendStatus, "rejected");
	// The text may be absent, for a reply that is just a file, but if present it has to be a
	// string; null is refused.
	if (!body.value("text").isString() && body.contains("text")) return FakeReply::failure(422, "invalid_text");
	const QString text = body.value("text").toString();
	if (text.size() > MaxText) return FakeReply::failure(422, "text_too_long");
	QJsonArray attachments;
	if (body.contains("file")) {
		const QJsonObject file = body.value("file").toObject();
		const QString mime = file.value("mime").toString();
		// Decoding stops at the first bad character, so damaged base64 is refused and not stored
		// as other bytes.
		const QByteArray::FromBase64Result result = QByteArray::fromBase64Encoding(
		    file.value("base64").toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
		const QByteArray *decoded = result ? &result.decoded : nullptr;
		// The types the conversation's site accepts. A site that lists none takes no files.
		const QJsonArray accepted = site(conversations.at(index).toObject().value("site_id").toString())
		                                .value("capabilities")
		                                .toObject()
		                                .value("attachments")
		                                .toArray();
		// The type found in the bytes has to equal the one named, so a PNG sent as "image/jpeg" is
		// refused.
		if (!decoded || decoded->isEmpty() || decoded->size() > MaxFile || file.value("name").toString().isEmpty() ||
		    QMimeDatabase().mimeTypeForData(*decoded).name() != mime || !accepted.contains(mime))
			return FakeReply::failure(422, "invalid_attachment");
		attachments.append(QJsonObject{{"name", file.value("name")},
		                               {"mime", mime},
		                               {"size", decoded->size()},
		                               {"data_url", serve(*decoded, mime)}});
	}
	if (text.trimmed().isEmpty() && attachments.isEmpty()) return FakeReply::failure(422, "empty_reply");
	QJsonObject message{{"conversation_id", id},
	                    {"direction", "outgoing"},
	                    {"private", false},
	                    {"content", text},
	                    {"sender", QJsonObject{{"id", mAccount.userId}, {"name", mAccount.name}}},
	                    {"deliveryStatus", "sent"}};
	if (!attachments.isEmpty()) message.insert("attachments", attachments);
	message = append(index, message, false);
	// Read again after append(), which has just stored a new last message and time; an older copy
	// would undo them. append() reopens a conversation only for a visitor, so a reply does it
	// here.
	QJsonObject record = conversations.at(index).toObject();
	record.insert("status", "open");
	conversations[index] = record;
	// The body is kept to recognise a repeat and the message to answer it, so the two are stored
	// together.
	mReplies.insert(requestId, body);
	sent.insert(requestId, message);
	tell("send", id, body);
	return FakeReply::envelope(QJsonObject{{"message", message}});
}

FakeReply FakeLiveChat::status(const FakeRequest &request) {
	const QJsonObject body = request.json();
	const qsizetype index = shown(body.value("id").toString());
	if (index < 0) return missing();
	const QString status = body.value("status").toString();
	if (status != u"open" && status != u"resolved") return FakeReply::failure(422, "invalid_status");
	QJsonObject record = conversations.at(index).toObject();
	record.insert("status", status);
	// The new time moves the conversation to the top of the list.
	record.insert("updated_at", now());
	conversations[index] = record;
	tell("status", record.value("id").toString(), body);
	return FakeReply::envelope(QJsonObject{{"status", status}});
}

// Sets or clears the assignee without touching updated_at, so the conversation keeps its place in
// the list.
FakeReply FakeLiveChat::assign(const FakeRequest &request) {
	const QJsonObject body = request.json();
	const qsizetype index = shown(body.value("id").toString());
	if (index < 0) return missing();
	QJsonObject record = conversations.at(index).toObject();
	const QJsonValue actor = body.value("actorId");
	// Only an explicit null clears it. A missing actorId is undefined, reads as 0 and ends in
	// "unknown_agent".
	if (actor.isNull()) {
		record.remove("assignee_id");
	} else {
		const qint64 wanted = whole(actor);
		const QJsonArray agents = agentsOf(record.value("site_id").toString());
		const bool known = std::any_of(agents.begin(), agents.end(), [wanted](const QJsonValue &agent) {
			// An agent without a usable id reads as 0 too, so a wanted id of 0 must not count as a
			// match.
			return wanted != 0 && whole(agent.toObject().value("id"), true) == wanted;
		});
		if (!known) return FakeReply::failure(422, "unknown_agent");
		record.insert("assignee_id", wanted);
	}
	conversations[index] = record;
	tell("assign", record.value("id").toString(), body);
	// A cleared assignee is reported as null, as the record no longer has the key.
	return FakeReply::envelope(
	    QJsonObject{{"assignee_id", record.value("assignee_id").isUndefined() ? QJsonValue(QJsonValue::Null)
	                                                                          : record.value("assignee_id")}});
}

FakeReply FakeLiveChat::visibility(const FakeRequest &request) {
	const QJsonObject body = request.json();
	const QJsonArray ids = body.value("conversationIds").toArray();
	if (ids.isEmpty() || !body.value("hide").isBool() || !uuid(body.value("requestId")))
		return FakeReply::failure(422, "invalid_request");
	// Each id is checked before the first is changed, so an unknown one leaves the whole request
	// without effect.
	for (const QJsonValue &id : ids)
		if (conversation(id.toString()).isEmpty()) return missing();
	const QString requestId = body.value("requestId").toString();
	// A repeat with the same body is carried out again. That leaves the set as a single run would,
	// but tell() reports it once more.
	if (mDeletions.contains(requestId) && mDeletions.value(requestId) != body)
		return FakeReply::failure(409, "request_conflict");
	mDeletions.insert(requestId, body);
	const bool hide = body.value("hide").toBool();
	for (const QJsonValue &id : ids) {
		if (hide)
			hidden.insert(id.toString());
		else
			hidden.remove(id.toString());
		tell("conversation-visibility", id.toString(), body);
	}
	return FakeReply::envelope(QJsonObject{{"scope", "user"},
	                                       {"channel", "livechat"},
	                                       {"state", "succeeded"},
	                                       {"requestId", requestId},
	                                       {"conversationIds", ids},
	                                       {"clearedConversationIds", ids},
	                                       {"hiddenConversationIds", hide ? ids : QJsonArray()}});
}

void FakeLiveChat::tell(const QString &operation, const QString &conversation, const QJsonObject &body) const {
	// The callback is optional; without one, writes go unreported.
	if (written) written(operation, conversation, body);
}

// The other side: visitors and teammates.

qint64 FakeLiveChat::nextMessageId() const {
	qint64 highest = 0;
	for (const QJsonValue &entry : conversations)
		highest = qMax(highest, whole(entry.toObject().value("last_message_id"), true));
	for (const QJsonArray &thread : messages)
		for (const QJsonValue &message : thread)
			highest = qMax(highest, whole(message.toObject().value("id"), true));
	return highest + 1;
}

// Gives the message its id and times, adds it to the thread and updates the conversation. Returns
// the completed message, as the caller's own has no id. The index must come from shown() with no
// change to the array since.
QJsonObject FakeLiveChat::append(qsizetype index, QJsonObject message, bool fromVisitor) {
	const QDateTime at = QDateTime::currentDateTimeUtc();
	const qint64 id = nextMessageId();
	message.insert("id", id);
	// The same moment in two forms: whole seconds as a number here, text with milliseconds below.
	message.insert("created_at", at.toSecsSinceEpoch());
	message.insert("createdAt", at.toString(Qt::ISODateWithMs));
	QJsonObject record = conversations.at(index).toObject();
	// operator[] starts a thread for a conversation that has none yet.
	messages[record.value("id").toString()].append(message);
	record.insert("last_message_id", id);
	record.insert("updated_at", at.toString(Qt::ISODateWithMs));
	// A private note leaves the summary alone, so the list goes on showing what was last said
	// openly.
	if (message.value("private") != QJsonValue(true)) {
		const QString content = message.value("content").toString();
		record.insert("summary", content);
	}
	// A visitor's message raises the count, reopens a resolved conversation and ends the typing
	// notice, since what was being typed has arrived.
	if (fromVisitor) {
		record.insert("unreadCount", record.value("unreadCount").toInt() + 1);
		record.insert("unread", true);
		record.insert("status", "open");
		record.remove("visitor_typing_until");
	}
	conversations[index] = record;
	return message;
}

// Stores the bytes under a fresh random name, where the handler set up in the constructor finds
// them. The same bytes served twice get two links.
QString FakeLiveChat::serve(const QByteArray &bytes, const QString &mime) {
	const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces) + extension(mime);
	files.insert(name, bytes);
	return QString(FilePath) + name;
}

// Skips the checks send() makes: type, size and base64 are taken as given. A hidden or unknown
// conversation gives an empty object and stores nothing.
QJsonObject FakeLiveChat::visitorWrites(const QString &conversation, const QString &text,
                                        const QJsonArray &attachments) {
	const qsizetype index = shown(conversation);
	if (index < 0) return {};
	const QJsonObject record = conversations.at(index).toObject();
	// Hides the member of the same name within this method; serve() still stores the bytes in the
	// member.
	QJsonArray files;
	for (const QJsonValue &entry : attachments) {
		const QJsonObject file = entry.toObject();
		const QByteArray bytes = QByteArray::fromBase64(file.value("base64").toString().toLatin1());
		files.append(QJsonObject{{"name", file.value("name")},
		                         {"mime", file.value("mime")},
		                         {"size", bytes.size()},
		                         {"data_url", serve(bytes, file.value("mime").toString())}});
	}
	QJsonObject message{{"conversation_id", conversation},
	                    {"direction", "incoming"},
	                    {"private", false},
	                    {"content", text},
	                    {"sender", QJsonObject{{"name", record.value("name")}}},
	                    {"content_attributes", QJsonObject{{"visitorContext", record.value("visitorContext")}}}};
	if (!files.isEmpty()) message.insert("attachments", files);
	return append(index, message, true);
}

void FakeLiveChat::visitorTypes(const QString &conversation, int forMs) {
	const qsizetype index = shown(conversation);
	if (index < 0) return;
	QJsonObject record = conversations.at(index).toObject();
	// Stored as an end time, so typing runs out by itself once history() sees that it has passed.
	record.insert("visitor_typing_until", QDateTime::currentDateTimeUtc().addMSecs(forMs).toString(Qt::ISODateWithMs));
	conversations[index] = record;
}

// Marks the sent replies of the thread as read and leaves the conversation record, and so its
// place in the list, unchanged. Private notes are skipped, as they are not for the visitor.
void FakeLiveChat::visitorReads(const QString &conversation) {
	QJsonArray &thread = messages[conversation];
	for (qsizetype i = 0; i < thread.size(); ++i) {
		QJsonObject message = thread.at(i).toObject();
		if (message.value("direction") != QJsonValue("outgoing") || message.value("private") == QJsonValue(true))
			continue;
		message.insert("deliveryStatus", "read");
		thread[i] = message;
	}
}

// Adds a teammate's private note. It moves the conversation up the list as its newest message, but
// changes neither the unread count, the status nor the summary.
QJsonObject FakeLiveChat::note(const QString &conversation, const QString &author, const QString &text) {
	const qsizetype index = shown(conversation);
	if (index < 0) return {};
	return append(index,
	              QJsonObject{{"conversation_id", conversation},
	                          {"direction", "outgoing"},
	                          {"private", true},
	                          {"content", text},
	                          {"sender", QJsonObject{{"name", author}}}},
	              false);
}

} // namespace orvelle::test
