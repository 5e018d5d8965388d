#include "FakeAssistant.h"

namespace orvelle::test {

namespace {
// The Assistant's refusal: its code as the "error" text, as the service writes it.
FakeReply refused(int status, const QString &code) {
	return FakeReply::json(status, QJsonObject{{"success", false}, {"error", code}});
}
} // namespace

FakeAssistant::FakeAssistant(FakeTovik7Server &server, FakeTovik7Account &account)
    : mServer(server), mAccount(account) {
	server.on("GET", FakeTovik7Account::apiPath("assistant/identity"), account.authorized([this](const FakeRequest &) {
		const QJsonValue user = userId.isNull() ? mAccount.userId : userId;
		if (identityStatus < 200 || identityStatus > 299) return FakeReply::failure(identityStatus, "refused");
		return FakeReply::envelope(QJsonObject{{"enabled", true},
		                                       {"ownerOnly", true},
		                                       {"supervisorAuth", "mobile_owner"},
		                                       {"userId", user},
		                                       {"tenantId", user}});
	}));
	server.on("GET", FakeTovik7Account::apiPath("assistant/supervisor"),
	          account.authorized([this](const FakeRequest &) {
		          return FakeReply::envelope(QJsonObject{{"enabled", enabled}});
	          }));
	server.on("POST", FakeTovik7Account::apiPath("assistant/notifications"),
	          account.authorized([this](const FakeRequest &request) {
		          const QJsonObject body = request.json();
		          const QString action = body.value("action").toString();
		          if (action == u"settings") {
			          notificationsEnabled = body.value("enabled").toBool();
			          ++revision;
		          } else if (action == u"read") {
			          if (unread.contains(body.value("conversationId").toString())) ++revision;
			          unread.remove(body.value("conversationId").toString());
		          } else if (action == u"read_conversations") {
			          for (const QJsonValue &id : body.value("conversationIds").toArray())
				          unread.remove(id.toString());
			          ++revision;
		          } else if (action != u"status") {
			          return FakeReply::failure(400, "unknown_action");
		          }
		          int total = 0;
		          for (const QJsonValue &count : unread)
			          total += count.toInt();
		          QJsonObject state{{"enabled", notificationsEnabled},
		                            {"revision", QString::number(revision)},
		                            {"unread", total},
		                            {"conversations", unread}};
		          if (action == u"status") state.insert("readThrough", readThrough);
		          return FakeReply::envelope(state);
	          }));
	server.on("POST", FakeTovik7Account::apiPath("assistant/transport"),
	          account.authorized([this](const FakeRequest &request) { return transport(request.json()); }));
	installConversations();
	server.on("POST", FakeTovik7Account::apiPath("assistant/voice/ticket"),
	          account.authorized([this](const FakeRequest &) {
		          if (voiceTicketStatus < 200 || voiceTicketStatus > 299)
			          return FakeReply::failure(voiceTicketStatus, "refused");
		          return FakeReply::envelope(voiceTicket);
	          }));
}

QJsonObject FakeAssistant::validVoiceTicket() {
	return {{"authentication", "bearer_header_and_one_use_ticket"},
	        {"websocketPath", "/app/command-center/voice-stream"},
	        {"ticket", VoiceTicket},
	        {"inputAudio", QJsonObject{{"encoding", "pcm_s16le"}, {"sampleRate", 16000}, {"channels", 1}}},
	        {"outputAudio", QJsonObject{{"encoding", "pcm_s16le"}, {"sampleRate", 24000}, {"channels", 1}}},
	        {"expiresInSeconds", 60}};
}

QJsonObject FakeAssistant::defaultCapabilities() {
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

FakeReply FakeAssistant::transport(const QJsonObject &body) {
	const QString action = body.value("action").toString();
	const QString id = body.value("id").toString();
	if (busy > 0) {
		--busy;
		return refused(409, "busy");
	}
	if (action != u"abort" && deletedConversations.contains(body.value("conversationId").toString()))
		return refused(404, "conversation_deleted");
	if (refusals.contains(action)) return refused(refusals.value(action), action);
	if (action == u"replyStatus")
		return FakeReply::envelope(
		    QJsonObject{{"version", 1}, {"conversationId", body.value("conversationId")}, {"phase", phase}});
	if (action == u"capabilities") return FakeReply::envelope(capabilities);
	if (action == u"download") {
		QJsonObject reply = downloadLink ? downloadLink(id) : QJsonObject();
		if (reply.isEmpty()) return refused(404, "not_found");
		if (editDownload) editDownload(reply);
		return FakeReply::envelope(reply);
	}
	if (action == u"start") {
		FakeUpload &upload = uploads[id]; // a resumed upload keeps its parts
		upload.conversationId = body.value("conversationId").toString();
		for (const char *key : {"name", "mime", "size", "sha256", "partMD5"})
			upload.file.insert(key, body.value(key));
		return FakeReply::envelope(statusOf(id, upload));
	}
	if (!uploads.contains(id) || uploads.value(id).conversationId != body.value("conversationId").toString())
		return refused(404, "not_found");
	FakeUpload &upload = uploads[id];
	if (action == u"status") {
		if (upload.state == u"completing" || upload.state == u"validating") {
			upload.state = upload.validatingLeft > 0 ? "validating" : "ready";
			if (upload.validatingLeft > 0) --upload.validatingLeft;
		}
		return FakeReply::envelope(statusOf(id, upload));
	}
	if (action == u"parts") {
		QJsonArray tickets;
		for (const QJsonValue &number : body.value("parts").toArray())
			if (ticket) tickets.append(ticket(id, upload, number.toInt()));
		QJsonObject reply{{"version", 1}, {"id", id}, {"parts", tickets}};
		if (editParts) editParts(reply);
		return FakeReply::envelope(reply);
	}
	if (action == u"complete") {
		if (upload.uploaded.size() != upload.file.value("partMD5").toArray().size())
			return refused(400, "parts_missing");
		upload.state = "completing";
		upload.validatingLeft = validating;
		return FakeReply::envelope(statusOf(id, upload));
	}
	if (action == u"attach") {
		if (upload.state != u"ready") return refused(400, "not_ready");
		upload.attached = true;
		upload.text = body.value("text");
		return FakeReply::envelope(
		    QJsonObject{{"id", id}, {"conversationId", upload.conversationId}, {"received", true}});
	}
	if (action == u"abort") {
		upload.state = "aborted";
		return FakeReply::envelope(statusOf(id, upload));
	}
	return refused(400, "unknown_action");
}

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
