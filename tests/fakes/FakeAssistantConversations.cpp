// The Assistant's conversations on the fake: the chat, the history's list, read and delete, the
// reports and the action cards with their decisions.
#include "FakeAssistant.h"

#include <QDateTime>
#include <QUuid>
#include <algorithm>

namespace orvelle::test {

namespace {
// The id is written without braces, the same bare form a stored message, a reply or an agent's
// answer carries in its "id".
QString newId() {
	return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// A user's message as the chat takes it: its id, the role "user" and a text part.
bool userMessage(const QJsonObject &message) {
	// An absent or malformed message arrives as an empty object and fails the role test, so the
	// caller needs no null check of its own. Text of spaces only counts as empty.
	return FakeAssistant::isUuid(message.value("id")) && message.value("role") == QJsonValue("user") &&
	       message.value("parts").isArray() && !FakeAssistant::textOf(message).trimmed().isEmpty();
}
} // namespace

// An empty requestId or conversationId leaves its key out of the metadata instead of writing "",
// so a lookup by request id can only match a message that was made for a request.
QJsonObject FakeAssistant::reply(const QString &id, const QString &text, const QString &requestId,
                                 const QString &conversationId) {
	QJsonObject metadata{{"createdAt", now()}};
	if (!requestId.isEmpty()) metadata.insert("requestId", requestId);
	if (!conversationId.isEmpty()) metadata.insert("conversationId", conversationId);
	return {{"id", id},
	        {"role", "assistant"},
	        {"parts", QJsonArray{QJsonObject{{"type", "text"}, {"text", text}}}},
	        {"metadata", metadata}};
}

// The handlers hold this object by pointer and read its members at each request, so it has to live
// as long as the server may still call them.
void FakeAssistant::installConversations() {
	route("POST", "chat", [this](const FakeRequest &r) { return chat(r.json()); });
	route("POST", "history", [this](const FakeRequest &r) { return history(r.json()); });
	route("POST", "reports", [this](const FakeRequest &r) { return report(r.json()); });

	// "actions/<id>" reads the action, "actions/<id>/decision" decides it; any other path under
	// "actions/" is no route of the service.
	const QString actionsPath = FakeTovik7Account::apiPath("assistant/actions/");
	// One pattern serves both GET and POST, so it takes every method and the handler sorts them.
	// The existence test comes before decide, which relies on the action being there.
	mServer.on("*", actionsPath + "*", guarded([this, actionsPath](const FakeRequest &r) {
		           // "a1" gives one segment and reads the action, "a1/decision" gives two and
		           // decides it; "a1/other" and "a1/decision/x" are refused with 400 before the
		           // method is looked at.
		           const QStringList segments = r.path.mid(actionsPath.size()).split('/');
		           const bool decision = segments.size() == 2 && segments.last() == u"decision";
		           if (segments.size() > 2 || (segments.size() == 2 && !decision)) return refused(400, "unknown_route");
		           const QString id = segments.first();
		           if (r.method != (decision ? "POST" : "GET")) return refused(405, "method_not_allowed");
		           if (!actions.contains(id)) return refused(404, "not_found");
		           if (decision) return decide(id, r.json());
		           return FakeReply::envelope(actions.value(id));
	           }));
}

// Everything that can refuse the request runs before the first store, so a refused message leaves
// no trace in the conversation or in accepted.
FakeReply FakeAssistant::chat(const QJsonObject &body) {
	const QString conversation = body.value("conversationId").toString();
	const QString requestId = body.value("requestId").toString();
	if (!isUuid(body.value("conversationId")) || !isUuid(body.value("requestId")) ||
	    !userMessage(body.value("message").toObject()))
		return refused(400, "invalid_request");
	if (deletedConversations.contains(conversation)) return refused(404, "conversation_deleted");
	// With 409 nothing is stored and the refusal goes out; with 503 the message is stored and the
	// failure is answered afterwards. chatSilent wins over the status: even with 409 the message
	// is stored and the connection cut.
	const bool stores = (chatStatus >= 200 && chatStatus <= 299) || chatStatus >= 500 || chatSilent;
	if (!stores) return refused(chatStatus, chatError.isEmpty() ? QStringLiteral("refused") : chatError);

	// chatStatus is not consulted again for a known request, so repeating one that was stored and
	// answered 503 gets its stored reply even while chatStatus is still 503.
	if (accepted.contains(requestId)) {
		// A request id already stored: the same reply again, nothing stored twice.
		if (chatSilent) return FakeReply::drop();
		// The user's message carries the same request id as its reply, so the role has to be
		// compared too, or the client would get its own message back.
		for (const QJsonValue &stored : messages.value(conversation))
			if (stored.toObject().value("metadata").toObject().value("requestId") == QJsonValue(requestId) &&
			    stored.toObject().value("role") == QJsonValue("assistant"))
				return FakeReply::envelope(stored);
	}
	// QJsonObject hands out copies, so the metadata is taken out, extended and put back. Other
	// metadata the client sent is kept.
	QJsonObject message = body.value("message").toObject();
	QJsonObject metadata = message.value("metadata").toObject();
	metadata.insert("createdAt", now());
	metadata.insert("requestId", requestId);
	message.insert("metadata", metadata);
	// replyConversation changes only the name in the reply's metadata; both messages are still
	// stored under the conversation the request named.
	const QString named = replyConversation.isEmpty() ? conversation : replyConversation;
	QJsonObject answer = reply(newId(), "Reply to: " + textOf(message), requestId, named);
	// Asked before the answer hook, so that hook is not called for a message left to the agent.
	const bool forAgent = waitsForAgent && waitsForAgent(conversation, message);
	if (forAgent) {
		answer = reply(newId(), AgentWorking, requestId, named);
	} else if (this->answer) {
		// The hook sees the message with its "createdAt" and "requestId" already set. An empty
		// object from it keeps the default "Reply to: " text.
		const QJsonObject made = this->answer(conversation, message);
		if (!made.isEmpty()) {
			QJsonObject madeMetadata = made.value("metadata").toObject();
			madeMetadata.insert("createdAt", now());
			madeMetadata.insert("requestId", requestId);
			madeMetadata.insert("conversationId", named);
			// Role and metadata are set over whatever the hook returned, because a repeated
			// request finds its reply by exactly these two.
			answer = made;
			answer.insert("role", "assistant");
			answer.insert("metadata", madeMetadata);
		}
	}
	// The question goes in before its reply, since the messages are kept oldest first.
	store(conversation, message);
	store(conversation, answer);
	accepted.insert(requestId);
	if (forAgent) {
		// The wait is noted before agentWanted runs, so a hook that calls answerWaiting at once
		// really ends it. In the other order the conversation would stay pending after its answer.
		waiting.insert(conversation);
		if (agentWanted) agentWanted(conversation);
	}
	if (chatSilent) return FakeReply::drop();
	if (chatStatus >= 500) return refused(chatStatus, "internal");
	return FakeReply::envelope(answer);
}

FakeReply FakeAssistant::history(const QJsonObject &body) {
	const QString action = body.value("action").toString();
	const QString id = body.value("conversationId").toString();
	if (action == u"list") {
		const QString query = body.value("query").toString();
		const QString channel = body.value("channel").toString();
		// A missing channel reads as "" and is refused too; the client has to say "all" to get
		// every channel.
		if (channel != u"all" && channel != u"text" && channel != u"voice") return refused(400, "invalid_request");
		// A cursor stands for the page after one this filter listed.
		const auto cursorKey = [&query, &channel](const QString &cursor) {
			// The filter is part of the key, so a "p50" handed out for one query is refused for
			// another query or channel.
			return QStringList{"list", query, channel, cursor}.join('\n');
		};
		const QJsonValue before = body.value("before");
		// Only an absent "before" means the first page; null or a number is refused.
		if (!before.isUndefined() && (!before.isString() || !mCursors.contains(cursorKey(before.toString()))))
			return refused(400, "invalid_cursor");
		QJsonArray matching;
		for (const QJsonObject &item : std::as_const(conversations))
			if (item.value("title").toString().contains(query, Qt::CaseInsensitive) &&
			    (channel == u"all" || item.value("channel").toString() == channel))
				matching.append(item);
		// "p50" loses its letter and gives 50; without a cursor the text is empty and converts to
		// 0, the top of the list.
		const int from = before.toString().mid(1).toInt();
		QJsonArray page;
		for (int i = from; i < matching.size() && page.size() < listPage; ++i)
			page.append(matching.at(i));
		// With 120 matches and a listPage of 50 the cursors are "p50", then "p100", and the third
		// page of 20 reaches the end and gets an empty one.
		const int next = from + int(page.size());
		const QString cursor = next < matching.size() ? "p" + QString::number(next) : QString();
		if (!cursor.isEmpty()) mCursors.insert(cursorKey(cursor));
		return FakeReply::envelope(QJsonObject{{"items", page}, {"nextCursor", cursor}});
	}
	// Tested only here because "list" names no conversation, while the other actions do.
	if (!isUuid(body.value("conversationId"))) return refused(400, "invalid_request");
	if (action == u"read") {
		if (body.value("latest") != QJsonValue(true) && !body.value("before").isString())
			return refused(400, "invalid_request");
		// A confirmed delete leaves the entry in messages, so this test has to come before the
		// lookup for the client to hear "conversation_deleted".
		if (deletedConversations.contains(id)) return refused(404, "conversation_deleted");
		if (!messages.contains(id)) return refused(404, "not_found");
		// A cursor stands for the messages before a page of this conversation.
		const auto cursorKey = [&id](const QString &cursor) { return QStringList{"read", id, cursor}.join('\n'); };
		const QJsonValue before = body.value("before");
		if (!before.isUndefined() && (!before.isString() || !mCursors.contains(cursorKey(before.toString()))))
			return refused(400, "invalid_cursor");
		const QJsonArray all = messages.value(id);
		// With 120 messages and a readPage of 50 the latest page is 70 to 119 with cursor "m70",
		// then 20 to 69 with "m20", then 0 to 19 with none. Positions count from the oldest
		// message, so messages appended meanwhile do not shift the older pages. When both "latest"
		// and "before" are sent, "before" decides.
		const int end = before.isString() ? before.toString().mid(1).toInt() : int(all.size());
		const int start = qMax(0, end - readPage);
		const QString cursor = start > 0 ? "m" + QString::number(start) : QString();
		if (!cursor.isEmpty()) mCursors.insert(cursorKey(cursor));
		QJsonObject data{{"id", id},
		                 {"messages", QJsonArray::fromVariantList(all.toVariantList().mid(start, end - start))},
		                 {"olderCursor", cursor},
		                 {"pending", replyPending || waiting.contains(id)}};
		// Lets a client whose chat request failed or was cut off learn that its message was stored
		// after all.
		if (accepted.contains(body.value("requestId").toString()))
			data.insert("confirmedRequestId", body.value("requestId"));
		return FakeReply::envelope(data);
	}
	if (action == u"delete") {
		const bool confirms = deleteConfirms && !refusedDeletes.contains(id);
		if (confirms) {
			// From here on chat and read answer 404 for this id. An id that was never listed is
			// confirmed the same way.
			deletedConversations.insert(id);
			conversations.erase(std::remove_if(conversations.begin(), conversations.end(),
			                                   [&id](const QJsonObject &c) { return c.value("id") == QJsonValue(id); }),
			                    conversations.end());
			unread.remove(id);
		}
		FakeReply reply = FakeReply::envelope(QJsonObject{{"deleted", confirms}, {"id", id}});
		// Only the reply waits; the conversation is already gone for other requests.
		if (heldDeletes.contains(id)) reply.hold();
		return reply;
	}
	return refused(400, "unknown_action");
}

// The answer carries no request id, so a repeat of the waiting request still gets the
// acknowledgement and not this text.
void FakeAssistant::answerWaiting(const QString &conversationId, const QString &text) {
	waiting.remove(conversationId);
	store(conversationId, reply(newId(), text, {}, conversationId));
}

FakeReply FakeAssistant::report(const QJsonObject &body) {
	static const QStringList reasons{"incorrect", "unsafe", "inappropriate", "privacy", "other"};
	const QString conversation = body.value("conversationId").toString();
	const QString message = body.value("messageId").toString();
	const QJsonArray stored = messages.value(conversation);
	// The message has to be in the named conversation and be the assistant's; the id of a user's
	// message ends in 404.
	const bool reply = std::any_of(stored.begin(), stored.end(), [&message](const QJsonValue &m) {
		return m.toObject().value("id") == QJsonValue(message) && m.toObject().value("role") == QJsonValue("assistant");
	});
	if (!reasons.contains(body.value("reason").toString()) || !isUuid(body.value("reportId")) ||
	    !body.value("details").isString() || !body.value("text").isString())
		return refused(400, "invalid_request");
	if (!reply) return refused(404, "message_not_found");
	const QString id = body.value("reportId").toString();
	// A repeated report id keeps the first report unchanged, yet is answered like a new one.
	if (std::none_of(reports.begin(), reports.end(), [&id](const FakeReport &r) { return r.reportId == id; }))
		reports.append({conversation, message, body.value("reason").toString(), body.value("details").toString(),
		                body.value("text").toString(), id});
	// Only undefined echoes the request's id; a null reportId goes out as null.
	return FakeReply::envelope(QJsonObject{{"accepted", reportAccepted},
	                                       {"reportId", reportId.isUndefined() ? body.value("reportId") : reportId}});
}

FakeReply FakeAssistant::decide(const QString &id, const QJsonObject &body) {
	// A reference, so the new state lands in actions. The id has to exist already, since
	// operator[] would add an empty action.
	QJsonObject &action = actions[id];
	if (body.value("decision") != QJsonValue("approve") || !body.value("approvalDigest").isString())
		return refused(400, "invalid_request");
	// Tested before the digest, so approving twice with the right digest gives "not_pending" the
	// second time.
	if (action.value("state") != QJsonValue("PENDING_APPROVAL") || action.value("summaryOnly") == QJsonValue(true))
		return refused(409, "not_pending");
	// Only the version the user reviewed is applied.
	if (body.value("approvalDigest") != action.value("approvalDigest")) return refused(409, "digest_mismatch");
	// The state changes before the hook runs, so applied already finds "APPLIED" in actions. The
	// reference is not used after the hook, which may therefore change actions itself.
	action.insert("state", "APPLIED");
	if (applied) applied(id);
	return FakeReply::envelope(QJsonObject{{"id", id}, {"state", "APPLIED"}});
}

} // namespace orvelle::test
