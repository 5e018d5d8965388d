// The demo team's reactions: "reactions/<team|sms>/<message id>" reads a message's reactions
// (GET) and adds or removes the user's own (POST) with the chat token. A change names the
// message's reaction version it saw: an older one answers 409, as another device changed the
// message meanwhile. A request id seen before answers what it answered then, so that a change
// sent again is applied once. Every change is announced to the sockets ("updateChatReaction",
// "updateSmsReaction").
#include "FakeDemoTeam.h"

#include <QUrl>

namespace orvelle::test {

namespace {
// Compared with QString::size(), which counts UTF-16 units, so one emoji joined from several parts
// uses up many of them.
constexpr int MaxEmojiLength = 32;
} // namespace

// Gives the place of a message, not a copy, so that react() can replace it. A null messages
// pointer means not found. The place holds only until the rooms, parties or their messages change,
// so use it at once.
FakeDemoTeam::Located FakeDemoTeam::locate(const QString &channel, const QString &id) {
	const auto find = [&id](QJsonArray &messages, const QString &conversation) -> Located {
		for (qsizetype i = 0; i < messages.size(); ++i)
			if (messages.at(i).toObject().value("id").toString() == id) return {&messages, i, conversation};
		return {};
	};
	if (channel == "sms") {
		for (Party &party : mParties)
			if (const Located found = find(party.messages, party.phone); found.messages) return found;
		return {};
	}
	// Rooms the user is not in are passed over, so their messages answer 404 like unknown ones.
	for (Room &room : mRooms)
		if (room.users.contains(mOwnId))
			if (const Located found = find(room.messages, QString::number(room.id)); found.messages) return found;
	return {};
}

// The common part of the read reply, the change reply and the socket event, which keeps the three
// alike.
QJsonObject FakeDemoTeam::reactionRecord(const QString &channel, const QJsonObject &message) {
	return {{"messageId", message.value("id")},
	        {"channel", channel},
	        {"reactions", message.value("reactions")},
	        {"reactionVersion", message.value("reactionVersion")},
	        {"reactionCapabilities", message.value("reactionCapabilities")}};
}

FakeReply FakeDemoTeam::reactions(const FakeRequest &request) {
	if (request.bearer() != mChat.token) return FakeReply::failure(401, "unauthorized");
	// For "reactions/team/a1" the parts are "reactions", "team" and "a1". value() gives an empty
	// string for a missing part, so the channel can be read before the count is checked.
	const QStringList path = request.path.mid(int(qstrlen(FakeChatServer::RestPath))).split('/');
	const QString channel = path.value(1);
	if (path.size() != 3 || (channel != "team" && channel != "sms"))
		return FakeChatServer::refusal(400, "unknown_operation", "The messaging service has no such operation.");
	if (request.method != "GET" && request.method != "POST")
		return FakeChatServer::refusal(405, "method_not_allowed", "This operation does not take that method.");
	// Decoded after the split, so an id with an encoded slash remains one part.
	const Located found = locate(channel, QUrl::fromPercentEncoding(path.value(2).toUtf8()));
	if (!found.messages) return FakeChatServer::refusal(404, "message_not_found", "There is no such message.");
	if (request.method == "GET")
		return FakeReply::envelope(reactionRecord(channel, found.messages->at(found.index).toObject()));
	return react(request, channel, found);
}

// The checks run in a fixed order: the form of the body, then a repeated request id, then the
// version. Past those, the change is stored, remembered and announced.
FakeReply FakeDemoTeam::react(const FakeRequest &request, const QString &channel, const Located &found) {
	QJsonObject message = found.messages->at(found.index).toObject();
	const QJsonObject body = request.json();
	const QString requestId = body.value("requestId").toString();
	const QString emoji = body.value("emoji").toString();
	const bool sms = channel == "sms";
	if (requestId.isEmpty() || emoji.isEmpty() || emoji.size() > MaxEmojiLength || !body.value("remove").isBool() ||
	    !body.value("version").isDouble() || body.value("scope") != QJsonValue(sms ? "workspace" : "conversation"))
		return FakeChatServer::refusal(400, "invalid_request",
		                               "A reaction names its emoji, version, scope and request.");
	// The path is part of it, so the same body sent to another message is a conflict. Bytes are
	// compared, so reordered keys count as another change too.
	const QByteArray identity = request.path.toUtf8() + ' ' + request.body;
	// Must come before the version check: a repeat still names the old version, which its first
	// run has raised, and would get 409 instead of its answer.
	if (const auto it = mReactionAnswers.constFind(requestId); it != mReactionAnswers.cend())
		return it->first == identity
		           ? it->second
		           : FakeChatServer::refusal(409, "request_conflict", "That request id came with another change.");
	// With version 3 stored, a change naming 2 is refused. Refusals are not remembered, so the
	// same request id may come again with version 3.
	if (body.value("version").toInteger() != message.value("reactionVersion").toInteger())
		return FakeChatServer::refusal(409, "reaction_changed", "The message's reactions changed meanwhile.");

	QJsonObject reactions = message.value("reactions").toObject();
	QJsonArray users = reactions.value(emoji).toArray();
	const QJsonValue own(mOwnId.toInt());
	// Walks backwards so that removing an entry does not shift those still to be checked.
	if (body.value("remove").toBool())
		for (qsizetype i = users.size() - 1; i >= 0; --i) {
			if (users.at(i) == own) users.removeAt(i);
		}
	else if (!users.contains(own))
		users << own;
	// An emoji nobody uses any more loses its key instead of keeping an empty list.
	if (users.isEmpty())
		reactions.remove(emoji);
	else
		reactions.insert(emoji, users);
	message.insert("reactions", reactions);
	// Goes up even when the user list did not change, such as adding a reaction that is already
	// there.
	message.insert("reactionVersion", message.value("reactionVersion").toInt() + 1);
	// message is a copy, so nothing is changed in the conversation until it is put back.
	found.messages->replace(found.index, message);

	QJsonObject data = reactionRecord(channel, message);
	data.insert("state", "succeeded");
	const FakeReply reply = FakeReply::envelope(data);
	mReactionAnswers.insert(requestId, {identity, reply});
	QJsonObject event = reactionRecord(channel, message);
	// Located keeps the conversation as text. A room's id becomes a number again for the event, a
	// phone stays text.
	event.insert(sms ? "phone" : "room",
	             sms ? QJsonValue(found.conversation) : QJsonValue(found.conversation.toLongLong()));
	mChat.push(sms ? "updateSmsReaction" : "updateChatReaction", {event});
	return reply;
}

} // namespace orvelle::test
