// The service's Assistant on the fake: the owner's identity, the Assistant's enablement, the
// unread replies behind "notifications" and the reply status of the "transport" path. Each member
// is read when a request arrives, so a test changes the answers between requests; the server
// records every request.
#pragma once

#include "FakeTovik7Account.h"
#include "FakeTovik7Server.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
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

	// The bodies of the notifications requests, in order.
	QList<QJsonObject> notificationBodies() const;

	// The conversations. Items of the list in its order ({"id", "title", "channel", "updatedAt"},
	// or anything a test wants listed), their messages oldest first, and the ids deleted.
	QList<QJsonObject> conversations;
	QHash<QString, QJsonArray> messages;
	QSet<QString> deleted;
	// POST "assistant/history": pages of the "list" and of a "read", and the "pending" of a read.
	int listPage = 50;
	int readPage = 50;
	bool replyPending = false;
	// "delete" answers {"deleted": deleteConfirms, "id"}; ids in refusedDeletes answer
	// {"deleted": false}, those in heldDeletes only once the test releases the server's replies.
	bool deleteConfirms = true;
	QSet<QString> refusedDeletes;
	QSet<QString> heldDeletes;
	// POST "assistant/chat". A status from 200 to 299 or from 500 on stores the message and its
	// reply (so a read confirms it), and then answers it or that failure; chatSilent stores it and
	// cuts the connection; any other status refuses it with chatError. A deleted conversation
	// answers 404 "conversation_deleted". A request id stored before gets its reply again and stores
	// nothing. replyConversation, when set, is the one the reply names.
	int chatStatus = 200;
	QString chatError;
	bool chatSilent = false;
	QString replyConversation;
	// The request ids of the messages stored.
	QSet<QString> accepted;
	// POST "assistant/notifications" "status" carries readThrough; "read_conversations" clears the
	// unread replies of its conversations.
	QString readThrough = QStringLiteral("100");
	// POST "assistant/reports": {"accepted": reportAccepted, "reportId": the request's, or
	// reportId when it is not undefined}.
	bool reportAccepted = true;
	QJsonValue reportId = QJsonValue::Undefined;
	// GET "assistant/actions/<id>": the action object (404 when absent); POST ".../decision" marks
	// it "APPLIED".
	QHash<QString, QJsonObject> actions;

	// The bodies of the POST requests to "assistant/<path>", in order.
	QList<QJsonObject> bodies(const QString &path) const;
	// An assistant reply to text, as the service stores it.
	static QJsonObject reply(const QString &id, const QString &text, const QString &requestId = {},
	                         const QString &conversationId = {});

private:
	void installConversations();

	FakeTovik7Server &mServer;
	FakeTovik7Account &mAccount;
};

} // namespace orvelle::test
