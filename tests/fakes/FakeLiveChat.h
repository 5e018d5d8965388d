// The live chat of the fake Tovik7 service: the agent's operations under
// "/app/api/v2/mobile/livechat/" on the CRM host, answered in the service's envelope from the
// members below, failures with "error" {"code"}. Each operation checks the account's current
// access token (401), its method (405) and its input (400 for a bad query, 422 for a bad body,
// 404 for a conversation or site that is gone); an unknown operation answers 400
// "unknown_operation". What the agent writes changes what is stored here, so the next poll shows
// it: read marks, status, assignee, hidden conversations, presence, preferences and replies (with
// their attachments, served under "/sms_chat_api/livechat/file/" on the same host without any
// token). The visitor's side (a message, typing, reading the agent's replies) and a teammate's
// private note are the calls below; a test changes the members between requests, or overrides a
// route on the server (the latest route wins).
#pragma once

#include "FakeTovik7Account.h"

#include "service/Tovik7Transport.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <functional>

namespace orvelle::test {

class FakeLiveChat {
public:
	static constexpr char Path[] = "/app/api/v2/mobile/livechat/";
	static constexpr char FilePath[] = "/sms_chat_api/livechat/file/";

	FakeLiveChat(FakeTovik7Server &server, FakeTovik7Account &account);

	// Every operation the agent may use.
	static QJsonArray allOperations();

	// "data" of "capabilities": version 2, category "livechat", these operations.
	QJsonArray operations = allOperations();
	// {"id", "name", "capabilities" {"text", "attachments", "typing", "readState"}, "settings"}.
	QJsonArray sites;
	// Per-site {"siteId", "push", "email"}; "preferences" replaces a site's entry.
	QJsonArray preferences;
	// Any order: "list" answers newest first ("updated_at", then "id"), "limit" at a time, the next
	// page after the cursor "before"/"beforeId" (the "updated_at" and "id" of the last one shown),
	// filtered by "siteId", "search" (name, e-mail, summary, site name and messages, any case),
	// "status" (missing counts as "open"), "assignedToMe" (the account's user id) and "unread".
	QJsonArray conversations;
	// Answer of "availability" for a known site without an entry of its own in siteAvailability.
	// An agent whose id is the account's user id is "online" while some device of the agent said
	// "available" last, else "away"; "online" is true while some agent is online.
	QJsonObject availability{{"online", true}, {"withinHours", true}, {"agents", QJsonArray{}}};
	QHash<QString, QJsonObject> siteAvailability;
	// Per conversation id, its messages, ascending by id. "messages" answers the newest
	// messagePage of those between "after" and "before" (both left out, either may be missing).
	QHash<QString, QJsonArray> messages;
	int messagePage = 30;
	// Conversations the agent deleted for themself: listed nowhere, 404 everywhere.
	QSet<QString> hidden;
	// Device id to the presence it said last.
	QHash<QString, QString> presence;
	// "send": the status to answer (200 takes the reply; anything else fails with it). A request
	// id that came before gets the same message again with the same content, 409
	// "request_conflict" with any other (another text or another file).
	int sendStatus = 200;
	// Request id of each reply taken, to the message it became.
	QHash<QString, QJsonObject> sent;
	// Conversation id to the time (ms since the epoch) of the agent's last typing notice.
	QHash<QString, qint64> agentTyping;
	// Conversation id to the time (ms since the epoch) a "messages" reply last showed the visitor
	// typing.
	QHash<QString, qint64> typingShown;
	// File name under "/sms_chat_api/livechat/file/" to its bytes.
	QHash<QString, QByteArray> files;
	// Called after each write the service took: operation, conversation id (empty for presence
	// and preferences) and the request's body.
	std::function<void(const QString &operation, const QString &conversation, const QJsonObject &body)> written;

	static QString path(const QString &operation) {
		return Path + operation;
	}

	// The visitor writes (the message, with the conversation's visitor context); attachments are
	// {"name", "mime", "bytes"} as base64 in "base64", served like the agent's.
	QJsonObject visitorWrites(const QString &conversation, const QString &text, const QJsonArray &attachments = {});
	// The visitor types for that long from now.
	void visitorTypes(const QString &conversation, int forMs);
	// The visitor has read the agent's replies.
	void visitorReads(const QString &conversation);
	// A teammate's private note.
	QJsonObject note(const QString &conversation, const QString &author, const QString &text);
	// The conversation's record ({} when unknown).
	QJsonObject conversation(const QString &id) const;
	// A file served under FilePath: its data_url.
	QString serve(const QByteArray &bytes, const QString &mime);
	// A transport for the live chat that asks this fake in-process, with the account's current
	// token, and hands each reply over a turn later as a connection would: for the tests and
	// benchmarks that read thousands of pages, where a connection for each would take minutes.
	// The replies go to context's thread, and none after it is gone.
	Tovik7Transport transport(QObject *context);
	// count unread conversations of new visitors of the site, newest first a second apart, each
	// with batch + 1 unread messages, the last one 1; their ids differ from any other batch's.
	// Written as the service's JSON, which is read far faster than as many objects are made.
	static QJsonArray crowd(int count, int batch, const QString &siteId);
	// Requests of that transport whose reply is still to come.
	int underWay() const {
		return mUnderWay;
	}

private:
	struct Operation {
		const char *name;
		const char *method;
		FakeReply (FakeLiveChat::*answer)(const FakeRequest &);
	};
	static const Operation Operations[];

	FakeReply answer(const FakeRequest &request);
	FakeReply capabilities(const FakeRequest &request);
	FakeReply siteList(const FakeRequest &request);
	FakeReply list(const FakeRequest &request);
	FakeReply siteAvailabilityOf(const FakeRequest &request);
	FakeReply presenceOf(const FakeRequest &request);
	FakeReply preference(const FakeRequest &request);
	FakeReply history(const FakeRequest &request);
	FakeReply read(const FakeRequest &request);
	FakeReply typing(const FakeRequest &request);
	FakeReply send(const FakeRequest &request);
	FakeReply status(const FakeRequest &request);
	FakeReply assign(const FakeRequest &request);
	FakeReply visibility(const FakeRequest &request);

	// Index in conversations of a conversation the agent sees (-1: unknown or hidden).
	qsizetype shown(const QString &id) const;
	// The conversations "list" shows, newest first: sorted again only when they or the hidden
	// ones changed, so that a scan of a hundred thousand reads its thousand pages at the speed
	// of the service.
	struct Listed {
		QJsonObject conversation;
		QDateTime at;
		QString id;
	};
	const QList<Listed> &listed();
	QJsonObject site(const QString &id) const;
	QJsonArray agentsOf(const QString &siteId) const;
	qint64 nextMessageId() const;
	// Appends the message and makes it the conversation's last one.
	QJsonObject append(qsizetype index, QJsonObject message, bool fromVisitor);
	// What the agent has not read of a conversation after a read mark up to messageId.
	void markRead(qsizetype index, qint64 messageId);
	void tell(const QString &operation, const QString &conversation, const QJsonObject &body) const;

	FakeTovik7Account &mAccount;
	// Request id to the body of each reply and each deletion taken.
	QHash<QString, QJsonObject> mReplies;
	QHash<QString, QJsonObject> mDeletions;
	QJsonArray mListedFrom;
	QSet<QString> mListedHidden;
	QList<Listed> mListed;
	int mUnderWay = 0;
};

} // namespace orvelle::test
