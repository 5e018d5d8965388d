#include "FakeAssistant.h"

namespace orvelle::test {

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
		          } else if (action != u"status") {
			          return FakeReply::failure(400, "unknown_action");
		          }
		          int total = 0;
		          for (const QJsonValue &count : unread)
			          total += count.toInt();
		          return FakeReply::envelope(QJsonObject{{"enabled", notificationsEnabled},
		                                                 {"revision", QString::number(revision)},
		                                                 {"unread", total},
		                                                 {"conversations", unread}});
	          }));
	server.on("POST", FakeTovik7Account::apiPath("assistant/transport"),
	          account.authorized([this](const FakeRequest &request) {
		          const QJsonObject body = request.json();
		          if (body.value("action") != QJsonValue("replyStatus"))
			          return FakeReply::failure(400, "unknown_action");
		          return FakeReply::envelope(
		              QJsonObject{{"version", 1}, {"conversationId", body.value("conversationId")}, {"phase", phase}});
	          }));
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

QList<QJsonObject> FakeAssistant::notificationBodies() const {
	QList<QJsonObject> bodies;
	for (const FakeRequest &request : mServer.requests("POST", FakeTovik7Account::apiPath("assistant/notifications")))
		bodies << request.json();
	return bodies;
}

} // namespace orvelle::test
