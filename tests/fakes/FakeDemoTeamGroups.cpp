// The demo team's groups and direct rooms: "createChatGroup" with one teammate opens (or makes)
// the direct room with them, with two to 250 a new group; a group's details, its name and its
// members change as the service allows, and every change is announced with "updateChatGroup".
#include "FakeDemoTeam.h"

#include <QSet>
#include <algorithm>

namespace orvelle::test {

namespace {
// Counts the teammates without the user.
constexpr int MaxGroup = 250;
// Counted in code points, so an emoji outside the basic plane counts once and not as two UTF-16
// units.
constexpr int NameLimit = 120;
// The service's own error: the group changed since the client read it.
constexpr int GroupChanged = -32010;

// Control characters, line breaks and tabs among them, and the Unicode controls that embed,
// override or isolate text direction, which could reorder the text around a name.
bool forbiddenInName(char32_t c) {
	return c <= 0x1F || (c >= 0x7F && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}
} // namespace

FakeDemoTeam::Result FakeDemoTeam::createGroup(const QJsonObject &request) {
	const QJsonValue list = request.value("params").toArray().at(0);
	if (!list.isArray()) return failure(FakeChatServer::InvalidParams, "Name the teammates as a list.");
	QStringList members;
	for (const QJsonValue &id : list.toArray()) {
		// Ids are compared after trimming, so "3" and " 3 " count as the same teammate twice and
		// are refused. The user's own id is refused too, as member() does not know it.
		const Member *teammate = member(id.toString().trimmed());
		if (!id.isString() || !teammate || members.contains(teammate->id))
			return failure(FakeChatServer::InvalidParams, "Choose teammates who can join, each once.");
		members << teammate->id;
	}
	if (members.isEmpty() || members.size() > MaxGroup)
		return failure(FakeChatServer::InvalidParams, "A conversation has one to 250 teammates besides you.");
	// A direct room that exists already is returned as it is, with no new room and no notice, so
	// asking twice never makes a second one.
	if (members.size() == 1)
		for (const Room &room : std::as_const(mRooms))
			if (room.type == 0 && room.users.contains(mOwnId) && room.users.contains(members.first()))
				return result(roomJson(room));
	// New groups start without a name and without messages; renameGroup gives them a name later.
	mRooms << Room{mNextRoom++, members.size() == 1 ? 0 : 1, {}, QStringList{mOwnId} + members, {}, now()};
	groupChanged(mRooms.last());
	return result(roomJson(mRooms.last()));
}

FakeDemoTeam::Result FakeDemoTeam::groupDetails(const QJsonObject &request) const {
	const Room *found = room(request.value("params").toArray().at(0));
	if (!found) return failure(FakeChatServer::InvalidParams, "No such room.");
	QJsonArray members;
	for (const QString &id : found->users) {
		// Null for the user, who is in each room's users but not among the teammates.
		const Member *teammate = member(id);
		members << QJsonObject{{"id", id}, {"name", teammate ? teammate->name : QStringLiteral("Demo User")}};
	}
	return result(QJsonObject{{"id", found->id},
	                          {"name", found->name},
	                          {"roomType", found->type},
	                          {"canRename", found->type == 1},
	                          {"users", QJsonArray::fromStringList(found->users)},
	                          {"members", members},
	                          {"createdAt", found->created}});
}

FakeDemoTeam::Result FakeDemoTeam::renameGroup(const QJsonObject &request) {
	const QJsonArray params = request.value("params").toArray();
	Room *found = room(params.at(0));
	if (!found) return failure(FakeChatServer::InvalidParams, "No such room.");
	if (found->type != 1) return failure(FakeChatServer::InvalidParams, "Only a group has a name to change.");
	// The parameters are the room, the new name and the name the client last saw. Spaces around
	// the new name are refused, not trimmed away.
	const QString name = params.at(1).toString();
	const QList<uint> codePoints = name.toUcs4();
	if (!params.at(1).isString() || name.trimmed() != name || name.isEmpty() || codePoints.size() > NameLimit ||
	    std::any_of(codePoints.cbegin(), codePoints.cend(), [](uint c) { return forbiddenInName(c); }))
		return failure(FakeChatServer::InvalidParams, "A group name has 1 to 120 characters and no line breaks.");
	// Keeps one client from overwriting another's change: whoever still sends "Sales team" as the
	// old name after it became "Deals" gets GroupChanged and has to read the group again.
	if (!params.at(2).isString() || params.at(2).toString() != found->name)
		return failure(GroupChanged, "The group was renamed meanwhile.");
	found->name = name;
	groupChanged(*found);
	return result(QJsonObject{{"id", found->id}, {"name", found->name}});
}

FakeDemoTeam::Result FakeDemoTeam::changeMember(const QJsonObject &request, bool add) {
	const QJsonArray params = request.value("params").toArray();
	// Stricter than room(), which takes numbers too: "101" is accepted here, 101 is not.
	if (!params.at(0).isString() || !params.at(1).isString())
		return failure(FakeChatServer::InvalidParams, "Name the room and the teammate as text.");
	Room *found = room(params.at(0));
	if (!found) return failure(FakeChatServer::InvalidParams, "No such room.");
	if (found->type != 1) return failure(FakeChatServer::InvalidParams, "Only a group's members change.");
	const QString id = params.at(1).toString();
	// This also keeps the user from being removed, as their id is not a teammate's, so room() goes
	// on finding the group.
	if (!member(id)) return failure(FakeChatServer::InvalidParams, "Choose a teammate who can join.");
	if (add) {
		// Adding someone who is already in changes nothing, but it is still announced and answered
		// as done.
		if (!found->users.contains(id)) found->users << id;
	} else {
		// The user and two teammates at least.
		if (found->users.contains(id) && found->users.size() <= 3)
			return failure(FakeChatServer::InvalidParams, "A group needs at least two teammates.");
		// The size tested above includes the user: from four members one may go, from three none.
		// Removing someone who is not in the group passes even then and changes nothing.
		found->users.removeAll(id);
	}
	groupChanged(*found);
	return result(true);
}

// Sends the whole room record, so it has to be called after the change is stored.
void FakeDemoTeam::groupChanged(const Room &room) {
	mChat.push("updateChatGroup", {roomJson(room)});
}

} // namespace orvelle::test
