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
