// The service's Assistant on the fake: the owner's identity, the Assistant's enablement, the
// unread replies behind "notifications", the "transport" path: the reply status, the attachment
// uploads ("capabilities", "start", "status", "parts", "complete", "attach", "abort") and
// downloads ("download": a signed link of the object store), and the live voice's ticket. Each
// member is read when a request arrives, so a test changes the answers between requests; the
// server records every request.
#pragma once

#include "FakeTovik7Account.h"
#include "FakeTovik7Server.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QSet>
#include <QString>
#include <functional>

namespace orvelle::test {

// One upload of the transport, by its id.
struct FakeUpload {
	QString conversationId;
	QJsonObject file; // "name", "mime", "size", "sha256", "partMD5"
	QString state = QStringLiteral("uploading");
	QMap<int, qint64> uploaded; // part number → bytes the store holds
	int validatingLeft = 0;     // "status" answers still "validating" after "complete"
	bool attached = false;
	QJsonValue text; // the caption "attach" carried (undefined: none)
};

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

	// "capabilities" answers this object.
	QJsonObject capabilities = defaultCapabilities();
	static QJsonObject defaultCapabilities();
	// The next this many transport requests are answered 409 "busy".
	int busy = 0;
	// Every action on these conversations but "abort" is answered 404 "conversation_deleted".
	QSet<QString> deletedConversations;
	// An action answered with this status (and its name as the error code) instead.
	QHash<QString, int> refusals;
	// After "complete", "status" answers "validating" this many times before "ready".
	int validating = 0;
	// The uploads by id; a test may script one's "uploaded" parts before the client starts it.
	QHash<QString, FakeUpload> uploads;
	// The upload ticket of a part, made by the object store.
	std::function<QJsonObject(const QString &id, const FakeUpload &upload, int number)> ticket;
	// Changes the "parts" reply before it goes out (two tickets, another part…).
	std::function<void(QJsonObject &reply)> editParts;
	// The signed link of a stored attachment ("id", "url", "expiresAt"), made by the object
	// store; an empty object for an attachment it does not hold (404 "not_found").
	std::function<QJsonObject(const QString &id)> downloadLink;
	// Changes the "download" reply before it goes out (another host, a stale link…).
	std::function<void(QJsonObject &reply)> editDownload;

	// The bodies of the notifications requests, in order.
	QList<QJsonObject> notificationBodies() const;
	// The bodies of the transport requests with the action (all when empty), in order.
	QList<QJsonObject> transportBodies(const QString &action = {}) const;
	// A status reply of the upload.
	static QJsonObject statusOf(const QString &id, const FakeUpload &upload);

	// The conversations. Items of the list in its order ({"id", "title", "channel", "updatedAt"},
	// or anything a test wants listed) and their messages oldest first; the chat and the history
	// answer 404 "conversation_deleted" for the deletedConversations too.
	QList<QJsonObject> conversations;
	QHash<QString, QJsonArray> messages;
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
	FakeReply transport(const QJsonObject &body);

	FakeTovik7Server &mServer;
	FakeTovik7Account &mAccount;
};

} // namespace orvelle::test
