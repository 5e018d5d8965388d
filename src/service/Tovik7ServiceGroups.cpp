// Team groups: a new group from a selection of teammates, and the open group's details, name and
// members, over the messaging channel.
#include "Tovik7Service.h"

#include "service/OrvelleTeamMessage.h"
#include "service/Tovik7JsonNumber.h"

#include <QSet>
#include <algorithm>

namespace {
// Creates a team group, loads the open group's details, renames it and changes its members, each
// through rpc() calls whose replies are checked before the state changes. createGroup() ends by
// opening the new room, while a rename or member change ends with directory(false) and
// groupUpdated(). Renaming depends on loadGroupDetails() having filled mGroupDetails for the open
// room. Rename and member changes share mMessageActionBusy, so one refuses to start while the
// other runs. Replies are matched against the room or the creation number they were asked for,
// because the user can move on meanwhile.
const QString NotConfirmed = QStringLiteral(
    "The group was not confirmed. Your selection is kept. Check your conversations before trying again.");
const QString NameNotSaved = QStringLiteral("The group name was not saved. Refresh the group before trying again.");
const QString MembersNotUpdated =
    QStringLiteral("Some group members could not be updated. Refresh the group to review.");

// Control characters, line breaks and the bidirectional controls have no place in a name.
bool forbiddenInName(char32_t c) {
	// Tab and newline fall in the first range, DEL and U+0085 in the second, the right-to-left
	// override U+202E in the third.
	return c <= 0x1F || (c >= 0x7F && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}
} // namespace

void Tovik7Service::createGroup(const QVariantList &ids) {
	if (mCreatingGroup) return;
	if (!Tovik7TeamState::validGroup(ids, users(), mCurrentUserId)) {
		mGroupError = QStringLiteral("Choose at least two available teammates.");
		emit changed();
		return;
	}
	if (!isConnected()) {
		mGroupError = QStringLiteral("Reconnect to messaging before creating the group.");
		emit changed();
		return;
	}
	mGroupError.clear();
	mCreatingGroup = true;
	// The number ties the reply to this attempt. resetConversationActions() raises it too, so a
	// reply to creation 3 is dropped once the counter stands at 4.
	const quint32 creation = ++mGroupCreation;
	emit changed();
	QJsonArray members;
	for (const QVariant &id : Tovik7TeamState::members(ids, mCurrentUserId))
		members.append(id.toString());
	QJsonArray params;
	params.append(members); // a one-element brace list would copy the inner array
	rpc(
	    "createChatGroup", params,
	    [this, creation](bool ok, const QJsonValue &result) {
		    if (creation != mGroupCreation) return;
		    mCreatingGroup = false;
		    const QVariantMap room = result.toObject().toVariantMap();
		    const QString id = jsonText(result.toObject().value("id")).trimmed();
		    // Success without an id counts as unconfirmed, since there would be no room to list or
		    // open.
		    if (!ok || id.isEmpty()) {
			    mGroupError = NotConfirmed;
			    emit changed();
			    return;
		    }
		    // The room may already be listed by the time the reply comes. Its entry is then
		    // replaced in place, so the list never gets a second one for the same id here.
		    const auto known = std::find_if(mRoomList.begin(), mRoomList.end(), [&id](const QVariant &entry) {
			    return entry.toMap().value("id").toString() == id;
		    });
		    if (known != mRoomList.end())
			    *known = room;
		    else
			    mRoomList.prepend(room);
		    mListedRooms.insert(id);
		    openRoom(id, roomTitle(room));
		    emit groupCreated();
		    directory(false);
	    },
	    false);
}

void Tovik7Service::clearGroupError() {
	// While a creation runs its reply still decides the error, so there is nothing to dismiss yet.
	if (mCreatingGroup) return;
	mGroupError.clear();
	emit changed();
}

void Tovik7Service::loadGroupDetails() {
	// Cleared before asking, so the details of the room left behind are not shown under the new
	// one. If the call fails they stay empty, and renameGroup() then refuses.
	mGroupDetails.clear();
	if (mActiveSms || mActiveTarget.isEmpty()) return;
	const QString room = mActiveTarget;
	const QJsonValue number = OrvelleTeamMessage::room(room);
	// A room the server could not name by number: nothing to ask, nothing to show.
	if (number.isNull()) {
		emit changed();
		return;
	}
	rpc(
	    "getChatGroupDetails", QJsonArray{number},
	    [this, room](bool ok, const QJsonValue &result) {
		    // The user may have opened another conversation while the call ran; its details must
		    // not be overwritten.
		    if (mActiveSms || mActiveTarget != room) return;
		    if (ok && jsonText(result.toObject().value("id")) == room) mGroupDetails = result.toObject().toVariantMap();
		    emit changed();
	    },
	    false);
}

void Tovik7Service::renameGroup(const QString &name) {
	const QString trimmed = name.trimmed();
	if (mMessageActionBusy) return;
	// A missing canRename is an invalid QVariant, which differs from true, so a rename needs
	// details that were loaded, belong to the open room and permit it.
	if (mGroupDetails.value("canRename") != QVariant(true) || mGroupDetails.value("id").toString() != mActiveTarget ||
	    mActiveTarget.isEmpty())
		return;
	// Counted in code points, not UTF-16 units: an emoji stored as a surrogate pair counts as one
	// character, where QString::size() would give two.
	const QList<uint> codePoints = trimmed.toUcs4();
	if (trimmed.isEmpty() || codePoints.size() > GroupNameLimit ||
	    std::any_of(codePoints.cbegin(), codePoints.cend(), [](uint c) { return forbiddenInName(c); })) {
		fail(QStringLiteral("Use a group name of 1–120 characters without line breaks."));
		return;
	}
	const QString room = mActiveTarget;
	const QJsonValue number = OrvelleTeamMessage::room(room);
	if (number.isNull()) {
		mError = NameNotSaved;
		emit changed();
		return;
	}
	mMessageActionBusy = true;
	emit changed();
	rpc(
	    "renameChatGroup", QJsonArray{number, trimmed, mGroupDetails.value("name").toString()},
	    [this, room, trimmed](bool ok, const QJsonValue &result) {
		    mMessageActionBusy = false;
		    const QJsonObject group = result.toObject();
		    // An ok reply is not enough: it must name the same room and repeat the trimmed name
		    // exactly, otherwise the rename is reported as not saved.
		    const bool confirmed = ok && jsonText(group.value("id")) == room && group.value("name") == trimmed;
		    if (confirmed) {
			    // The room list carries the new name too: a title refreshed from it before the
			    // reload's rooms arrive (as the team's reply does) would bring the old one back.
			    for (QVariant &entry : mRoomList) {
				    // toMap() gives a copy, so the changed map has to be written back into the
				    // entry.
				    QVariantMap listed = entry.toMap();
				    if (listed.value("id").toString() != room) continue;
				    listed.insert("name", trimmed);
				    entry = listed;
			    }
			    // The list entry is corrected whichever room is open, the title and details only
			    // if the renamed room still is.
			    if (!mActiveSms && mActiveTarget == room) {
				    mGroupDetails.insert("name", trimmed);
				    mActiveTitle = trimmed;
			    }
			    directory(false);
			    emit groupUpdated();
		    } else {
			    mError = NameNotSaved;
		    }
		    emit changed();
	    },
	    false);
}

void Tovik7Service::updateGroupMembers(const QVariantList &ids) {
	if (mActiveSms || mMessageActionBusy) return;
	const auto found = std::find_if(mRoomList.cbegin(), mRoomList.cend(), [this](const QVariant &entry) {
		return entry.toMap().value("id").toString() == mActiveTarget;
	});
	if (found == mRoomList.cend()) return;
	const QVariantMap room = found->toMap();
	if (Tovik7JsonNumber::whole(room.value("roomType")) != 1) return;

	QSet<QString> allowed{mCurrentUserId};
	for (const QVariant &user : users())
		if (Tovik7TeamState::eligible(user.toMap())) allowed.insert(user.toMap().value("id").toString());
	// In the order given, the user last.
	QStringList requested;
	for (const QVariant &id : ids) {
		// One id that is neither the user nor an eligible teammate cancels the whole update before
		// anything is sent.
		if (!allowed.contains(id.toString())) return;
		if (!requested.contains(id.toString())) requested << id.toString();
	}
	if (!requested.contains(mCurrentUserId)) requested << mCurrentUserId;
	// The user is counted here: one teammate plus the user makes 2 and is refused, two teammates
	// make 3 and pass.
	if (requested.size() <= 2) {
		fail(QStringLiteral("A group needs at least two teammates."));
		return;
	}
	QStringList current;
	for (const QVariant &id : room.value("users").toList())
		current << id.toString();
	// Adds first, so that the group never drops below its size on the way.
	QList<QPair<QString, QString>> operations;
	// With current me, A, B and requested A, C, me, this queues adding C and then removing B, so
	// the size goes 3, 4, 3.
	for (const QString &id : std::as_const(requested))
		if (!current.contains(id)) operations.append({QStringLiteral("addChatGroupUser"), id});
	for (const QString &id : std::as_const(current))
		if (!requested.contains(id)) operations.append({QStringLiteral("removeChatGroupUser"), id});

	mMessageActionBusy = true;
	emit changed();
	// Kept for the whole run: the remaining calls go to this room even if another conversation is
	// opened midway.
	const QString roomId = mActiveTarget;
	const int epoch = currentEpoch();
	// The run lives as long as one of its calls is pending: the step itself only knows it weakly.
	auto run = std::make_shared<std::function<void()>>();
	std::weak_ptr<std::function<void()>> weak = run;
	*run = [this, weak, operations, roomId, epoch]() mutable {
		if (currentEpoch() != epoch) return;
		// Also reached at once when the requested members equal the current ones: no call is made,
		// and the group is only reloaded.
		if (operations.isEmpty()) {
			mMessageActionBusy = false;
			directory(false);
			emit groupUpdated();
			emit changed();
			return;
		}
		// The lambda is mutable and owns its copy of the list, so each step takes one operation
		// off and the next starts only after the reply.
		const auto operation = operations.takeFirst();
		auto self = weak.lock();
		rpc(
		    operation.first, QJsonArray{roomId, operation.second},
		    [this, self](bool ok, const QJsonValue &) {
			    // The first failure ends the run. Changes already made are not undone, so the
			    // directory is reloaded to show what the server now holds.
			    if (!ok) {
				    mMessageActionBusy = false;
				    directory(false);
				    fail(MembersNotUpdated);
				    return;
			    }
			    (*self)();
		    },
		    false);
	};
	(*run)();
}
