// The demo's team on the fake messaging server: a dozen teammates with names, avatars and a
// presence that changes now and then, group rooms, two direct rooms and two SMS parties with a
// week of history (a month in the announcements room) and a few unread messages, and one teammate
// who answers a new message a few seconds later, showing typing first. It keeps what the user
// does, as the service would, so that the lists, the unread counts and the histories stay true to
// what happened: messages sent and read, new SMS parties (a new number answers too), groups
// created, renamed and changed, direct rooms opened, reactions, hidden messages, conversations
// deleted for the user (their history cleared; a new message brings them back) and muted rooms.
//
// Histories come in pages of 100, newest first, from the offset asked. Changes are checked as the
// service checks them (who may join a group, what a name may hold, the message's reaction version)
// and refused with an error, never answered as done.
#pragma once

#include "FakeChatServer.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>

namespace orvelle::test {

class FakeDemoTeam : public QObject {
	Q_OBJECT
public:
	struct Timing {
		// Between a message to a room and the teammate's typing, then between typing and the answer.
		int typingAfterMs = 1500;
		int answerAfterMs = 3500;
		// Between two changes of someone's presence.
		int presenceEveryMs = 20000;
		// Between two typing notices while the teammate types, as a typing client repeats them:
		// the program shows a notice for a few seconds only.
		int typingEveryMs = 3000;
	};

	// ownId is the chat user id of the signed-in user (FakeChatServer::userId), a whole number as
	// the reactions name users by number; senderNumber is the user's SMS number (digits).
	FakeDemoTeam(FakeTovik7Server &server, FakeChatServer &chat, const QString &ownId, const QString &senderNumber,
	             Timing timing);
	FakeDemoTeam(FakeTovik7Server &server, FakeChatServer &chat, const QString &ownId, const QString &senderNumber)
	    : FakeDemoTeam(server, chat, ownId, senderNumber, Timing()) {
	}

	// Where a teammate's picture is served.
	static constexpr char AvatarPath[] = "/demo/avatars/";
	static constexpr char AvatarHost[] = "app.tovik7.example";
	// Messages in one page of a history.
	static constexpr int PageSize = 100;

	// While held, the teammate who answers in a room goes on typing, and answers once let go (at
	// once, or after the usual time when the typing had not begun yet): the one who waits for the
	// typing or for the answer decides when it comes, however slow the machine.
	void holdAnswers(bool held);

	int teamUnread() const;
	int smsUnread() const;
	int memberCount() const {
		return int(mMembers.size());
	}
	// The teammate who answers, and what they answer.
	QString responderName() const;
	// A teammate's id by name; empty when there is none.
	QString memberId(const QString &name) const;
	// The room of that name (the first), its id; 0 when there is none.
	qint64 roomId(const QString &name) const;
	// What the server holds of a room or a party: the room record, the messages.
	QJsonObject roomRecord(qint64 id) const;
	QJsonArray roomMessages(qint64 id) const;
	QJsonArray partyMessages(const QString &phone) const;

private:
	struct Member {
		QString id;
		QString name;
		QString email;
		QString title;
		QString role;
		bool avatar;
		bool online;
		QDateTime seen;
	};
	struct Room {
		qint64 id;
		// 0 a direct room of two, 1 a group.
		int type;
		QString name;
		QStringList users;
		QJsonArray messages;
		QString created;
	};
	struct Party {
		QString phone;
		QString name;
		bool answers;
		QJsonArray messages;
	};
	using Result = std::optional<QJsonObject>;
	// Presence states, and a message's receipt once delivered.
	static constexpr int Online = 2;
	static constexpr int Offline = 1;
	static constexpr int DeliveredStatus = 2;

	void makeTeam();
	void makeHistory();
	void addRoom(qint64 id, int type, const QString &name, const QStringList &users, int count, int unread,
	             int everyHours);
	static QString time(const QDateTime &when);
	static QString now();
	static QByteArray avatar(int index);
	static QJsonObject capabilities(bool sms);
	static Result failure(int code, const QString &message);
	static Result result(const QJsonValue &value);

	QJsonArray users() const;
	QJsonObject roomJson(const Room &room) const;
	QJsonArray rooms() const;
	QJsonArray parties() const;
	QJsonArray presence() const;
	Room *room(const QJsonValue &id);
	const Room *room(const QJsonValue &id) const;
	Party *party(const QJsonValue &phone);
	const Party *party(const QJsonValue &phone) const;
	const Member *member(const QString &id) const;
	static QString digits(const QString &text);
	// A party's number as the service keeps it: its digits, after the "+" that comes before the
	// first of them (a country code the number carries).
	static QString number(const QString &text);
	static int unread(const QJsonArray &messages, const std::function<bool(const QJsonObject &)> &inbound);
	Result markRead(const QJsonObject &request, bool sms);
	static QJsonArray markMessages(QJsonArray &messages, const QJsonArray &ids);
	// The page of a history that starts offset messages before its newest one.
	static Result page(const QJsonArray &messages, const QJsonValue &offset);

	// Messages (FakeDemoTeamMessages.cpp).
	Result sendToRoom(const QJsonObject &request);
	Result sendSms(const QJsonObject &request);
	void addToRoom(Room &room, const QJsonObject &message);
	void addToParty(Party &party, const QJsonObject &message);
	void answerInRoom(qint64 roomId);
	void answer(const QString &who, qint64 roomId);
	void sayTyping();
	void answerSms(const QString &phone);
	void clearHistory(const QString &channel, const QString &conversation);

	// Groups and direct rooms (FakeDemoTeamGroups.cpp).
	Result createGroup(const QJsonObject &request);
	Result groupDetails(const QJsonObject &request) const;
	Result renameGroup(const QJsonObject &request);
	Result changeMember(const QJsonObject &request, bool add);
	void groupChanged(const Room &room);

	// Reactions (FakeDemoTeamReactions.cpp).
	FakeReply reactions(const FakeRequest &request);
	// Where a message of the user's conversations is kept: its list, its place, its conversation.
	struct Located {
		QJsonArray *messages = nullptr;
		qsizetype index = -1;
		QString conversation;
	};
	Located locate(const QString &channel, const QString &id);
	FakeReply react(const FakeRequest &request, const QString &channel, const Located &found);
	static QJsonObject reactionRecord(const QString &channel, const QJsonObject &message);

	void changePresence();
	void pushPresence(const QJsonObject &record);

	FakeChatServer &mChat;
	const QString mOwnId;
	const QString mSenderNumber;
	const Timing mTiming;
	QList<Member> mMembers;
	QList<Room> mRooms;
	QList<Party> mParties;
	qint64 mNextRoom = 301;
	int mSerial = 0;
	int mPresenceTurn = 0;
	QTimer mPresenceTimer;
	// Who is typing an answer, and in which room; their notices repeat while they type.
	QList<QPair<QString, qint64>> mTypists;
	QTimer mTypingTimer;
	bool mAnswersHeld = false;
	// Per reaction request id: the request it came with and what it was answered.
	QHash<QString, QPair<QByteArray, FakeReply>> mReactionAnswers;
};

} // namespace orvelle::test
