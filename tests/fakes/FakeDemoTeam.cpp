#include "FakeDemoTeam.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace orvelle::test {

namespace {
constexpr int Online = 2;
constexpr int Offline = 1;
constexpr int Days = 7;
// Read by the user, as the service counts a team message's receipts.
constexpr int ReadStatus = 3;
constexpr int DeliveredStatus = 2;
constexpr int AvatarSize = 96;

const char *const TeamLines[] = {
    "Good morning! The coffee machine on the third floor works again.",
    "Reminder: all-hands on Thursday at 10.",
    "Who has the big meeting room after lunch?",
    "The new support line is live, calls go to the front desk first.",
    "Thanks for the quick turnaround on the proposal.",
    "I'll be out this afternoon, call my mobile if anything is urgent.",
    "Can someone send me the latest price list?",
    "Sent it to your inbox a minute ago.",
    "Great work on the demo yesterday, the customer loved it.",
    "Lunch order closes at 11:30.",
    "The printer on 2 is out of toner again.",
    "I moved the review to 3 pm, same link.",
    "Does anyone have the notes from Monday's call?",
    "They're in the shared folder under Meetings.",
    "New leads from the trade fair are in the CRM.",
    "Let's keep Friday's stand-up short.",
    "The website form now routes to this team.",
    "Welcome back! How was the holiday?",
    "I'll take the 4 o'clock call with the supplier.",
    "Heads-up: the quarterly figures are due next week.",
};

const char *const SmsLines[] = {
    "Hi, is my appointment still on for tomorrow?",
    "Yes, see you at 9:30.",
    "Could you send the quote by text?",
    "Sent, let us know if you have questions.",
    "Thanks! Running 10 minutes late.",
    "No problem, we'll hold your slot.",
};

const char *const Answers[] = {
    "Got it, thanks!",
    "Sounds good. I'll have a look this afternoon.",
    "Sure, let's talk it over on a call later.",
    "On it, I'll let you know when it's done.",
    "Good idea, I'll add it to the agenda.",
};

const char *const AvatarColours[] = {"#4053C8", "#2E8B57", "#C8553D", "#8E44AD", "#D4A017", "#1F7A8C",
                                     "#B03A5B", "#5D6D7E", "#3A7D44", "#E07A5F", "#264653", "#7B2CBF"};

bool teamInbound(const QString &ownId, const QJsonObject &message) {
	return message.value("from").toString() != ownId;
}

bool smsInbound(const QJsonObject &message) {
	return message.value("dir").toString() == "i";
}
} // namespace

FakeDemoTeam::FakeDemoTeam(FakeTovik7Server &server, FakeChatServer &chat, const QString &ownId,
                           const QString &senderNumber, Timing timing)
    : mChat(chat), mOwnId(ownId), mSenderNumber(senderNumber), mTiming(timing) {
	makeTeam();
	makeHistory();

	const auto result = [](const QJsonValue &value) {
		return std::optional<QJsonObject>(QJsonObject{{"result", value}});
	};
	chat.on("getAllUsers", [this, result](const QJsonObject &) { return result(users()); });
	chat.on("getAllRooms", [this, result](const QJsonObject &) { return result(rooms()); });
	chat.on("getUserSmsPartiesV2", [this, result](const QJsonObject &) { return result(parties()); });
	chat.on("getPresence", [this, result](const QJsonObject &) { return result(presence()); });
	chat.onResult("getSmsSenders", QJsonArray{QJsonObject{{"senderId", mSenderNumber}, {"name", "Main line"}}});
	chat.on("getChatMessagesV2", [this, result](const QJsonObject &request) {
		const Room *found = room(request.value("params").toArray().at(0));
		return result(QJsonObject{{"list", found ? found->messages : QJsonArray()}});
	});
	chat.on("getSmsMessagesV2", [this, result](const QJsonObject &request) {
		const Party *found = party(request.value("params").toArray().at(0));
		return result(QJsonObject{{"list", found ? found->messages : QJsonArray()}});
	});
	chat.on("markChatMessagesReadV2", [this, result](const QJsonObject &request) {
		const QJsonArray params = request.value("params").toArray();
		Room *found = room(params.at(0));
		if (!found) return result(QJsonObject{});
		return result(QJsonObject{{"channel", "team"},
		                          {"target", QString::number(found->id)},
		                          {"readIds", markRead(found->messages, params.at(1).toArray())}});
	});
	chat.on("markSmsMessagesReadV2", [this, result](const QJsonObject &request) {
		const QJsonArray params = request.value("params").toArray();
		Party *found = party(params.at(0));
		if (!found) return result(QJsonObject{});
		return result(QJsonObject{{"channel", "sms"},
		                          {"target", found->phone},
		                          {"readIds", markRead(found->messages, params.at(1).toArray())}});
	});
	chat.on("sendChatMessageVerified", [this](const QJsonObject &request) { return sendToRoom(request); });
	chat.on("sendSmsMessage", [this](const QJsonObject &request) { return sendSms(request); });

	server.on("GET", QString(AvatarPath) + '*', [](const FakeRequest &request) {
		bool ok = false;
		const int index = request.path.section('/', -1).section('.', 0, 0).toInt(&ok);
		if (!ok || index < 1) return FakeReply::failure(404, "not_found");
		return FakeReply::raw(200, avatar(index), "image/png");
	});

	mPresenceTimer.setInterval(mTiming.presenceEveryMs);
	connect(&mPresenceTimer, &QTimer::timeout, this, &FakeDemoTeam::changePresence);
	mPresenceTimer.start();
}

void FakeDemoTeam::makeTeam() {
	struct Entry {
		const char *name;
		const char *title;
		bool avatar;
		bool online;
	};
	// The first one answers messages, and is always there.
	static const Entry Team[] = {
	    {"Maya Chen", "Office manager", true, true}, {"Omar Haddad", "Sales lead", true, true},
	    {"Lena Vogel", "Support", true, false},      {"Tomás Rivera", "Account manager", false, true},
	    {"Priya Nair", "Product owner", true, true}, {"Jonas Berg", "Engineer", true, false},
	    {"Aiko Tanaka", "Designer", false, true},    {"Samuel Okafor", "Sales", true, true},
	    {"Clara Dubois", "Marketing", true, false},  {"Mateo Rossi", "Finance", false, true},
	    {"Nora Lindqvist", "Support", true, false},  {"Felix Wagner", "Engineer", true, true},
	};
	const QDateTime now = QDateTime::currentDateTimeUtc();
	int index = 0;
	for (const Entry &entry : Team) {
		++index;
		const QString name = QString::fromUtf8(entry.name);
		const QString email = name.section(' ', 0, 0).toLower().replace(QString::fromUtf8("á"), "a") + "@acme.example";
		mMembers << Member{QString::number(index),
		                   name,
		                   email,
		                   entry.title,
		                   entry.avatar,
		                   entry.online,
		                   now.addSecs(entry.online ? 0 : -3600 * index)};
	}
}

void FakeDemoTeam::makeHistory() {
	const QDateTime now = QDateTime::currentDateTimeUtc();
	const auto ids = [this](std::initializer_list<int> indexes) {
		QStringList list{mOwnId};
		for (int index : indexes)
			list << mMembers.at(index - 1).id;
		return list;
	};
	// Name, members, and how many of the latest messages the user has not read.
	struct Plan {
		qint64 id;
		const char *name;
		QStringList users;
		int unread;
	};
	const QList<Plan> plans{{101, "General", ids({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), 3},
	                        {102, "Sales team", ids({1, 2, 4, 8, 10}), 0},
	                        {103, "Product launch", ids({1, 5, 6, 7, 9, 12}), 2}};
	const int perRoom = Days * 4;
	int line = 0;
	for (const Plan &plan : plans) {
		Room room{plan.id, plan.name, plan.users, {}};
		for (int i = 0; i < perRoom; ++i) {
			// Four a day over the last week, the latest an hour ago.
			const QDateTime when = now.addSecs(-3600 - qint64(perRoom - 1 - i) * 6 * 3600 - plan.id * 60);
			const QString from = plan.users.at((i * 3 + int(plan.id)) % plan.users.size());
			const bool unread = from != mOwnId && i >= perRoom - plan.unread;
			room.messages << QJsonObject{{"id", QString("m%1-%2").arg(plan.id).arg(i + 1)},
			                             {"room", plan.id},
			                             {"from", from},
			                             {"msg", QString::fromUtf8(TeamLines[line++ % std::size(TeamLines)])},
			                             {"files", QJsonArray()},
			                             {"time", time(when)},
			                             {"status", ReadStatus},
			                             {"unread", unread}};
		}
		// The unread ones are from others.
		for (int i = perRoom - plan.unread; i < perRoom; ++i) {
			QJsonObject message = room.messages.at(i).toObject();
			if (message.value("from").toString() == mOwnId) message.insert("from", mMembers.first().id);
			message.insert("unread", true);
			room.messages.replace(i, message);
		}
		mRooms << room;
	}

	struct PartyPlan {
		const char *phone;
		const char *name;
		bool answers;
		int unread;
	};
	const QList<PartyPlan> partyPlans{{"15550123456", "Riverside Dental", false, 0},
	                                  {"15550198765", "Jordan Miles", true, 2}};
	int serial = 0;
	for (const PartyPlan &plan : partyPlans) {
		Party party{plan.phone, plan.name, plan.answers, {}};
		const int count = Days * 2;
		for (int i = 0; i < count; ++i) {
			const QDateTime when = now.addSecs(-5400 - qint64(count - 1 - i) * 12 * 3600 - serial * 120);
			const bool inbound = i % 2 == 0 || i >= count - plan.unread;
			party.messages << QJsonObject{{"id", QString("s%1").arg(++serial)},
			                              {"phone", party.phone},
			                              {"did", mSenderNumber},
			                              {"dir", inbound ? "i" : "o"},
			                              {"msg", QString::fromUtf8(SmsLines[i % std::size(SmsLines)])},
			                              {"time", time(when)},
			                              {"status", DeliveredStatus},
			                              {"unread", inbound && i >= count - plan.unread}};
		}
		mParties << party;
	}
}

QString FakeDemoTeam::time(const QDateTime &when) {
	return when.toUTC().toString(Qt::ISODateWithMs);
}

// A round picture of a head and shoulders on the teammate's colour.
QByteArray FakeDemoTeam::avatar(int index) {
	QImage image(AvatarSize, AvatarSize, QImage::Format_ARGB32_Premultiplied);
	image.fill(Qt::transparent);
	{
		QPainter painter(&image);
		painter.setRenderHint(QPainter::Antialiasing);
		QPainterPath disc;
		disc.addEllipse(0, 0, AvatarSize, AvatarSize);
		painter.setClipPath(disc);
		painter.fillRect(image.rect(), QColor(AvatarColours[(index - 1) % std::size(AvatarColours)]));
		painter.setPen(Qt::NoPen);
		painter.setBrush(QColor(255, 255, 255, 215));
		painter.drawEllipse(QRectF(AvatarSize * 0.32, AvatarSize * 0.18, AvatarSize * 0.36, AvatarSize * 0.36));
		painter.drawEllipse(QRectF(AvatarSize * 0.14, AvatarSize * 0.60, AvatarSize * 0.72, AvatarSize * 0.60));
	}
	QByteArray png;
	QBuffer buffer(&png);
	buffer.open(QIODevice::WriteOnly);
	image.save(&buffer, "PNG");
	return png;
}

QJsonArray FakeDemoTeam::users() const {
	QJsonArray list{QJsonObject{{"id", mOwnId}, {"name", "Demo User"}, {"canJoinGroups", true}}};
	for (const Member &member : mMembers) {
		QJsonObject user{{"id", member.id},
		                 {"name", member.name},
		                 {"email", member.email},
		                 {"title", member.title},
		                 {"canJoinGroups", true}};
		if (member.avatar) user.insert("avatar", QString("https://%1%2%3.png").arg(AvatarHost, AvatarPath, member.id));
		list << user;
	}
	return list;
}

int FakeDemoTeam::unread(const QJsonArray &messages, const std::function<bool(const QJsonObject &)> &inbound) {
	int count = 0;
	for (const QJsonValue &value : messages)
		if (value.toObject().value("unread").toBool() && inbound(value.toObject())) ++count;
	return count;
}

QJsonArray FakeDemoTeam::rooms() const {
	QJsonArray list;
	for (const Room &room : mRooms) {
		const QJsonObject latest = room.messages.last().toObject();
		list << QJsonObject{{"id", room.id},
		                    {"name", room.name},
		                    {"roomType", 1},
		                    {"users", QJsonArray::fromStringList(room.users)},
		                    {"latest", latest.value("time")},
		                    {"lastMsg", latest.value("msg")},
		                    {"unreadCount", unread(room.messages, [this](const QJsonObject &message) {
			                     return teamInbound(mOwnId, message);
		                     })}};
	}
	return list;
}

QJsonArray FakeDemoTeam::parties() const {
	QJsonArray list;
	for (const Party &party : mParties) {
		const QJsonObject latest = party.messages.last().toObject();
		list << QJsonObject{{"phone", party.phone},
		                    {"name", party.name},
		                    {"latest", latest.value("time")},
		                    {"lastMsg", latest.value("msg")},
		                    {"unreadCount", unread(party.messages, smsInbound)}};
	}
	return list;
}

QJsonArray FakeDemoTeam::presence() const {
	const QString now = time(QDateTime::currentDateTimeUtc());
	QJsonArray list;
	for (const Member &member : mMembers)
		list << QJsonObject{{"user", member.id},
		                    {"stat", member.online ? Online : Offline},
		                    {"seen", member.online ? now : time(member.seen)}};
	return list;
}

int FakeDemoTeam::teamUnread() const {
	int count = 0;
	for (const Room &room : mRooms)
		count += unread(room.messages, [this](const QJsonObject &message) { return teamInbound(mOwnId, message); });
	return count;
}

int FakeDemoTeam::smsUnread() const {
	int count = 0;
	for (const Party &party : mParties)
		count += unread(party.messages, smsInbound);
	return count;
}

QString FakeDemoTeam::responderName() const {
	return mMembers.first().name;
}

FakeDemoTeam::Room *FakeDemoTeam::room(const QJsonValue &id) {
	const qint64 wanted = id.isString() ? id.toString().toLongLong() : id.toInteger();
	for (Room &room : mRooms)
		if (room.id == wanted) return &room;
	return nullptr;
}

FakeDemoTeam::Party *FakeDemoTeam::party(const QJsonValue &phone) {
	QString digits;
	for (const QChar c : phone.toString())
		if (c.isDigit()) digits += c;
	for (Party &party : mParties)
		if (party.phone == digits) return &party;
	return nullptr;
}

// Marks the asked messages that the conversation has as read; answers their ids.
QJsonArray FakeDemoTeam::markRead(QJsonArray &messages, const QJsonArray &ids) {
	QJsonArray marked;
	for (qsizetype i = 0; i < messages.size(); ++i) {
		QJsonObject message = messages.at(i).toObject();
		if (!ids.contains(message.value("id"))) continue;
		message.insert("unread", false);
		messages.replace(i, message);
		marked << message.value("id");
	}
	return marked;
}

std::optional<QJsonObject> FakeDemoTeam::sendToRoom(const QJsonObject &request) {
	const QJsonArray params = request.value("params").toArray();
	Room *found = room(params.at(0));
	if (!found) return QJsonObject{{"error", QJsonObject{{"code", -32602}, {"message", "no such room"}}}};
	const QJsonObject message{{"id", params.at(3)},
	                          {"room", found->id},
	                          {"from", mOwnId},
	                          {"msg", params.at(1)},
	                          {"files", params.at(2).isArray() ? params.at(2) : QJsonArray()},
	                          {"time", time(QDateTime::currentDateTimeUtc())},
	                          {"status", DeliveredStatus},
	                          {"unread", false}};
	found->messages << message;
	answerInRoom(found->id);
	return QJsonObject{{"result", QJsonObject{{"message", message}}}};
}

void FakeDemoTeam::answerInRoom(qint64 roomId) {
	const QString responder = mMembers.first().id;
	const QString room = QString::number(roomId);
	QTimer::singleShot(mTiming.typingAfterMs, this, [this, responder, room] {
		pushPresence(QJsonObject{
		    {"user", responder}, {"stat", Online}, {"seen", time(QDateTime::currentDateTimeUtc())}, {"typing", room}});
	});
	QTimer::singleShot(mTiming.typingAfterMs + mTiming.answerAfterMs, this, [this, responder, roomId] {
		Room *found = this->room(roomId);
		if (!found) return;
		const QString now = time(QDateTime::currentDateTimeUtc());
		const QJsonObject message{{"id", QString("a%1").arg(++mSerial)},
		                          {"room", roomId},
		                          {"from", responder},
		                          {"msg", QString::fromUtf8(Answers[(mSerial - 1) % std::size(Answers)])},
		                          {"files", QJsonArray()},
		                          {"time", now},
		                          {"status", DeliveredStatus},
		                          {"unread", true}};
		found->messages << message;
		pushPresence(QJsonObject{{"user", responder}, {"stat", Online}, {"seen", now}, {"typing", "0"}});
		mChat.push("newChatMessage", {message});
	});
}

std::optional<QJsonObject> FakeDemoTeam::sendSms(const QJsonObject &request) {
	const QJsonArray params = request.value("params").toArray();
	Party *found = party(params.at(0));
	if (!found) return QJsonObject{{"error", QJsonObject{{"code", -32602}, {"message", "no such party"}}}};
	const QJsonObject message{{"id", params.at(4)},        {"phone", found->phone},
	                          {"did", params.at(1)},       {"dir", "o"},
	                          {"msg", params.at(2)},       {"time", time(QDateTime::currentDateTimeUtc())},
	                          {"status", DeliveredStatus}, {"unread", false}};
	found->messages << message;
	// Delivered before the send is answered, as a fast carrier reports it.
	mChat.push("updateSmsMessage", {message});
	if (found->answers) answerSms(found->phone);
	return QJsonObject{{"result", true}};
}

void FakeDemoTeam::answerSms(const QString &phone) {
	QTimer::singleShot(mTiming.typingAfterMs + mTiming.answerAfterMs, this, [this, phone] {
		Party *found = party(phone);
		if (!found) return;
		const QJsonObject message{{"id", QString("a%1").arg(++mSerial)},
		                          {"phone", found->phone},
		                          {"did", mSenderNumber},
		                          {"dir", "i"},
		                          {"msg", QString::fromUtf8(Answers[(mSerial - 1) % std::size(Answers)])},
		                          {"time", time(QDateTime::currentDateTimeUtc())},
		                          {"status", DeliveredStatus},
		                          {"unread", true}};
		found->messages << message;
		mChat.push("newSmsMessage", {message});
	});
}

// One teammate at a time comes or goes; the one who answers stays.
void FakeDemoTeam::changePresence() {
	Member &member = mMembers[1 + mPresenceTurn++ % (mMembers.size() - 1)];
	member.online = !member.online;
	member.seen = QDateTime::currentDateTimeUtc();
	pushPresence(
	    QJsonObject{{"user", member.id}, {"stat", member.online ? Online : Offline}, {"seen", time(member.seen)}});
}

// The records go as the notification's one parameter, a list.
void FakeDemoTeam::pushPresence(const QJsonObject &record) {
	mChat.push("updatePresence", QJsonArray{QJsonValue(QJsonArray{record})});
}

} // namespace orvelle::test
