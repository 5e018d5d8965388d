// The Assistant's conversations on the fake: the chat, the history's list, read and delete, the
// reports and the action cards with their decisions.
#include "FakeAssistant.h"

#include <QDateTime>
#include <QUuid>
#include <algorithm>

namespace orvelle::test {

namespace {
QString newId() {
	return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

FakeReply refusal(int status, const QString &error) {
	return FakeReply::json(status, QJsonObject{{"success", false}, {"error", error}});
}

QString textOf(const QJsonObject &message) {
	for (const QJsonValue &part : message.value("parts").toArray())
		if (part.toObject().value("type") == QJsonValue("text")) return part.toObject().value("text").toString();
	return {};
}

QString now() {
	return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}
} // namespace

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

void FakeAssistant::installConversations() {
	mServer.on("POST", FakeTovik7Account::apiPath("assistant/chat"), mAccount.authorized([this](const FakeRequest &r) {
		const QJsonObject body = r.json();
		const QString conversation = body.value("conversationId").toString();
		const QString requestId = body.value("requestId").toString();
		if (deletedConversations.contains(conversation)) return refusal(404, "conversation_deleted");
		const bool stores = (chatStatus >= 200 && chatStatus <= 299) || chatStatus >= 500 || chatSilent;
		if (!stores) return refusal(chatStatus, chatError.isEmpty() ? QStringLiteral("refused") : chatError);

		if (accepted.contains(requestId)) {
			// A request id already stored: the same reply again, nothing stored twice.
			if (chatSilent) return FakeReply::drop();
			for (const QJsonValue &stored : messages.value(conversation))
				if (stored.toObject().value("metadata").toObject().value("requestId") == QJsonValue(requestId) &&
				    stored.toObject().value("role") == QJsonValue("assistant"))
					return FakeReply::envelope(stored);
		}
		QJsonObject message = body.value("message").toObject();
		QJsonObject metadata = message.value("metadata").toObject();
		metadata.insert("createdAt", now());
		message.insert("metadata", metadata);
		const bool known =
		    std::any_of(conversations.begin(), conversations.end(),
		                [&conversation](const QJsonObject &c) { return c.value("id") == QJsonValue(conversation); });
		if (!known)
			conversations.prepend(
			    {{"id", conversation}, {"title", textOf(message).left(40)}, {"channel", "text"}, {"updatedAt", now()}});
		const QJsonObject answer = reply(newId(), "Reply to: " + textOf(message), requestId,
		                                 replyConversation.isEmpty() ? conversation : replyConversation);
		messages[conversation].append(message);
		messages[conversation].append(answer);
		accepted.insert(requestId);
		if (chatSilent) return FakeReply::drop();
		if (chatStatus >= 500) return refusal(chatStatus, "internal");
		return FakeReply::envelope(answer);
	}));

	mServer.on(
	    "POST", FakeTovik7Account::apiPath("assistant/history"), mAccount.authorized([this](const FakeRequest &r) {
		    const QJsonObject body = r.json();
		    const QString action = body.value("action").toString();
		    const QString id = body.value("conversationId").toString();
		    if (action == u"list") {
			    const QString query = body.value("query").toString();
			    const QString channel = body.value("channel").toString();
			    QJsonArray matching;
			    for (const QJsonObject &item : std::as_const(conversations))
				    if (item.value("title").toString().contains(query, Qt::CaseInsensitive) &&
				        (channel == u"all" || item.value("channel").toString() == channel))
					    matching.append(item);
			    const int from = body.value("before").toString().mid(1).toInt();
			    QJsonArray page;
			    for (int i = from; i < matching.size() && page.size() < listPage; ++i)
				    page.append(matching.at(i));
			    const int next = from + int(page.size());
			    return FakeReply::envelope(QJsonObject{
			        {"items", page}, {"nextCursor", next < matching.size() ? "p" + QString::number(next) : QString()}});
		    }
		    if (action == u"read") {
			    if (deletedConversations.contains(id)) return refusal(404, "conversation_deleted");
			    if (!messages.contains(id)) return refusal(404, "not_found");
			    const QJsonArray all = messages.value(id);
			    const int end =
			        body.contains("before") ? body.value("before").toString().mid(1).toInt() : int(all.size());
			    const int start = qMax(0, end - readPage);
			    QJsonObject data{{"id", id},
			                     {"messages", QJsonArray::fromVariantList(all.toVariantList().mid(start, end - start))},
			                     {"olderCursor", start > 0 ? "m" + QString::number(start) : QString()},
			                     {"pending", replyPending}};
			    if (accepted.contains(body.value("requestId").toString()))
				    data.insert("confirmedRequestId", body.value("requestId"));
			    return FakeReply::envelope(data);
		    }
		    if (action == u"delete") {
			    const bool confirms = deleteConfirms && !refusedDeletes.contains(id);
			    if (confirms) {
				    deletedConversations.insert(id);
				    conversations.erase(
				        std::remove_if(conversations.begin(), conversations.end(),
				                       [&id](const QJsonObject &c) { return c.value("id") == QJsonValue(id); }),
				        conversations.end());
			    }
			    FakeReply reply = FakeReply::envelope(QJsonObject{{"deleted", confirms}, {"id", id}});
			    if (heldDeletes.contains(id)) reply.hold();
			    return reply;
		    }
		    return refusal(400, "unknown_action");
	    }));

	mServer.on("POST", FakeTovik7Account::apiPath("assistant/reports"),
	           mAccount.authorized([this](const FakeRequest &r) {
		           const QJsonObject body = r.json();
		           return FakeReply::envelope(
		               QJsonObject{{"accepted", reportAccepted},
		                           {"reportId", reportId.isUndefined() ? body.value("reportId") : reportId}});
	           }));

	const QString actionsPath = FakeTovik7Account::apiPath("assistant/actions/");
	mServer.on("GET", actionsPath + "*", mAccount.authorized([this, actionsPath](const FakeRequest &r) {
		const QString id = r.path.mid(actionsPath.size());
		if (!actions.contains(id)) return refusal(404, "not_found");
		return FakeReply::envelope(actions.value(id));
	}));
	mServer.on("POST", actionsPath + "*", mAccount.authorized([this, actionsPath](const FakeRequest &r) {
		const QString suffix = QStringLiteral("/decision");
		const QString id = r.path.mid(actionsPath.size()).chopped(r.path.endsWith(suffix) ? suffix.size() : 0);
		if (!r.path.endsWith(suffix) || !actions.contains(id)) return refusal(404, "not_found");
		actions[id].insert("state", "APPLIED");
		return FakeReply::envelope(QJsonObject{{"id", id}, {"state", "APPLIED"}});
	}));
}

} // namespace orvelle::test
