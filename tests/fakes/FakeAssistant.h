// The service's Assistant on the fake: the owner's identity, the Assistant's enablement, the
// unread replies behind "notifications", the "transport" path: the reply status, the attachment
// uploads ("capabilities", "start", "status", "parts", "complete", "attach", "abort") and
// downloads ("download": a signed link of the object store), and the live voice's one-use
// tickets. Each member is read when a request arrives, so a test changes the answers between
// requests; the server records every request. Each path answers its own method only (405
// "method_not_allowed" to another), refuses a body it cannot take with 400 "invalid_request" and
// a request without the account's current access token with 401, every failure in the
// Assistant's own shape {"success": false, "error": "<code>"}.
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

// What the service keeps of a report.
struct FakeReport {
	QString conversationId;
	QString messageId;
	QString reason;
	QString details;
	QString text;
	QString reportId;
};

class FakeAssistant {
public:
	FakeAssistant(FakeTovik7Server &server, FakeTovik7Account &account);

	// GET "assistant/identity": this status, and a reply for userId (the account's user while null).
	int identityStatus = 200;
	QJsonValue userId;
	// GET "assistant/supervisor".
	bool enabled = true;
	// POST "assistant/notifications": the state every action answers with. "settings" (with the
	// current revision, else 409 "revision_conflict") sets notificationsEnabled; every action that
	// changes something raises the revision.
	bool notificationsEnabled = true;
	qint64 revision = 1;
	// The assistant replies not yet read, by conversation. "read" takes out the ids its
	// "messageIds" name, "read_conversations" empties its conversations; the replies "chat" and
	// "attach" store join it while repliesUnread.
	QHash<QString, QStringList> unread;
	bool repliesUnread = true;
	// POST "assistant/transport" with the action "replyStatus".
	QString phase = QStringLiteral("idle");
	// POST "assistant/voice/ticket": this status, and voiceTicket with a new one-use "ticket" each
	// time (issueVoiceTicket). The voice stream takes each issued ticket once (takeVoiceTicket).
	static constexpr char VoiceTicket[] = "Vt0123456789abcdefghijklmnopqrstuvwxyzAB_-x";
	static QJsonObject validVoiceTicket();
	int voiceTicketStatus = 200;
	QJsonObject voiceTicket = validVoiceTicket();
	// A ticket as the route hands it out (for a test that starts a voice session itself), for the
	// conversation named.
	QJsonObject issueVoiceTicket(const QString &conversationId = {});
	// True once for a ticket issued and not yet used; the conversation its request named.
	bool takeVoiceTicket(const QString &ticket, QString *conversationId = nullptr);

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
	// The uploads by id; a test may script one's parts before the client starts it
	// (FakeAssistantStore::holdPart), and "start" then takes the file it is started with.
	QHash<QString, FakeUpload> uploads;
	// The upload ticket of a part, made by the object store.
	std::function<QJsonObject(const QString &id, const FakeUpload &upload, int number)> ticket;
	// The object the store assembled of an upload's parts, which the verification after
	// "complete" compares with the size and sha256 that "start" described ("ready" or "rejected").
	std::function<QByteArray(const QString &id)> assembled;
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
	// A "before" cursor must be one a page handed out for the same filter or conversation (else
	// 400 "invalid_cursor").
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
	// nothing. replyConversation, when set, is the one the reply names. The reply is "Reply to:
	// <text>", or what answer makes of the conversation, the user's message and the request id
	// (an assistant message: its id, parts and metadata; the request id and conversation are set).
	int chatStatus = 200;
	QString chatError;
	bool chatSilent = false;
	QString replyConversation;
	std::function<QJsonObject(const QString &conversationId, const QJsonObject &message)> answer;
	// An attachment was attached (the user's message holding it is stored): the service may answer
	// it. The reply returned, when not empty, is stored after it.
	std::function<QJsonObject(const QString &conversationId, const QJsonObject &message)> attached;
	// The request ids of the messages stored.
	QSet<QString> accepted;
	// A message the service leaves for the owner's own agent (the agent runner): when
	// waitsForAgent says so, "chat" answers with an acknowledgement, the conversation waits (its
	// reads say "pending", its reply status "thinking") and agentWanted is called, where the
	// service announces it on the messaging channel ("assistantWanted"). answerWaiting stores the
	// agent's answer, as the service's tool does when the agent calls it, and ends the wait.
	std::function<bool(const QString &conversationId, const QJsonObject &message)> waitsForAgent;
	std::function<void(const QString &conversationId)> agentWanted;
	QSet<QString> waiting;
	// The acknowledgement "chat" answers a message that waits for the agent with.
	static constexpr char AgentWorking[] =
	    "Your Assistant on your computer is working on this. Its answer will appear here.";
	void answerWaiting(const QString &conversationId, const QString &text);
	// POST "assistant/notifications" "status" carries readThrough; "read_conversations" clears the
	// unread replies of its conversations.
	QString readThrough = QStringLiteral("100");
	// POST "assistant/reports": a report of a reply of the conversation with one of the five
	// reasons is kept in reports (once per "reportId") and answered {"accepted": reportAccepted,
	// "reportId": the request's, or reportId when it is not undefined}.
	bool reportAccepted = true;
	QJsonValue reportId = QJsonValue::Undefined;
	QList<FakeReport> reports;
	// GET "assistant/actions/<id>": the action object (404 when absent). POST ".../decision" with
	// {"decision": "approve", "approvalDigest"} applies an action waiting for approval (state
	// "PENDING_APPROVAL", not "summaryOnly") whose digest is that one: its state becomes
	// "APPLIED" and applied is called; another digest is refused 409 "digest_mismatch", an action
	// no longer waiting 409 "not_pending".
	QHash<QString, QJsonObject> actions;
	std::function<void(const QString &id)> applied;

	// The bodies of the POST requests to "assistant/<path>", in order.
	QList<QJsonObject> bodies(const QString &path) const;
	// An assistant reply to text, as the service stores it.
	static QJsonObject reply(const QString &id, const QString &text, const QString &requestId = {},
	                         const QString &conversationId = {});
	// Stores a message in the conversation (listed first, on that channel when new, its title
	// from the text) as
	// the service does for a message of its own (a voice turn, a late answer); an assistant
	// message joins the unread replies while repliesUnread.
	void store(const QString &conversationId, const QJsonObject &message,
	           const QString &channel = QStringLiteral("text"));

	FakeTovik7Account &account() const {
		return mAccount;
	}

	// The service's small helpers: the UUID test of its ids, the first text part of a message, the
	// time stamp it writes, and its refusal with its code as the "error" text.
	static bool isUuid(const QJsonValue &value);
	static QString textOf(const QJsonObject &message);
	static QString now();
	static FakeReply refused(int status, const QString &code);

private:
	// Answers method on the API path under "assistant/" with handler, and any other method 405.
	void route(const QByteArray &method, const QString &path, std::function<FakeReply(const FakeRequest &)> handler);
	// The handler, for a request with the account's current access token; 401 otherwise.
	FakeTovik7Server::Handler guarded(std::function<FakeReply(const FakeRequest &)> handler) const;
	// After "complete": "ready" when the assembled object has the size and sha256 "start" described.
	QString verdict(const QString &id, const FakeUpload &upload) const;
	void installConversations();
	FakeReply notifications(const QJsonObject &body);
	FakeReply transport(const QJsonObject &body);
	FakeReply attach(const QString &id, FakeUpload &upload, const QJsonObject &body);
	FakeReply decide(const QString &id, const QJsonObject &body);
	FakeReply chat(const QJsonObject &body);
	FakeReply history(const QJsonObject &body);
	FakeReply report(const QJsonObject &body);

	FakeTovik7Server &mServer;
	FakeTovik7Account &mAccount;
	QHash<QString, QString> mVoiceTickets; // issued, not yet used → the conversation asked for
	QSet<QString> mCursors;                // handed out: "list", query, channel, cursor / "read", conversation, cursor
};

} // namespace orvelle::test
