// The demo team's messages: what the user sends to a room or a number, the answers that follow,
// and the history a deletion for the user clears.
#include "FakeDemoTeam.h"

namespace orvelle::test {

namespace {
// The error text in invalidMessage() spells this number out, so change the two together.
constexpr int MaxFiles = 5;

// Taken in turn by mSerial, which the SMS answers advance as well, so a room doesn't necessarily
// see these in order.
const char *const Answers[] = {
    "Got it, thanks!",
    "Sounds good. I'll have a look this afternoon.",
    "Sure, let's talk it over on a call later.",
    "On it, I'll let you know when it's done.",
    "Good idea, I'll add it to the agenda.",
};

// What a customer texts back.
const char *const SmsAnswers[] = {
    "Got it, thanks!",
    "Yes, that works for me.",
    "Great, see you then.",
    "Perfect, thank you!",
    "Could you call me back later today?",
};

// What a new message must hold: its id, a text or attachments, at most five links.
QString invalidMessage(const QJsonValue &id, const QJsonValue &text, const QJsonValue &files) {
	// The id is the sender's own and is what a repeated send is recognised by, so a blank one is
	// refused before anything is stored.
	if (!id.isString() || id.toString().trimmed().isEmpty()) return QStringLiteral("A message needs its id.");
	if (!text.isString()) return QStringLiteral("A message needs a text.");
	// Null or absent attachments count as none: toArray() turns them into an empty list below.
	if (!files.isArray() && !files.isNull() && !files.isUndefined())
		return QStringLiteral("Attachments come as a list of links.");
	const QJsonArray links = files.toArray();
	if (links.size() > MaxFiles) return QStringLiteral("A message holds at most five attachments.");
	// Blank text passes as long as there is at least one link.
	if (text.toString().trimmed().isEmpty() && links.isEmpty()) return QStringLiteral("The message is empty.");
	return {};
}

// Gives a copy of the first message with that id. The ids are compared as JSON values, so the text
// "7" does not match the number 7.
std::optional<QJsonObject> withId(const QJsonArray &messages, const QJsonValue &id) {
	for (const QJsonValue &message : messages)
		if (message.toObject().value("id") == id) return message.toObject();
	return std::nullopt;
}
} // namespace

// A new message brings a conversation the user deleted back, with what came since.
void FakeDemoTeam::addToRoom(Room &room, const QJsonObject &message) {
	room.messages << message;
	// The hidden set holds conversations as text, hence the conversion of the room's number.
	mChat.hiddenConversations["team"].remove(QString::number(room.id));
}

void FakeDemoTeam::addToParty(Party &party, const QJsonObject &message) {
	party.messages << message;
	mChat.hiddenConversations["sms"].remove(party.phone);
}

// A conversation deleted for the user loses its history for them: its messages stay hidden.
void FakeDemoTeam::clearHistory(const QString &channel, const QString &conversation) {
	// Hides only the ids present at this moment. A message that arrives later is not in the set,
	// so the conversation comes back with just the new part.
	const QJsonArray messages =
	    channel == "sms" ? partyMessages(conversation) : roomMessages(conversation.toLongLong());
	for (const QJsonValue &message : messages)
		mChat.hiddenMessages[channel].insert(message.toObject().value("id").toString());
}

FakeDemoTeam::Result FakeDemoTeam::sendToRoom(const QJsonObject &request) {
	const QJsonArray params = request.value("params").toArray();
	// The params are room, text, files and id, in that order. A missing one reads as undefined,
	// which the checks here turn into an error.
	Room *found = room(params.at(0));
	if (!found) return failure(FakeChatServer::InvalidParams, "No such room.");
	if (const QString invalid = invalidMessage(params.at(3), params.at(1), params.at(2)); !invalid.isEmpty())
		return failure(FakeChatServer::InvalidParams, invalid);
	// A message sent again (its answer was lost) is kept once.
	if (const auto known = withId(found->messages, params.at(3))) return result(QJsonObject{{"message", *known}});
	// Absent files are stored as an empty list, so a reader of the message finds an array either
	// way.
	const QJsonObject message{{"id", params.at(3)},
	                          {"room", found->id},
	                          {"from", mOwnId},
	                          {"msg", params.at(1)},
	                          {"files", params.at(2).isArray() ? params.at(2) : QJsonArray()},
	                          {"time", now()},
	                          {"status", DeliveredStatus},
	                          {"unread", false},
	                          {"reactions", QJsonObject{}},
	                          {"reactionVersion", 0},
	                          {"reactionCapabilities", capabilities(false)}};
	// Stored before the answer is scheduled, so the answer always follows the message in the
	// room's history.
	addToRoom(*found, message);
	answerInRoom(found->id);
	return result(QJsonObject{{"message", message}});
}

// Runs in two timed steps: first the responder is added to mTypists, then answer() takes them off
// and writes the message. With answers held, the second step waits for holdAnswers(false).
void FakeDemoTeam::answerInRoom(qint64 roomId) {
	const QString responder = mMembers.first().id;
	// Someone of the room answers: the office manager when she is in it.
	const Room *found = this->room(roomId);
	if (!found) return;
	QString who = responder;
	// Without the first member in the room, the first user other than the own one answers. A room
	// with users {own, 12, 15} is answered by 12.
	if (!found->users.contains(who))
		for (const QString &user : found->users)
			if (user != mOwnId) {
				who = user;
				break;
			}
	// True when the user is alone in the room: nobody is left to answer.
	if (who == mOwnId || !found->users.contains(who)) return;
	// The timers carry the room's id and not the pointer found above, since the room list may
	// change before they fire. Having this object as context cancels them when it is destroyed.
	QTimer::singleShot(mTiming.typingAfterMs, this, [this, who, roomId] {
		// Two quick messages add the same pair twice. answer() removes one pair per call, so each
		// message still gets its own answer.
		mTypists.append({who, roomId});
		sayTyping();
		mTypingTimer.start();
		// Looked at when typing starts. An answer whose second timer is already running is not
		// stopped by a later hold.
		if (!mAnswersHeld)
			QTimer::singleShot(mTiming.answerAfterMs, this, [this, who, roomId] { answer(who, roomId); });
	});
}

void FakeDemoTeam::sayTyping() {
	for (const auto &[who, room] : std::as_const(mTypists))
		pushPresence(QJsonObject{{"user", who}, {"stat", Online}, {"seen", now()}, {"typing", QString::number(room)}});
}

void FakeDemoTeam::holdAnswers(bool held) {
	mAnswersHeld = held;
	if (held) return;
	// Loops over a copy because answer() removes entries from mTypists.
	for (const auto &[who, room] : QList(mTypists))
		answer(who, room);
}

void FakeDemoTeam::answer(const QString &who, qint64 roomId) {
	// The pair is the ticket for one answer. If holdAnswers(false) has already used it, a timer
	// that fires later finds nothing and stops here.
	if (!mTypists.removeOne({who, roomId})) return;
	// Others may still be typing, so the timer stops with the last of them.
	if (mTypists.isEmpty()) mTypingTimer.stop();
	Room *found = this->room(roomId);
	if (!found) return;
	// Initialisers run in order, so the id raises mSerial before the text is picked. Serial 1
	// gives "a1" and Answers[0]; serial 6 gives "a6" and, as 5 % 5 is 0, Answers[0] again.
	const QJsonObject message{{"id", QString("a%1").arg(++mSerial)},
	                          {"room", roomId},
	                          {"from", who},
	                          {"msg", QString::fromUtf8(Answers[(mSerial - 1) % std::size(Answers)])},
	                          {"files", QJsonArray()},
	                          {"time", now()},
	                          {"status", DeliveredStatus},
	                          {"unread", true},
	                          {"reactions", QJsonObject{}},
	                          {"reactionVersion", 0},
	                          {"reactionCapabilities", capabilities(false)}};
	addToRoom(*found, message);
	// A typing value of "0" names no room and ends the typing shown by sayTyping().
	pushPresence(QJsonObject{{"user", who}, {"stat", Online}, {"seen", now()}, {"typing", "0"}});
	mChat.push("newChatMessage", {message});
}

// A number the user never texted becomes a new party, which answers like 15550198765 does.
FakeDemoTeam::Result FakeDemoTeam::sendSms(const QJsonObject &request) {
	const QJsonArray params = request.value("params").toArray();
	const QString phone = number(params.at(0).toString());
	if (digits(phone).size() < 3 || digits(phone).size() > 15)
		return failure(FakeChatServer::InvalidParams, "No such number.");
	// Only the digits of the sender are compared, so its punctuation does not matter.
	if (digits(params.at(1).toString()) != mSenderNumber)
		return failure(FakeChatServer::InvalidParams, "That number may not send text messages.");
	if (const QString invalid = invalidMessage(params.at(4), params.at(2), params.at(3)); !invalid.isEmpty())
		return failure(FakeChatServer::InvalidParams, invalid);
	Party *found = party(phone);
	if (!found) {
		// Added after the checks, so a refused message leaves no party behind. The pointer is
		// taken after the append, which may move the list's storage.
		mParties << Party{phone, {}, true, {}};
		found = &mParties.last();
	}
	if (const auto known = withId(found->messages, params.at(4))) {
		// The update is pushed again with the stored message, because the reply itself says only
		// true. No second answer is scheduled.
		mChat.push("updateSmsMessage", {*known});
		return result(true);
	}
	// A "dir" of "o" marks what the user sent; answerSms() writes "i" for what comes back.
	const QJsonObject message{{"id", params.at(4)},   {"phone", found->phone},
	                          {"did", mSenderNumber}, {"dir", "o"},
	                          {"msg", params.at(2)},  {"files", params.at(3).isArray() ? params.at(3) : QJsonArray()},
	                          {"time", now()},        {"status", DeliveredStatus},
	                          {"unread", false},      {"reactions", QJsonObject{}},
	                          {"reactionVersion", 0}, {"reactionCapabilities", capabilities(true)}};
	addToParty(*found, message);
	// Delivered before the send is answered, as a fast carrier reports it.
	mChat.push("updateSmsMessage", {message});
	if (found->answers) answerSms(found->phone);
	return result(true);
}

// Waits as long as both steps of a room answer together, but shows no typing and does not heed
// holdAnswers(). The party is looked up again when the timer fires, since the list may have grown
// meanwhile.
void FakeDemoTeam::answerSms(const QString &phone) {
	QTimer::singleShot(mTiming.typingAfterMs + mTiming.answerAfterMs, this, [this, phone] {
		Party *found = party(phone);
		if (!found) return;
		// Shares mSerial with the room answers, so ids stay distinct across both channels. After a
		// room answer "a1", the next text is "a2" with SmsAnswers[1].
		const QJsonObject message{{"id", QString("a%1").arg(++mSerial)},
		                          {"phone", found->phone},
		                          {"did", mSenderNumber},
		                          {"dir", "i"},
		                          {"msg", QString::fromUtf8(SmsAnswers[(mSerial - 1) % std::size(SmsAnswers)])},
		                          {"time", now()},
		                          {"status", DeliveredStatus},
		                          {"unread", true},
		                          {"reactions", QJsonObject{}},
		                          {"reactionVersion", 0},
		                          {"reactionCapabilities", capabilities(true)}};
		addToParty(*found, message);
		mChat.push("newSmsMessage", {message});
	});
}

} // namespace orvelle::test
