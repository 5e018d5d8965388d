/*
 * Builds the team, the rooms and the SMS parties in memory, then registers a handler for each chat
 * request and answers from those lists at the moment of asking. The handlers read the positional
 * "params" array, find the conversation with room() or party(), and return an object holding
 * either "result" or "error". Changes go into the same lists, so the next room list, unread count
 * or page shows them. Two timers add notices that nobody asked for: presence changes and typing.
 * Histories are kept oldest first, and the paging, the latest message and the unread marks of the
 * made history depend on that order.
 */
#include "FakeDemoTeam.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace orvelle::test {

namespace {
// Length of the made history in days. The message counts scale with it: four a day give 28 in a
// group room, two a day 14 with an SMS party.
constexpr int Days = 7;
// Read by the user, as the service counts a team message's receipts.
constexpr int ReadStatus = 3;
// Side of the picture in pixels. The head and shoulders are drawn as fractions of it, so they
// follow a change.
constexpr int AvatarSize = 96;

// Picked by message number plus room id, so that rooms begin at different lines: with 20 lines,
// room 101 starts at index 1 and room 102 at index 2.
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

const char *const AnnouncementLines[] = {
    "Timesheets are due Friday at noon.",
    "The office closes at 3 pm on Friday for the team outing.",
    "New hire: please welcome our new support colleague on Monday.",
    "Reminder: the fire drill is Wednesday at 11.",
    "Parking on level -1 is closed for cleaning tomorrow.",
    "The quarterly survey is open until the end of the month.",
    "IT will update the laptops tonight, leave them plugged in.",
    "Coffee and pastries in the kitchen to celebrate the new contract!",
};

// Between two people.
const char *const DirectLines[] = {
    "Do you have a minute to go over the Henderson quote?",
    "Sure, give me ten minutes.",
    "Could you cover the front desk at 2?",
    "No problem, I'll be there.",
    "The visitor badges are on your desk.",
    "Perfect, thank you!",
    "Thanks for your help today.",
};

// The lines alternate between the party (even places) and the team (odd places), matching the
// direction makeHistory gives by i % 2. Keep their number even, or the two sides swap roles when
// the list wraps around.
const char *const SmsLines[] = {
    "Hi, is my appointment still on for tomorrow?",
    "Yes, see you at 9:30.",
    "Could you send the quote by text?",
    "Sent, let us know if you have questions.",
    "Thanks! Running 10 minutes late.",
    "No problem, we'll hold your slot.",
};

const char *const AvatarColours[] = {"#4053C8", "#2E8B57", "#C8553D", "#8E44AD", "#D4A017", "#1F7A8C",
                                     "#B03A5B", "#5D6D7E", "#3A7D44", "#E07A5F", "#264653", "#7B2CBF"};

// Team messages carry no direction, so it is derived from the sender: whatever the user did not
// send is inbound.
bool teamInbound(const QString &ownId, const QJsonObject &message) {
	return message.value("from").toString() != ownId;
}

// SMS messages carry their direction, "i" or "o". Anything other than "i" counts as outbound.
bool smsInbound(const QJsonObject &message) {
	return message.value("dir").toString() == "i";
}

// Read marks name one to a hundred messages by their ids, as text.
constexpr int MaxReadMarks = 100;
// The numbers are written out in this text, so it has to change together with MaxReadMarks.
const char ReadLimit[] = "Mark one to 100 messages, named by their ids.";
// One id that is not text refuses the whole list, and so does an empty list. Ids the conversation
// does not have pass here; markMessages skips them later.
bool readable(const QJsonValue &ids) {
	const QJsonArray list = ids.toArray();
	return ids.isArray() && !list.isEmpty() && list.size() <= MaxReadMarks &&
	       std::all_of(list.begin(), list.end(), [](const QJsonValue &id) { return id.isString(); });
}
} // namespace

// The handlers capture this object and the servers are held or used by reference, so it has to
// live as long as requests can still reach them.
FakeDemoTeam::FakeDemoTeam(FakeTovik7Server &server, FakeChatServer &chat, const QString &ownId,
                           const QString &senderNumber, Timing timing)
    : mChat(chat), mOwnId(ownId), mSenderNumber(senderNumber), mTiming(timing) {
	// The team has to exist before the history: makeHistory picks teammates by their place in
	// mMembers, and addRoom falls back on the first one.
	makeTeam();
	makeHistory();

	chat.on("getAllUsers", [this](const QJsonObject &) { return result(users()); });
	chat.on("getAllRooms", [this](const QJsonObject &) { return result(rooms()); });
	chat.on("getUserSmsPartiesV2", [this](const QJsonObject &) { return result(parties()); });
	chat.on("getPresence", [this](const QJsonObject &) { return result(presence()); });
	// A fixed answer is enough here, since the sender number is const; the lists above are built
	// anew for each request.
	chat.onResult("getSmsSenders", QJsonArray{QJsonObject{{"senderId", mSenderNumber}, {"name", "Main line"}}});
	chat.on("getChatMessagesV2", [this](const QJsonObject &request) {
		// The parameters are the room and the offset. QJsonArray::at gives an undefined value
		// beyond the end, so a missing room is refused as unknown and a missing offset is refused
		// by page().
		const QJsonArray params = request.value("params").toArray();
		const Room *found = room(params.at(0));
		return found ? page(found->messages, params.at(1)) : failure(FakeChatServer::InvalidParams, "No such room.");
	});
	// A number without messages yet is a conversation still to start: an empty history.
	chat.on("getSmsMessagesV2", [this](const QJsonObject &request) {
		const QJsonArray params = request.value("params").toArray();
		const QString phone = number(params.at(0).toString());
		// Only digits count towards the length, not the plus sign: "+1 555 012 3456" has 11 and
		// passes, "12" is refused.
		if (digits(phone).size() < 3 || digits(phone).size() > 15)
			return failure(FakeChatServer::InvalidParams, "No such number.");
		const Party *found = party(phone);
		return page(found ? found->messages : QJsonArray(), params.at(1));
	});
	chat.on("markChatMessagesReadV2", [this](const QJsonObject &request) { return markRead(request, false); });
	chat.on("markSmsMessagesReadV2", [this](const QJsonObject &request) { return markRead(request, true); });
	chat.on("sendChatMessageVerified", [this](const QJsonObject &request) { return sendToRoom(request); });
	chat.on("sendSmsMessage", [this](const QJsonObject &request) { return sendSms(request); });
	chat.on("createChatGroup", [this](const QJsonObject &request) { return createGroup(request); });
	chat.on("getChatGroupDetails", [this](const QJsonObject &request) { return groupDetails(request); });
	chat.on("renameChatGroup", [this](const QJsonObject &request) { return renameGroup(request); });
	chat.on("addChatGroupUser", [this](const QJsonObject &request) { return changeMember(request, true); });
	chat.on("removeChatGroupUser", [this](const QJsonObject &request) { return changeMember(request, false); });
	// A room the user is not a member of counts as unknown, because room() checks membership too.
	chat.knownRoom = [this](const QString &id) { return room(id) != nullptr; };
	connect(&chat, &FakeChatServer::conversationHidden, this, &FakeDemoTeam::clearHistory);

	server.on("*", QString(FakeChatServer::RestPath) + "reactions/*",
	          [this](const FakeRequest &request) { return reactions(request); });
	server.on("GET", QString(AvatarPath) + '*', [](const FakeRequest &request) {
		bool ok = false;
		// "/demo/avatars/3.png" gives "3.png", then "3", then 3. Text that is no number, and
		// numbers below 1, answer 404, as teammate ids count from 1. There is no upper limit: 13
		// is drawn in the first colour again.
		const int index = request.path.section('/', -1).section('.', 0, 0).toInt(&ok);
		if (!ok || index < 1) return FakeReply::failure(404, "not_found");
		return FakeReply::raw(200, avatar(index), "image/png");
	});

	mPresenceTimer.setInterval(mTiming.presenceEveryMs);
	connect(&mPresenceTimer, &QTimer::timeout, this, &FakeDemoTeam::changePresence);
	mPresenceTimer.start();
	// Only the interval and the slot are set here. Unlike the presence timer, this one is not
	// started, since nobody is typing yet.
	mTypingTimer.setInterval(mTiming.typingEveryMs);
	connect(&mTypingTimer, &QTimer::timeout, this, &FakeDemoTeam::sayTyping);
}

FakeDemoTeam::Result FakeDemoTeam::result(const QJsonValue &value) {
	return QJsonObject{{"result", value}};
}

// The error object in the JSON-RPC form, a code and a message, in place of "result".
FakeDemoTeam::Result FakeDemoTeam::failure(int code, const QString &message) {
	return QJsonObject{{"error", QJsonObject{{"code", code}, {"message", message}}}};
}

// What the messages of a channel allow: team reactions are seen in the room, SMS reactions stay
// inside the team and never reach the party.
QJsonObject FakeDemoTeam::capabilities(bool sms) {
	if (!sms) return {{"supported", true}, {"scope", "conversation"}, {"textFallback", false}};
	return {{"supported", true},
	        {"scope", "workspace"},
	        {"recipientVisible", false},
	        {"providerReactions", false},
	        {"textFallback", false}};
}

// A teammate's id is their place in the table, from "1" to "12", and makeHistory, the roles and
// the avatar colours go by that place, so reordering entries changes all of these. The user is not
// in the table, and ownId must differ from these ids, or the user would be taken for a teammate.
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
	// Offline teammates were last seen as many hours ago as their place in the table: Lena Vogel,
	// the third, three hours ago.
	const QDateTime now = QDateTime::currentDateTimeUtc();
	int index = 0;
	for (const Entry &entry : Team) {
		++index;
		const QString name = QString::fromUtf8(entry.name);
		// The address is the first name in lower case without its accent: "Tomás Rivera" gives
		// "tomas" before the @. Only "á" is replaced, so a name with another accent needs its own
		// replacement.
		const QString email = name.section(' ', 0, 0).toLower().replace(QString::fromUtf8("á"), "a") + "@acme.example";
		// The office manager runs the account, the sales lead supervises, the others answer.
		mMembers << Member{QString::number(index),
		                   name,
		                   email,
		                   entry.title,
		                   index == 1   ? "admin"
		                   : index == 2 ? "super_agent"
		                                : "agent",
		                   entry.avatar,
		                   entry.online,
		                   now.addSecs(entry.online ? 0 : -3600 * index)};
	}
}

// count messages, one every everyHours up to an hour ago, the latest unread ones from others.
void FakeDemoTeam::addRoom(qint64 id, int type, const QString &name, const QStringList &users, int count, int unread,
                           int everyHours) {
	// Senders are picked by (i * 3 + id) % users. In a direct room of two this alternates: in room
	// 201 message 0 gives 201 % 2 = 1, the teammate, and message 1 gives 204 % 2 = 0, the user.
	const QDateTime now = QDateTime::currentDateTimeUtc();
	// The name alone selects the announcement senders and lines, so it must match the one given in
	// makeHistory.
	const bool announcements = name == "Announcements";
	// Created 35 days ago, before the oldest message of any room made here: 120 announcements six
	// hours apart reach back just under 30 days.
	Room room{id, type, name, users, {}, time(now.addDays(-Days * 5))};
	for (int i = 0; i < count; ++i) {
		// The last term moves each room back by its id in minutes, so no two rooms share a latest
		// time. The newest message of room 101 is 60 + 101 minutes old, that of room 102 one
		// minute older.
		const QDateTime when = now.addSecs(-3600 - qint64(count - 1 - i) * everyHours * 3600 - id * 60);
		// Announcements come from the office manager and the sales lead.
		QString from = announcements ? mMembers.at(i % 2).id : users.at((i * 3 + int(id)) % users.size());
		// The newest ones are unread: with 28 messages and 3 unread, those with i from 25 to 27.
		const bool isUnread = i >= count - unread;
		// unread() skips the user's own messages, so an unread one from the user would make the
		// count too low. In General the newest message falls to the user, (27 * 3 + 101) % 13 = 0,
		// and is given to the first teammate instead. That teammate has to be a member of each
		// room with unread messages.
		if (isUnread && from == mOwnId) from = mMembers.first().id;
		const QString text = QString::fromUtf8(announcements ? AnnouncementLines[i % std::size(AnnouncementLines)]
		                                       : type == 0   ? DirectLines[i % std::size(DirectLines)]
		                                                     : TeamLines[(i + int(id)) % std::size(TeamLines)]);
		// The room id in the message id keeps ids apart between rooms: "m101-1" is the oldest in
		// General, "m102-1" the oldest in Sales team.
		QJsonObject message{{"id", QString("m%1-%2").arg(id).arg(i + 1)},
		                    {"room", id},
		                    {"from", from},
		                    {"msg", text},
		                    {"files", QJsonArray()},
		                    {"time", time(when)},
		                    {"status", ReadStatus},
		                    {"unread", isUnread},
		                    {"reactions", QJsonObject{}},
		                    {"reactionVersion", 0},
		                    {"reactionCapabilities", capabilities(false)}};
		// Now and then teammates liked what someone wrote.
		if (i % 9 == 4 && users.size() > 2) {
			// Place 0 of users is the user, so mid(1, 3) takes the first three teammates, less the
			// sender. In the announcements, message 4 comes from teammate 1 and is liked by 2 and
			// 3. Rooms of two are left out, as the only teammate may be the sender.
			QJsonArray likes;
			for (const QString &user : users.mid(1, 3))
				if (user != from && user != mOwnId) likes << user.toInt();
			// Users are named by number here, although "from" and the member lists name them by
			// text.
			message.insert("reactions", QJsonObject{{QString::fromUtf8("👍"), likes}});
			// The version goes up with the reaction; messages nobody reacted to stay at 0.
			message.insert("reactionVersion", 1);
		}
		room.messages << message;
	}
	mRooms << room;
}

void FakeDemoTeam::makeHistory() {
	// Turns places in the team, counted from 1, into ids, with the user's own id first. The likes
	// in addRoom rely on the user being at place 0.
	const auto ids = [this](std::initializer_list<int> indexes) {
		QStringList list{mOwnId};
		for (int index : indexes)
			list << mMembers.at(index - 1).id;
		return list;
	};
	// Room ids given here have to stay below 301, where mNextRoom starts numbering the rooms that
	// requests create.
	const QStringList everyone = ids({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
	// Four a day over the last week; the announcements four a day over a month, more than a page.
	addRoom(101, 1, "General", everyone, Days * 4, 3, 6);
	addRoom(102, 1, "Sales team", ids({1, 2, 4, 8, 10}), Days * 4, 0, 6);
	addRoom(103, 1, "Product launch", ids({1, 5, 6, 7, 9, 12}), Days * 4, 2, 6);
	addRoom(104, 1, "Announcements", everyone, 30 * 4, 0, 6);
	// Direct rooms with the office manager and the sales lead: a few messages a day.
	addRoom(201, 0, "", ids({1}), Days, 0, 24);
	// Whole division: 7 / 2 gives three messages, two days apart.
	addRoom(202, 0, "", ids({2}), Days / 2, 0, 48);

	struct PartyPlan {
		const char *phone;
		const char *name;
		bool answers;
		int unread;
	};
	const QDateTime now = QDateTime::currentDateTimeUtc();
	// The numbers are plain digits, the form number() gives for input without a plus sign; party()
	// compares the text exactly, so another spelling here would never be found.
	const QList<PartyPlan> partyPlans{{"15550123456", "Riverside Dental", false, 0},
	                                  {"15550198765", "Jordan Miles", true, 2}};
	// Runs on over both parties, so that message ids stay unique: "s1" to "s14" for the first,
	// "s15" to "s28" for the second.
	int serial = 0;
	for (const PartyPlan &plan : partyPlans) {
		Party party{plan.phone, plan.name, plan.answers, {}};
		const int count = Days * 2;
		for (int i = 0; i < count; ++i) {
			// Serial also shifts the times, two minutes per message, so messages are 11 hours 58
			// minutes apart and the parties do not share their latest time. The first party's
			// newest is 5400 + 13 * 120 seconds old, just under two hours.
			const QDateTime when = now.addSecs(-5400 - qint64(count - 1 - i) * 12 * 3600 - serial * 120);
			// Unread messages are inbound whatever their place, since only inbound ones are
			// counted. For the party with two unread, i = 13 would otherwise be the team's.
			const bool inbound = i % 2 == 0 || i >= count - plan.unread;
			party.messages << QJsonObject{{"id", QString("s%1").arg(++serial)},
			                              {"phone", party.phone},
			                              {"did", mSenderNumber},
			                              {"dir", inbound ? "i" : "o"},
			                              {"msg", QString::fromUtf8(SmsLines[i % std::size(SmsLines)])},
			                              {"time", time(when)},
			                              {"status", DeliveredStatus},
			                              {"unread", inbound && i >= count - plan.unread},
			                              {"reactions", QJsonObject{}},
			                              {"reactionVersion", 0},
			                              {"reactionCapabilities", capabilities(true)}};
		}
		mParties << party;
	}
}

// Always UTC, whatever zone the argument has, so that all times sent have one form and can be
// compared.
QString FakeDemoTeam::time(const QDateTime &when) {
	return when.toUTC().toString(Qt::ISODateWithMs);
}

QString FakeDemoTeam::now() {
	return time(QDateTime::currentDateTimeUtc());
}

// A round picture of a head and shoulders on the teammate's colour.
QByteArray FakeDemoTeam::avatar(int index) {
	QImage image(AvatarSize, AvatarSize, QImage::Format_ARGB32_Premultiplied);
	image.fill(Qt::transparent);
	{
		// The painter lives in its own block, so that painting has ended before the image is
		// saved.
		QPainter painter(&image);
		painter.setRenderHint(QPainter::Antialiasing);
		QPainterPath disc;
		disc.addEllipse(0, 0, AvatarSize, AvatarSize);
		// The clip makes the picture round and also cuts the shoulders, whose ellipse reaches down
		// to 1.2 times the picture's height.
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

// The user heads the list and is added by hand, not being in mMembers. The name is the one
// groupDetails gives for an id without a teammate.
QJsonArray FakeDemoTeam::users() const {
	QJsonArray list{QJsonObject{{"id", mOwnId}, {"name", "Demo User"}, {"canJoinGroups", true}}};
	for (const Member &member : mMembers) {
		QJsonObject user{{"id", member.id},       {"name", member.name}, {"email", member.email},
		                 {"title", member.title}, {"role", member.role}, {"canJoinGroups", true}};
		// Leads to the avatar handler registered in the constructor, which reads the teammate's
		// number back out of the file name. Teammates without a picture get no "avatar" field at
		// all.
		if (member.avatar) user.insert("avatar", QString("https://%1%2%3.png").arg(AvatarHost, AvatarPath, member.id));
		list << user;
	}
	return list;
}

// Counted from the messages' own flags each time and stored nowhere, so marking a message read is
// enough to correct each count. The caller passes the test for inbound, as the two channels tell
// it differently.
int FakeDemoTeam::unread(const QJsonArray &messages, const std::function<bool(const QJsonObject &)> &inbound) {
	int count = 0;
	for (const QJsonValue &value : messages)
		if (value.toObject().value("unread").toBool() && inbound(value.toObject())) ++count;
	return count;
}

// A room without messages yet has no last activity to show or sort by.
QJsonObject FakeDemoTeam::roomJson(const Room &room) const {
	QJsonObject json{{"id", room.id},
	                 {"name", room.name},
	                 {"roomType", room.type},
	                 {"users", QJsonArray::fromStringList(room.users)},
	                 {"unreadCount", unread(room.messages, [this](const QJsonObject &message) {
		                  return teamInbound(mOwnId, message);
	                  })}};
	if (!room.messages.isEmpty()) {
		// The last message is the newest, as histories are kept oldest first.
		const QJsonObject latest = room.messages.last().toObject();
		json.insert("latest", latest.value("time"));
		json.insert("lastMsg", latest.value("msg"));
	}
	return json;
}

// The same membership condition as in room(), so the list names just the rooms that requests can
// open.
QJsonArray FakeDemoTeam::rooms() const {
	QJsonArray list;
	for (const Room &room : mRooms)
		if (room.users.contains(mOwnId)) list << roomJson(room);
	return list;
}

QJsonArray FakeDemoTeam::parties() const {
	QJsonArray list;
	for (const Party &party : mParties) {
		QJsonObject json{
		    {"phone", party.phone}, {"name", party.name}, {"unreadCount", unread(party.messages, smsInbound)}};
		if (!party.messages.isEmpty()) {
			const QJsonObject latest = party.messages.last().toObject();
			json.insert("latest", latest.value("time"));
			json.insert("lastMsg", latest.value("msg"));
		}
		list << json;
	}
	return list;
}

QJsonArray FakeDemoTeam::presence() const {
	// Someone online is seen at the moment of asking; for the others the time of their last change
	// is sent.
	const QString now = time(QDateTime::currentDateTimeUtc());
	QJsonArray list;
	for (const Member &member : mMembers)
		list << QJsonObject{{"user", member.id},
		                    {"stat", member.online ? Online : Offline},
		                    {"seen", member.online ? now : time(member.seen)}};
	return list;
}

// Uses the membership condition of rooms(), so it equals the sum of the "unreadCount" fields
// there: 3 + 2 = 5 at the start.
int FakeDemoTeam::teamUnread() const {
	int count = 0;
	for (const Room &room : mRooms)
		if (room.users.contains(mOwnId))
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

QString FakeDemoTeam::memberId(const QString &name) const {
	for (const Member &member : mMembers)
		if (member.name == name) return member.id;
	return {};
}

qint64 FakeDemoTeam::roomId(const QString &name) const {
	for (const Room &room : mRooms)
		if (room.name == name) return room.id;
	return 0;
}

QJsonObject FakeDemoTeam::roomRecord(qint64 id) const {
	const Room *found = room(id);
	return found ? roomJson(*found) : QJsonObject();
}

QJsonArray FakeDemoTeam::roomMessages(qint64 id) const {
	const Room *found = room(id);
	return found ? found->messages : QJsonArray();
}

QJsonArray FakeDemoTeam::partyMessages(const QString &phone) const {
	const Party *found = party(phone);
	return found ? found->messages : QJsonArray();
}

// Gives null for the user's own id as well. Group requests refuse that id for this reason, and
// groupDetails then uses the user's name.
const FakeDemoTeam::Member *FakeDemoTeam::member(const QString &id) const {
	for (const Member &member : mMembers)
		if (member.id == id) return &member;
	return nullptr;
}

// A room the user is in, named by number or by its decimal text.
const FakeDemoTeam::Room *FakeDemoTeam::room(const QJsonValue &id) const {
	// 101 and "101" find the same room. Other types and text that is no number leave ok false; a
	// fraction such as 101.5 becomes 0, which is no room's id. The pointer returned leads into
	// mRooms, so it must not be kept while rooms are added.
	bool ok = id.isDouble();
	const qint64 wanted = id.isString() ? id.toString().toLongLong(&ok) : id.toInteger();
	if (!ok) return nullptr;
	for (const Room &room : mRooms)
		if (room.id == wanted && room.users.contains(mOwnId)) return &room;
	return nullptr;
}

// The cast only takes back the const added for the call; the object itself is not const in this
// overload.
FakeDemoTeam::Room *FakeDemoTeam::room(const QJsonValue &id) {
	return const_cast<Room *>(std::as_const(*this).room(id));
}

QString FakeDemoTeam::digits(const QString &text) {
	QString result;
	for (const QChar c : text)
		if (c.isDigit()) result += c;
	return result;
}

QString FakeDemoTeam::number(const QString &text) {
	// "+1 (555) 012-3456" gives "+15550123456" and "(+44) 20" gives "+4420", while in "555+12" the
	// plus comes after the first digit and is dropped. Text without digits gives an empty number.
	const qsizetype first = text.indexOf(QRegularExpression("[0-9]"));
	return (first > 0 && text.left(first).contains('+') ? "+" : "") + digits(text);
}

const FakeDemoTeam::Party *FakeDemoTeam::party(const QJsonValue &phone) const {
	// The request's number is normalised, the stored one is not, and the plus sign counts:
	// "+15550123456" and "15550123456" are different parties.
	const QString wanted = number(phone.toString());
	for (const Party &party : mParties)
		if (party.phone == wanted) return &party;
	return nullptr;
}

FakeDemoTeam::Party *FakeDemoTeam::party(const QJsonValue &phone) {
	return const_cast<Party *>(std::as_const(*this).party(phone));
}

FakeDemoTeam::Result FakeDemoTeam::page(const QJsonArray &messages, const QJsonValue &offset) {
	// Refuses a missing, negative or fractional offset before it is turned into an integer below.
	if (!offset.isDouble() || offset.toDouble() < 0 || offset.toDouble() != std::floor(offset.toDouble()))
		return failure(FakeChatServer::InvalidParams, "The offset is a whole number from 0.");
	// With 120 messages, offset 0 gives indexes 20 to 119 and offset 100 gives 0 to 19. From
	// offset 120 on, end is 0 and the page is empty, which is no error. Within a page the messages
	// stay oldest first.
	const qsizetype end = qMax<qsizetype>(0, messages.size() - offset.toInteger());
	QJsonArray list;
	for (qsizetype i = qMax<qsizetype>(0, end - PageSize); i < end; ++i)
		list << messages.at(i);
	return result(QJsonObject{{"list", list}});
}

// The read marks of a room or a party: the messages asked that it has, marked read and named.
FakeDemoTeam::Result FakeDemoTeam::markRead(const QJsonObject &request, bool sms) {
	const QJsonArray params = request.value("params").toArray();
	QJsonArray *messages = nullptr;
	QString target;
	// Only the lookup of the asked channel runs; the other yields null, so an SMS number is never
	// taken for a room id.
	if (Party *found = sms ? party(params.at(0)) : nullptr) {
		messages = &found->messages;
		// Answers the number as it is stored, not as the request spelled it.
		target = found->phone;
	} else if (Room *found = sms ? nullptr : room(params.at(0))) {
		messages = &found->messages;
		target = QString::number(found->id);
	}
	if (!messages) return failure(FakeChatServer::InvalidParams, "No such conversation.");
	if (!readable(params.at(1))) return failure(FakeChatServer::InvalidParams, ReadLimit);
	return result(QJsonObject{{"channel", sms ? "sms" : "team"},
	                          {"target", target},
	                          {"readIds", markMessages(*messages, params.at(1).toArray())}});
}

// Marks the asked messages that the conversation has as read; answers their ids.
QJsonArray FakeDemoTeam::markMessages(QJsonArray &messages, const QJsonArray &ids) {
	// The loop goes over the messages, not the ids, so an id asked twice is answered once and
	// unknown ids are left out. Messages already read are named too, so repeating a request gives
	// the same answer.
	QJsonArray marked;
	for (qsizetype i = 0; i < messages.size(); ++i) {
		QJsonObject message = messages.at(i).toObject();
		if (!ids.contains(message.value("id"))) continue;
		message.insert("unread", false);
		// The object taken from the array is a copy, so the change only counts once it is put
		// back.
		messages.replace(i, message);
		marked << message.value("id");
	}
	return marked;
}

// One teammate at a time comes or goes; the one who answers stays.
void FakeDemoTeam::changePresence() {
	// Steps through places 1 to 11 and starts over: turn 0 gives 1, turn 10 gives 11, turn 11
	// gives 1 again. Place 0, the one who answers, is never reached.
	Member &member = mMembers[1 + mPresenceTurn++ % (mMembers.size() - 1)];
	member.online = !member.online;
	member.seen = QDateTime::currentDateTimeUtc();
	pushPresence(
	    QJsonObject{{"user", member.id}, {"stat", member.online ? Online : Offline}, {"seen", time(member.seen)}});
}

// The records go as the notification's one parameter, a list.
void FakeDemoTeam::pushPresence(const QJsonObject &record) {
	// The inner list is wrapped in a QJsonValue because a QJsonArray braced around a lone
	// QJsonArray can be taken as a copy of it, which would lose one level.
	mChat.push("updatePresence", QJsonArray{QJsonValue(QJsonArray{record})});
}

} // namespace orvelle::test
