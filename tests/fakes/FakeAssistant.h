// The service's Assistant on the fake: the owner's identity, the Assistant's enablement, the
// unread replies behind "notifications", the reply status of the "transport" path and the live
// voice's ticket. Each member
// is read when a request arrives, so a test changes the answers between requests; the server
// records every request.
#pragma once

#include "FakeTovik7Account.h"
#include "FakeTovik7Server.h"

#include <QJsonObject>
#include <QString>

namespace orvelle::test {

class FakeAssistant {
public:
	FakeAssistant(FakeTovik7Server &server, FakeTovik7Account &account);

	// GET "assistant/identity": this status, and a reply for userId (the account's user while null).
	int identityStatus = 200;
	QJsonValue userId;
	// GET "assistant/supervisor".
	bool enabled = true;
	// POST "assistant/notifications": the state every action answers with. "settings" sets
	// notificationsEnabled; every action that changes something raises the revision.
	bool notificationsEnabled = true;
	qint64 revision = 1;
	QJsonObject unread; // conversation id → unread replies
	// POST "assistant/transport" with the action "replyStatus".
	QString phase = QStringLiteral("idle");
	// POST "assistant/voice/ticket": this status and ticket (a valid one; tests break a rule).
	static constexpr char VoiceTicket[] = "Vt0123456789abcdefghijklmnopqrstuvwxyzAB_-x";
	static QJsonObject validVoiceTicket();
	int voiceTicketStatus = 200;
	QJsonObject voiceTicket = validVoiceTicket();

	// The bodies of the notifications requests, in order.
	QList<QJsonObject> notificationBodies() const;

private:
	FakeTovik7Server &mServer;
	FakeTovik7Account &mAccount;
};

} // namespace orvelle::test
