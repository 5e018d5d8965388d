#include "FakeLiveChat.h"

#include "FakeTovik7Server.h"

namespace orvelle::test {

FakeLiveChat::FakeLiveChat(FakeTovik7Server &server, FakeTovik7Account &account) {
	const auto route = [&server, &account](const QByteArray &method, const QString &operation,
	                                       std::function<FakeReply(const FakeRequest &)> answer) {
		server.on(method, path(operation), [&account, answer](const FakeRequest &request) {
			if (request.bearer() != account.accessToken()) return FakeReply::failure(401, "unauthorized");
			return answer(request);
		});
	};
	route("GET", "capabilities", [this](const FakeRequest &) {
		return FakeReply::envelope(QJsonObject{{"version", 2}, {"category", "livechat"}, {"operations", operations}});
	});
	route("GET", "sites", [this](const FakeRequest &) {
		return FakeReply::envelope(QJsonObject{{"sites", sites}, {"preferences", preferences}});
	});
	route("GET", "list", [this](const FakeRequest &request) { return list(request); });
	route("GET", "availability", [this](const FakeRequest &) { return FakeReply::envelope(availability); });
	route("POST", "presence", [](const FakeRequest &request) {
		const QString status = request.json().value("status").toString();
		if (status != "available" && status != "away") return FakeReply::failure(422, "invalid_status");
		return FakeReply::envelope(QJsonObject{{"status", status}});
	});
	route("POST", "preferences", [this](const FakeRequest &request) {
		const QJsonObject body = request.json();
		for (qsizetype i = preferences.size() - 1; i >= 0; --i)
			if (preferences.at(i).toObject().value("siteId") == body.value("siteId")) preferences.removeAt(i);
		preferences.append(body);
		return FakeReply::envelope(body);
	});
	route("GET", "messages", [this](const FakeRequest &request) {
		const QString id = request.query.queryItemValue("id");
		QJsonObject record{{"id", id}};
		for (const QJsonValue &entry : std::as_const(conversations))
			if (entry.toObject().value("id") == QJsonValue(id)) record = entry.toObject();
		return FakeReply::envelope(QJsonObject{{"conversation", record},
		                                       {"messages", messages.value(id)},
		                                       {"hiddenMessageIds", QJsonArray{}},
		                                       {"nextBefore", 0},
		                                       {"hasMore", false}});
	});
	route("POST", "read", [](const FakeRequest &) { return FakeReply::envelope(QJsonObject{{"read", true}}); });
	route("POST", "typing", [](const FakeRequest &) { return FakeReply::envelope(QJsonObject{}); });
	for (const char *operation : {"status", "assign"})
		route("POST", operation, [](const FakeRequest &) { return FakeReply::envelope(QJsonObject{}); });
	route("POST", "send", [this](const FakeRequest &request) {
		const QJsonObject body = request.json();
		const QString requestId = body.value("requestId").toString();
		const QString text = body.value("text").toString();
		if (sent.contains(requestId)) {
			if (sent.value(requestId).value("content").toString() != text)
				return FakeReply::failure(409, "request_conflict");
			return FakeReply::envelope(QJsonObject{{"message", sent.value(requestId)}});
		}
		if (sendStatus != 200) return FakeReply::failure(sendStatus, "rejected");
		QJsonArray &thread = messages[body.value("id").toString()];
		const int id = thread.isEmpty() ? 1 : thread.last().toObject().value("id").toInt() + 1;
		const QJsonObject message{
		    {"id", id}, {"conversation_id", body.value("id")}, {"direction", "outgoing"}, {"content", text}};
		thread.append(message);
		sent.insert(requestId, message);
		return FakeReply::envelope(QJsonObject{{"message", message}});
	});
	route("POST", "conversation-visibility", [](const FakeRequest &request) {
		const QJsonObject body = request.json();
		const QJsonArray ids = body.value("conversationIds").toArray();
		return FakeReply::envelope(QJsonObject{{"scope", "user"},
		                                       {"channel", "livechat"},
		                                       {"state", "succeeded"},
		                                       {"requestId", body.value("requestId")},
		                                       {"conversationIds", ids},
		                                       {"clearedConversationIds", ids},
		                                       {"hiddenConversationIds", ids}});
	});
	server.on("GET", QString(FilePath) + '*', [this](const FakeRequest &request) {
		const QString name = request.path.mid(qsizetype(strlen(FilePath)));
		if (!files.contains(name)) return FakeReply::raw(404, "gone", "text/plain");
		return FakeReply::raw(200, files.value(name), "application/octet-stream");
	});
}

FakeReply FakeLiveChat::list(const FakeRequest &request) const {
	const QUrlQuery &query = request.query;
	const int limit = qBound(1, query.queryItemValue("limit").toInt(), 100);
	const QString before = query.queryItemValue("before");
	const QString beforeId = query.queryItemValue("beforeId");
	bool started = before.isEmpty();
	QJsonArray page;
	QJsonObject last;
	bool more = false;
	for (const QJsonValue &entry : conversations) {
		const QJsonObject conversation = entry.toObject();
		if (!started) {
			started = conversation.value("updated_at").toString() == before && conversation.value("id") == beforeId;
			continue;
		}
		if (query.hasQueryItem("siteId") && conversation.value("site_id").toString() != query.queryItemValue("siteId"))
			continue;
		if (query.queryItemValue("unread") == "true" && !conversation.value("unread").toBool()) continue;
		if (page.size() == limit) {
			more = true;
			break;
		}
		page.append(conversation);
		last = conversation;
	}
	return FakeReply::envelope(QJsonObject{{"conversations", page},
	                                       {"next", more ? last.value("updated_at") : QJsonValue("")},
	                                       {"nextId", more ? last.value("id") : QJsonValue("")}});
}

} // namespace orvelle::test
