#include "FakeSocialInbox.h"

namespace orvelle::test {

namespace {
QString textOf(const QJsonValue &value) {
	return value.toVariant().toString();
}

QJsonObject done(QJsonObject data) {
	data["scope"] = "user";
	data["channel"] = "social";
	data["state"] = "succeeded";
	return data;
}
} // namespace

FakeSocialInbox::FakeSocialInbox(FakeTovik7Server &server) {
	server.on("*", path("*"),
	          [this](const FakeRequest &request) { return answer(request.path.mid(int(qstrlen(Path))), request); });
}

QJsonObject FakeSocialInbox::thread(const QString &id) const {
	for (const QJsonValue &value : threads)
		if (textOf(value.toObject().value("id")) == id) return value.toObject();
	return {};
}

FakeReply FakeSocialInbox::answer(const QString &op, const FakeRequest &request) {
	if (status.contains(op)) return FakeReply::json(status.value(op), QJsonObject{{"success", false}});
	const QJsonObject body = request.json();
	const QString id = request.query.queryItemValue("id");
	if (op == u"accounts") return FakeReply::envelope(QJsonObject{{"items", accounts}});
	if (op == u"inbox") return FakeReply::envelope(QJsonObject{{"items", threads}, {"next", QJsonValue::Null}});
	if (op == u"inbox-detail") {
		const QJsonObject found = thread(id);
		return found.isEmpty() ? FakeReply::json(404, QJsonObject{{"success", false}}) : FakeReply::envelope(found);
	}
	if (op == u"inbox-messages")
		return FakeReply::envelope(QJsonObject{{"items", messages.value(id)}, {"next", QJsonValue::Null}});
	if (op == u"inbox-notification-get")
		return FakeReply::envelope(QJsonObject{{"id", id}, {"muted", muted.value(id)}});
	const bool hide = body.value("hide") != QJsonValue(false);
	if (op == u"inbox-conversation-visibility") {
		const QJsonArray ids = body.value("conversationIds").toArray();
		QJsonArray hidden;
		for (const QJsonValue &value : ids) {
			if (hide) hiddenConversations.insert(textOf(value));
			if (hiddenConversations.contains(textOf(value))) hidden.append(value);
		}
		return FakeReply::envelope(done({{"conversationIds", ids},
		                                 {"hiddenConversationIds", hidden},
		                                 {"clearedConversationIds", hidden},
		                                 {"requestId", body.value("requestId")}}));
	}
	if (op == u"inbox-message-visibility") {
		const QString threadId = textOf(body.value("id"));
		QJsonArray hidden;
		for (const QJsonValue &value : body.value("messageIds").toArray()) {
			if (hide) hiddenMessages[threadId].insert(textOf(value));
			if (hiddenMessages.value(threadId).contains(textOf(value))) hidden.append(value);
		}
		return FakeReply::envelope(done({{"id", body.value("id")}, {"hiddenIds", hidden}}));
	}
	return FakeReply::json(404, QJsonObject{{"success", false}});
}

} // namespace orvelle::test
