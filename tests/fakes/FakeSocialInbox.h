// The social inbox of one user on the fake service: every social-posting operation under
// "https://app.tovik7.example/app/ad-manager/api/social-posting/" with its method and the
// account's current access token (401 otherwise, so that the client refreshes and tries again),
// answered in the service's envelope from the members below, which the client's writes change as
// the service would: read marks, sends and their records, reactions, mute, hidden messages and
// conversations, uploads. Every thread has a "version" (FirstVersion unless its object gives one),
// which a reaction or reply must carry (400 "missing_version" without it, 409 "version_conflict"
// with another). An operation the service does not have answers 400 "unknown_operation" and a
// wrong method 405: 404 is kept for a conversation or message that is not there. Attachments are
// served on "https://media.tovik7.example/social-media/…" and uploads received on
// "https://social.s3.test-1.tovik7-storage.example/social-uploads/…", both without the account's
// token (a request that carries one is refused, as a pre-signed address does).
#pragma once

#include "FakeTovik7Account.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <functional>
#include <optional>

namespace orvelle::test {

class FakeSocialInbox {
public:
	static constexpr char Path[] = "/app/ad-manager/api/social-posting/";
	static constexpr char MediaHost[] = "media.tovik7.example";
	static constexpr char MediaPath[] = "/social-media/";
	static constexpr char UploadHost[] = "social.s3.test-1.tovik7-storage.example";
	static constexpr char UploadPath[] = "/social-uploads/";
	// The version of a thread whose object has none.
	static constexpr char FirstVersion[] = "1";

	FakeSocialInbox(FakeTovik7Server &server, FakeTovik7Account &account);

	static QString path(const QString &op) {
		return QString::fromLatin1(Path) + op;
	}
	// The time stamps of the service: UTC with milliseconds.
	static QString time(const QDateTime &when);

	struct File {
		QByteArray bytes;
		QString mime;
	};
	// An upload slot and what was put there.
	struct Asset {
		QString name;
		QString mime;
		qint64 size = 0;
		QString token;
		QByteArray bytes;
		// "pending", "uploaded", "ready".
		QString state;
	};

	QJsonArray accounts;
	// Thread objects ("id" a string; "accountId" names the account the "accountId" filter finds
	// it by; "version" FirstVersion when absent). Of a thread with messages the fake keeps
	// "activityAt", "readThrough" (the newest message the user sees), "unread" and "unreadCount"
	// in step with them.
	QJsonArray threads;
	// Per thread id, its messages in any order: "id" decimal text, "createdAt" a time(), and
	// "direction" "inbound" (the other party) or "outbound".
	QHash<QString, QJsonArray> messages;
	// Attachment bytes by "<thread id>/<message id>/<index>".
	QHash<QString, File> files;
	QSet<QString> hiddenConversations;
	QHash<QString, QSet<QString>> hiddenMessages;
	QHash<QString, bool> muted;
	// The id of the newest message the user read, per thread (none: nothing read).
	QHash<QString, qint64> readMarks;
	// op → the status of a failure instead of the answer.
	QHash<QString, int> status;
	// A new send's state ("sent", or one that stays open, as "queued"), and what "inbox-reconcile"
	// settles an open send to.
	QString sendState = "sent";
	QString reconcileState = "confirmed_sent";
	// The send records, oldest first.
	QList<QJsonObject> sends;
	QHash<QString, Asset> assets;
	// Told of every reply delivered to a thread (the demo's people answer it).
	std::function<void(const QString &threadId, const QJsonObject &message)> delivered;

	// The thread as "inbox" and "inbox-detail" answer it; empty when there is none.
	QJsonObject thread(const QString &id) const;
	// The thread's messages, oldest first.
	QJsonArray history(const QString &threadId) const;
	// A message of the other party arrives now: the thread's activity moves, it counts unread, and
	// a conversation the user deleted comes back (with its earlier history still cleared).
	QJsonObject receive(const QString &threadId, const QString &text, const QJsonArray &attachments = {});
	// Keeps a message in the thread under the next id (ids grow with time, as the service's do),
	// stamped now unless it has its "createdAt", with the thread's reaction capabilities.
	QJsonObject add(const QString &threadId, QJsonObject message);

private:
	using Answer = std::function<FakeReply(const FakeRequest &)>;
	void route(const char *method, const QString &op, Answer answer);

	FakeReply inbox(const FakeRequest &request) const;
	FakeReply page(const FakeRequest &request) const;
	FakeReply conversationVisibility(const QJsonObject &body);
	FakeReply messageVisibility(const QJsonObject &body);
	FakeReply read(const QJsonObject &body);
	FakeReply moderate(const QJsonObject &body);
	FakeReply send(const QJsonObject &body);
	FakeReply reconcile(const QJsonObject &body);
	FakeReply attachment(const FakeRequest &request);
	FakeReply prepare(const QJsonObject &body);
	FakeReply complete(const QJsonObject &body);
	FakeReply put(const FakeRequest &request);

	int threadIndex(const QString &id) const;
	int messageIndex(const QString &threadId, const QString &messageId) const;
	QJsonObject settle(int record, const QString &state);
	qint64 nextMessageId();
	// A send in a final state: delivered, or not.
	static bool settled(const QString &state);
	// The refusal of a reaction or reply whose "version" is not the thread's (missing or another);
	// thread as thread() gives it.
	static std::optional<FakeReply> versionRefused(const QJsonObject &thread, const QJsonObject &body);

	FakeTovik7Server &mServer;
	FakeTovik7Account &mAccount;
	// What a repeated request id gets again.
	QHash<QString, QJsonObject> mDeletions;
	QHash<QString, QJsonObject> mReactions;
	QHash<QString, QString> mLinks; // media token → file key
	qint64 mSerial = 0;
	int mSendSerial = 0;
};

} // namespace orvelle::test
