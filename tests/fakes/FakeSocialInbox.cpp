/*
 * Answers the social inbox's requests from in-memory state that tests can fill and change
 * directly. Each operation goes through route(), which does the checks common to all, and then to
 * a handler that reads or changes that state. Threads are stored as plain objects, while their
 * activity and unread figures are worked out by thread() from messages, hidden ids and read marks
 * whenever they are asked for. A handler that changes one of these therefore has no figures to
 * update, except for a thread without a message list, whose stored fields are the answer. Repeated
 * deletions are recognised by their request id.
 */
#include "FakeSocialInbox.h"

#include <QJsonDocument>
#include <QUrl>
#include <QUuid>
#include <algorithm>
#include <cmath>

namespace orvelle::test {

namespace {
constexpr int MaxLimit = 100;

// Ids may come as JSON text or as numbers; both 12 and "12" become "12" here, and a missing value
// becomes empty text.
QString textOf(const QJsonValue &value) {
	return value.toVariant().toString();
}

FakeReply bad(const char *code) {
	return FakeReply::failure(400, code);
}

QJsonObject acknowledged(QJsonObject data) {
	data["scope"] = "user";
	data["channel"] = "social";
	data["state"] = "succeeded";
	return data;
}

// Oldest first: by time stamp, then by numeric id.
bool chronological(const QJsonValue &a, const QJsonValue &b) {
	// Comparing the stamps as text gives time order because time() writes them all in UTC with the
	// same width.
	const QString first = a.toObject().value("createdAt").toString();
	const QString second = b.toObject().value("createdAt").toString();
	if (first != second) return first < second;
	// Ids are compared as numbers, so that of two messages with one stamp "9" comes before "10";
	// as text it would be the other way round.
	return textOf(a.toObject().value("id")).toLongLong() < textOf(b.toObject().value("id")).toLongLong();
}

// Gives 0 for a limit that is missing, not a number or outside 1 to MaxLimit. Callers must refuse
// the 0, since a page of no items could not name a next cursor.
int limitOf(const QUrlQuery &query) {
	bool number = false;
	const int limit = query.queryItemValue("limit").toInt(&number);
	return number && limit >= 1 && limit <= MaxLimit ? limit : 0;
}

bool nonEmptyText(const QJsonValue &value) {
	return value.isString() && !value.toString().isEmpty();
}
} // namespace

FakeSocialInbox::FakeSocialInbox(FakeTovik7Server &server, FakeTovik7Account &account)
    : mServer(server), mAccount(account) {
	// Registered first, so that every operation of the service wins over it.
	server.on("*", path("*"),
	          account.authorized([](const FakeRequest &) { return FakeReply::failure(400, "unknown_operation"); }));
	route("GET", "accounts", [this](const FakeRequest &) {
		return FakeReply::envelope(QJsonObject{{"items", accounts}});
	});
	route("GET", "inbox", [this](const FakeRequest &request) { return inbox(request); });
	// thread() gives an empty object only for an unknown id, as it adds a version to every thread
	// it finds; emptiness can therefore stand for "not found".
	route("GET", "inbox-detail", [this](const FakeRequest &request) {
		const QJsonObject found = thread(request.query.queryItemValue("id"));
		return found.isEmpty() ? FakeReply::failure(404, "conversation_not_found") : FakeReply::envelope(found);
	});
	route("GET", "inbox-messages", [this](const FakeRequest &request) { return page(request); });
	route("POST", "inbox-conversation-visibility",
	      [this](const FakeRequest &request) { return conversationVisibility(request.json()); });
	route("POST", "inbox-message-visibility",
	      [this](const FakeRequest &request) { return messageVisibility(request.json()); });
	route("POST", "inbox-read", [this](const FakeRequest &request) { return read(request.json()); });
	// Looks the conversation up by its "sourceId", unlike the other operations, which use the
	// thread's own "id".
	route("POST", "inbox-refresh-messages", [this](const FakeRequest &request) {
		const QJsonValue source = request.json().value("id");
		if (!nonEmptyText(source)) return bad("missing_id");
		for (const QJsonValue &value : std::as_const(threads))
			if (value.toObject().value("sourceId") == source)
				return FakeReply::envelope(QJsonObject{{"id", source}, {"state", "refreshed"}});
		return FakeReply::failure(404, "conversation_not_found");
	});
	// A known thread without an entry in muted answers false.
	route("GET", "inbox-notification-get", [this](const FakeRequest &request) {
		const QString id = request.query.queryItemValue("id");
		if (threadIndex(id) < 0) return FakeReply::failure(404, "conversation_not_found");
		return FakeReply::envelope(QJsonObject{{"id", id}, {"muted", muted.value(id)}});
	});
	route("POST", "inbox-notification-set", [this](const FakeRequest &request) {
		const QJsonObject body = request.json();
		const QString id = textOf(body.value("id"));
		if (!body.value("muted").isBool()) return bad("invalid_muted");
		if (threadIndex(id) < 0) return FakeReply::failure(404, "conversation_not_found");
		muted[id] = body.value("muted").toBool();
		return FakeReply::envelope(QJsonObject{{"id", id}, {"muted", muted.value(id)}});
	});
	route("POST", "inbox-moderate", [this](const FakeRequest &request) { return moderate(request.json()); });
	route("POST", "inbox-send", [this](const FakeRequest &request) { return send(request.json()); });
	route("GET", "inbox-sends", [this](const FakeRequest &request) {
		const QString id = request.query.queryItemValue("id");
		if (threadIndex(id) < 0) return FakeReply::failure(404, "conversation_not_found");
		QJsonArray items;
		QJsonObject open;
		// Walks from the newest record back, so "items" is newest first and "open" is the newest
		// send not yet settled. With records open, open, settled in order of sending, "open" is
		// the second. It stays an empty object when all are settled.
		for (auto it = sends.crbegin(); it != sends.crend(); ++it) {
			if (it->value("id").toString() != id) continue;
			items.append(*it);
			if (open.isEmpty() && !settled(it->value("state").toString())) open = *it;
		}
		return FakeReply::envelope(QJsonObject{{"items", items}, {"open", open}});
	});
	route("POST", "inbox-reconcile", [this](const FakeRequest &request) { return reconcile(request.json()); });
	route("GET", "inbox-attachment", [this](const FakeRequest &request) { return attachment(request); });
	route("POST", "media-prepare", [this](const FakeRequest &request) { return prepare(request.json()); });
	route("POST", "media-complete", [this](const FakeRequest &request) { return complete(request.json()); });

	// Registered for every method, so that a wrong one gets its own 405 here. Nothing is used up
	// by a download: the same link works again as long as its file is in files.
	server.on("*", QString(MediaPath) + '*', [this](const FakeRequest &request) {
		if (request.host != MediaHost) return FakeReply::failure(421, "misdirected_request");
		if (request.method != "GET") return FakeReply::failure(405, "method_not_allowed");
		// A signed address takes no other credentials.
		if (request.hasHeader("Authorization")) return bad("unexpected_authorization");
		// What follows MediaPath is the token that attachment() handed out. An unknown token gives
		// an empty key, which answers as an expired link does.
		const QString key = mLinks.value(request.path.mid(qsizetype(qstrlen(MediaPath))));
		if (key.isEmpty() || !files.contains(key)) return FakeReply::failure(403, "link_expired");
		return FakeReply::raw(200, files.value(key).bytes, files.value(key).mime.toLatin1());
	});
	server.on("*", QString(UploadPath) + '*', [this](const FakeRequest &request) { return put(request); });
}

// Milliseconds are always three digits, which chronological() and the inbox cursor rely on when
// they compare stamps as text.
QString FakeSocialInbox::time(const QDateTime &when) {
	return when.toUTC().toString("yyyy-MM-ddTHH:mm:ss.zzzZ");
}

// Wraps a handler in the common checks, in this order: token, host, method, scripted failure,
// body. The route is registered for every method, because a wrong one would otherwise fall through
// to the catch-all and answer 400 instead of 405.
void FakeSocialInbox::route(const char *method, const QString &op, Answer answer) {
	const QString crmHost = QUrl(FakeTovik7Account::CrmBase).host();
	mServer.on(
	    "*", path(op),
	    mAccount.authorized([this, crmHost, method = QByteArray(method), op, answer](const FakeRequest &request) {
		    if (request.host != crmHost) return FakeReply::failure(421, "misdirected_request");
		    if (request.method != method) return FakeReply::failure(405, "method_not_allowed");
		    // Comes before the handler, so a scripted failure changes no state. The status is
		    // looked up at each request, so a test can set or clear it at any time.
		    if (status.contains(op)) return FakeReply::failure(status.value(op), "scripted_failure");
		    // Handlers can count on a JSON object, and check only the fields in it.
		    if (method == "POST" && !QJsonDocument::fromJson(request.body).isObject()) return bad("invalid_body");
		    return answer(request);
	    }));
}

int FakeSocialInbox::threadIndex(const QString &id) const {
	// Keeps a missing "id" parameter from matching a thread object that has no id.
	if (id.isEmpty()) return -1;
	for (qsizetype i = 0; i < threads.size(); ++i)
		if (threads.at(i).toObject().value("id").toString() == id) return int(i);
	return -1;
}

// The position is in the stored list, which may be in any order, and not in history(). An unknown
// thread has an empty list and gives -1.
int FakeSocialInbox::messageIndex(const QString &threadId, const QString &messageId) const {
	const QJsonArray list = messages.value(threadId);
	for (qsizetype i = 0; i < list.size(); ++i)
		if (textOf(list.at(i).toObject().value("id")) == messageId) return int(i);
	return -1;
}

QJsonArray FakeSocialInbox::history(const QString &threadId) const {
	const QJsonArray list = messages.value(threadId);
	QList<QJsonValue> ordered(list.begin(), list.end());
	// Sorts a copy, so the stored order stays as the test gave it.
	std::stable_sort(ordered.begin(), ordered.end(), chronological);
	QJsonArray result;
	for (const QJsonValue &value : std::as_const(ordered))
		result.append(value);
	return result;
}

// Builds the thread's current state on a copy and writes nothing back to threads.
QJsonObject FakeSocialInbox::thread(const QString &id) const {
	const int index = threadIndex(id);
	if (index < 0) return {};
	QJsonObject item = threads.at(index).toObject();
	// Every thread of the service has a version; a fixture that gives none gets the first.
	if (!item.contains("version")) item["version"] = QLatin1String(FirstVersion);
	// Without a message list there is nothing to count, so the thread's own fields stand. An empty
	// list is different: it sets the unread count and "readThrough" to 0.
	if (!messages.contains(id)) return item;
	const QSet<QString> hidden = hiddenMessages.value(id);
	const qint64 mark = readMarks.value(id, 0);
	qint64 newest = 0;
	int unread = 0;
	for (const QJsonValue &value : history(id)) {
		const QJsonObject message = value.toObject();
		// Set before hidden and deleted messages are skipped, so these still count as the thread's
		// latest activity.
		item["activityAt"] = message.value("createdAt");
		const QString messageId = textOf(message.value("id"));
		if (hidden.contains(messageId) || message.value("deleted").toBool()) continue;
		// History runs oldest first, so this ends as the id of the last visible message. With a
		// read mark of 5 and inbound messages 4, 6 (hidden) and 7, "readThrough" becomes 7 and the
		// unread count 1.
		newest = messageId.toLongLong();
		if (message.value("direction") == QJsonValue("inbound") && newest > mark) ++unread;
	}
	item["readThrough"] = double(newest);
	item["unreadCount"] = unread;
	item["unread"] = unread > 0;
	return item;
}

// Reads ------------------------------------------------------------------------------------------

FakeReply FakeSocialInbox::inbox(const FakeRequest &request) const {
	const QUrlQuery &query = request.query;
	if (query.queryItemValue("kind") != "dms") return bad("invalid_kind");
	const int limit = limitOf(query);
	if (limit == 0) return bad("invalid_limit");
	const QString search = query.queryItemValue("search", QUrl::FullyDecoded);
	const QString platform = query.queryItemValue("platform", QUrl::FullyDecoded);
	const QString accountId = query.queryItemValue("accountId", QUrl::FullyDecoded);
	QList<QJsonObject> listed;
	for (const QJsonValue &value : threads) {
		// Filters and order need the worked-out fields, above all "activityAt", and not the stored
		// object.
		const QJsonObject item = thread(value.toObject().value("id").toString());
		if (!platform.isEmpty() && item.value("platform").toString() != platform) continue;
		if (!accountId.isEmpty() && textOf(item.value("accountId")) != accountId) continue;
		if (!search.isEmpty() && !item.value("name").toString().contains(search, Qt::CaseInsensitive) &&
		    !item.value("participantHandle").toString().contains(search, Qt::CaseInsensitive))
			continue;
		listed << item;
	}
	// Newest activity first; a cursor names the last thread of the page before, by its activity
	// and id, so that a page follows on although threads moved meanwhile.
	const auto key = [](const QJsonObject &item) {
		// The id breaks ties, so that threads with the same activity have one fixed order and the
		// cursor marks a single place in it.
		return item.value("activityAt").toString() + '|' + item.value("id").toString();
	};
	std::stable_sort(listed.begin(), listed.end(),
	                 [&key](const QJsonObject &a, const QJsonObject &b) { return key(a) > key(b); });
	qsizetype first = 0;
	if (query.hasQueryItem("before")) {
		const QString before = query.queryItemValue("before", QUrl::FullyDecoded);
		if (!before.contains('|')) return bad("invalid_cursor");
		// Skips by comparison instead of looking for the cursor's thread. If the cursor is
		// "12:02|b" and b has since moved to 12:05, its new key is still skipped and the page goes
		// on with the first thread older than 12:02.
		while (first < listed.size() && key(listed.at(first)) >= before)
			++first;
	}
	QJsonArray items;
	for (qsizetype i = first; i < listed.size() && items.size() < limit; ++i)
		items.append(listed.at(i));
	// True only when the loop stopped at the limit, which is at least 1, so items is not empty
	// where its last entry is read for the cursor.
	const bool more = first + items.size() < listed.size();
	return FakeReply::envelope(
	    QJsonObject{{"items", items}, {"next", more ? QJsonValue(key(items.last().toObject())) : QJsonValue::Null}});
}

FakeReply FakeSocialInbox::page(const FakeRequest &request) const {
	const QUrlQuery &query = request.query;
	const QString id = query.queryItemValue("id");
	if (id.isEmpty()) return bad("missing_id");
	if (threadIndex(id) < 0) return FakeReply::failure(404, "conversation_not_found");
	const int limit = limitOf(query);
	if (limit == 0) return bad("invalid_limit");
	// Pages run backwards through the history, but each is oldest first inside. With messages 1 to
	// 5 and a limit of 2 the first page is 4 and 5 with next "4", the second 2 and 3 with next
	// "2", the last 1 with next null.
	const QJsonArray all = history(id);
	qsizetype end = all.size();
	if (query.hasQueryItem("before")) {
		const QString before = query.queryItemValue("before", QUrl::FullyDecoded);
		// Finds the cursor's message, which itself stays out of the page since end is exclusive. A
		// cursor that names no message of the thread runs to the end of the list and is refused.
		end = 0;
		while (end < all.size() && textOf(all.at(end).toObject().value("id")) != before)
			++end;
		if (end == all.size()) return bad("invalid_cursor");
	}
	// The sizes are signed, so end - limit may go below zero and is raised to 0 on the last,
	// shorter page.
	const qsizetype start = std::max<qsizetype>(0, end - limit);
	QJsonArray items;
	for (qsizetype i = start; i < end; ++i)
		items.append(all.at(i));
	const QJsonValue next = start > 0 ? QJsonValue(textOf(all.at(start).toObject().value("id"))) : QJsonValue::Null;
	return FakeReply::envelope(QJsonObject{{"items", items}, {"next", next}});
}

FakeReply FakeSocialInbox::attachment(const FakeRequest &request) {
	const QString id = request.query.queryItemValue("id");
	const QString messageId = request.query.queryItemValue("messageId");
	if (threadIndex(id) < 0) return FakeReply::failure(404, "conversation_not_found");
	if (messageIndex(id, messageId) < 0) return FakeReply::failure(404, "message_not_found");
	// The key has the form files is filled with; a missing "index" leaves it ending in "/".
	const QString key = id + '/' + messageId + '/' + request.query.queryItemValue("index");
	if (!files.contains(key)) return FakeReply::failure(404, "attachment_not_found");
	// Each request gets a new token, and links given out before keep working.
	const QString token = QUuid::createUuid().toString(QUuid::Id128);
	mLinks.insert(token, key);
	return FakeReply::envelope(
	    QJsonObject{{"url", QString("https://%1%2%3").arg(QLatin1String(MediaHost), QLatin1String(MediaPath), token)}});
}

// Visibility and read marks ----------------------------------------------------------------------

FakeReply FakeSocialInbox::conversationVisibility(const QJsonObject &body) {
	const QJsonArray ids = body.value("conversationIds").toArray();
	if (ids.isEmpty() || ids.size() > 200 || !std::all_of(ids.begin(), ids.end(), nonEmptyText))
		return bad("invalid_conversation_ids");
	if (!body.value("hide").isBool()) return bad("invalid_hide");
	// With "hide" false this is a question: it changes nothing, needs no request id and answers
	// which of the given conversations are hidden.
	if (!body.value("hide").toBool()) {
		QJsonArray hidden;
		for (const QJsonValue &id : ids)
			if (hiddenConversations.contains(id.toString())) hidden.append(id);
		return FakeReply::envelope(acknowledged(
		    {{"conversationIds", ids}, {"hiddenConversationIds", hidden}, {"clearedConversationIds", hidden}}));
	}
	// A deletion for the user: the conversation leaves the list and its history is cleared; the
	// same request id again gets the same answer.
	const QJsonValue requestId = body.value("requestId");
	if (!nonEmptyText(requestId)) return bad("missing_request_id");
	// Looked up before the threads are checked, so a repeat is answered from memory even if a
	// thread has gone since. The same request id with other conversations, or the same ones in
	// another order, is a conflict.
	if (mDeletions.contains(requestId.toString())) {
		const QJsonObject earlier = mDeletions.value(requestId.toString());
		if (earlier.value("conversationIds") != ids) return FakeReply::failure(409, "request_conflict");
		return FakeReply::envelope(earlier);
	}
	// All ids are checked before the first change, so one unknown id leaves every conversation as
	// it was.
	for (const QJsonValue &id : ids)
		if (threadIndex(id.toString()) < 0) return FakeReply::failure(404, "conversation_not_found");
	for (const QJsonValue &id : ids) {
		const QString threadId = id.toString();
		hiddenConversations.insert(threadId);
		// Starts from the present mark so that it cannot move back. With a mark of 3 and messages
		// 4, 7 and 5 it ends at 7, and a later message with a higher id counts as unread again.
		qint64 newest = readMarks.value(threadId, 0);
		for (const QJsonValue &message : messages.value(threadId)) {
			const QString messageId = textOf(message.toObject().value("id"));
			hiddenMessages[threadId].insert(messageId);
			newest = std::max(newest, messageId.toLongLong());
		}
		readMarks[threadId] = newest;
	}
	const QJsonObject data = acknowledged({{"requestId", requestId},
	                                       {"conversationIds", ids},
	                                       {"clearedConversationIds", ids},
	                                       {"hiddenConversationIds", ids}});
	// Stored only after success; a refused request may be sent again under the same id.
	mDeletions.insert(requestId.toString(), data);
	return FakeReply::envelope(data);
}

FakeReply FakeSocialInbox::messageVisibility(const QJsonObject &body) {
	if (!nonEmptyText(body.value("id"))) return bad("missing_id");
	const QString threadId = body.value("id").toString();
	const QJsonArray ids = body.value("messageIds").toArray();
	if (ids.isEmpty() || ids.size() > 200) return bad("invalid_message_ids");
	if (!body.value("hide").isBool()) return bad("invalid_hide");
	if (threadIndex(threadId) < 0) return FakeReply::failure(404, "conversation_not_found");
	const bool hide = body.value("hide").toBool();
	// Hiding is all or nothing: an unknown message is refused before any is hidden. With "hide"
	// false the ids are not checked, and unknown ones are simply left out of the answer.
	if (hide)
		for (const QJsonValue &id : ids)
			if (messageIndex(threadId, textOf(id)) < 0) return FakeReply::failure(422, "unknown_message");
	QJsonArray hidden;
	for (const QJsonValue &id : ids) {
		if (hide) hiddenMessages[threadId].insert(textOf(id));
		// Runs after the insertion, so when hiding, every given id is in the answer; otherwise
		// only those hidden before.
		if (hiddenMessages.value(threadId).contains(textOf(id))) hidden.append(id);
	}
	return FakeReply::envelope(acknowledged({{"id", threadId}, {"hiddenIds", hidden}}));
}

FakeReply FakeSocialInbox::read(const QJsonObject &body) {
	const QString id = textOf(body.value("id"));
	const QJsonValue through = body.value("readThrough");
	if (!nonEmptyText(body.value("requestId"))) return bad("missing_request_id");
	// The mark is a message id sent as a JSON number, so a negative or fractional one is refused.
	if (!through.isDouble() || through.toDouble() < 0 || std::floor(through.toDouble()) != through.toDouble())
		return bad("invalid_read_through");
	const int index = threadIndex(id);
	if (index < 0) return FakeReply::failure(404, "conversation_not_found");
	const qint64 mark = qint64(through.toDouble());
	// With messages at hand, the mark is held to the newest visible one and never moves back. If
	// that is 7 and the mark is 5, a request for 100 gives 7 and a request for 3 leaves 5. Without
	// the upper bound, messages that arrive later with ids up to 100 would count as read.
	if (!messages.contains(id)) {
		// A thread whose messages the fake does not hold: its own fields say where it stands.
		QJsonObject stored = threads.at(index).toObject();
		// The same rule against moving back, kept in the stored object, as thread() returns these
		// fields unchanged.
		stored["readThrough"] = std::max(stored.value("readThrough").toDouble(), double(mark));
		stored["unread"] = false;
		stored["unreadCount"] = 0;
		threads.replace(index, stored);
	} else
		readMarks[id] =
		    std::max(readMarks.value(id, 0), std::min(mark, qint64(thread(id).value("readThrough").toDouble())));
	// Worked out again after the write, so "unread" stays true when the mark stops short of a
	// newer inbound message. For a thread with messages "readThrough" is the newest visible
	// message, not the mark just set.
	const QJsonObject now = thread(id);
	return FakeReply::envelope(
	    QJsonObject{{"id", id}, {"unread", now.value("unread").toBool()}, {"readThrough", now.value("readThrough")}});
}

} // namespace orvelle::test
