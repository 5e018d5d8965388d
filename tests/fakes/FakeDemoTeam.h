// The demo's team on the fake messaging server: a dozen teammates with names, avatars and a
// presence that changes now and then, three team rooms and two SMS parties with a week of history
// and a few unread messages, and one teammate who answers a new message a few seconds later,
// showing typing first. It keeps what the user sends and reads, so that the lists, the unread
// counts and the histories stay true to what happened.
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
	};

	// ownId is the chat user id of the signed-in user (FakeChatServer::userId); senderNumber is the
	// user's SMS number (digits).
	FakeDemoTeam(FakeTovik7Server &server, FakeChatServer &chat, const QString &ownId, const QString &senderNumber,
	             Timing timing);
	FakeDemoTeam(FakeTovik7Server &server, FakeChatServer &chat, const QString &ownId, const QString &senderNumber)
	    : FakeDemoTeam(server, chat, ownId, senderNumber, Timing()) {
	}

	// Where a teammate's picture is served.
	static constexpr char AvatarPath[] = "/demo/avatars/";
	static constexpr char AvatarHost[] = "app.tovik7.example";

	int teamUnread() const;
	int smsUnread() const;
	int memberCount() const {
		return int(mMembers.size());
	}
	// The teammate who answers, and what they answer.
	QString responderName() const;

private:
	struct Member {
		QString id;
		QString name;
		QString email;
		QString title;
		bool avatar;
		bool online;
		QDateTime seen;
	};
	struct Room {
		qint64 id;
		QString name;
		QStringList users;
		QJsonArray messages;
	};
	struct Party {
		QString phone;
		QString name;
		bool answers;
		QJsonArray messages;
	};

	void makeTeam();
	void makeHistory();
	static QString time(const QDateTime &when);
	static QByteArray avatar(int index);

	QJsonArray users() const;
	QJsonArray rooms() const;
	QJsonArray parties() const;
	QJsonArray presence() const;
	Room *room(const QJsonValue &id);
	Party *party(const QJsonValue &phone);
	static int unread(const QJsonArray &messages, const std::function<bool(const QJsonObject &)> &inbound);
	static QJsonArray markRead(QJsonArray &messages, const QJsonArray &ids);

	std::optional<QJsonObject> sendToRoom(const QJsonObject &request);
	std::optional<QJsonObject> sendSms(const QJsonObject &request);
	void answerInRoom(qint64 roomId);
	void answerSms(const QString &phone);
	void changePresence();
	void pushPresence(const QJsonObject &record);

	FakeChatServer &mChat;
	const QString mOwnId;
	const QString mSenderNumber;
	const Timing mTiming;
	QList<Member> mMembers;
	QList<Room> mRooms;
	QList<Party> mParties;
	int mSerial = 0;
	int mPresenceTurn = 0;
	QTimer mPresenceTimer;
};

} // namespace orvelle::test
