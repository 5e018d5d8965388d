// The team directory (teammates, rooms, presence), the SMS parties and senders, and the
// opening of a conversation.
#include "Tovik7Service.h"

#include "service/Tovik7JsonNumber.h"
#include "service/Tovik7SmsAddress.h"
#include "service/Tovik7SmsParty.h"

#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace {
// Loads teammates, rooms, SMS parties and senders by RPC, and opens a conversation from them.
// directory() starts the requests; replies for rooms, parties and teammates are sorted aside or in
// slices before the lists are swapped in and changed() is emitted. mDirectoryGeneration drops room
// and party replies that a later directory() has overtaken. users(), rooms() and smsParties()
// build their filtered views on demand and keep them until a source changes.
bool succeeded(bool ok, const QJsonValue &result) {
	return ok && result.isArray();
}
} // namespace

// The form in which parties are compared: the listed set, the hidden keys and incoming events use
// it too, so a raw phone text must pass through here before a lookup.
QString Tovik7Service::phone(const QString &text) {
	return Tovik7SmsParty::ofService(text);
}

namespace {
// An item of a list to sort, with its key read once, not at every comparison.
using SortEntry = std::pair<QString, QVariantMap>;

SortEntry sortEntry(const QJsonValue &item, const QString &key, bool descending) {
	QVariantMap map = item.toObject().toVariantMap();
	const QString value = map.value(key).toString();
	// Ascending keys are lowered so that case does not split names; descending keys are compared
	// as they stand.
	return {descending ? value : value.toLower(), std::move(map)};
}

QVariantList sortEntries(std::vector<SortEntry> &entries, bool descending) {
	// Stable, so items with equal keys keep the order the server gave them.
	std::stable_sort(entries.begin(), entries.end(), [descending](const auto &a, const auto &b) {
		return descending ? a.first > b.first : a.first < b.first;
	});
	QVariantList list;
	list.reserve(qsizetype(entries.size()));
	for (auto &entry : entries)
		list << std::move(entry.second);
	return list;
}
} // namespace

QVariantList Tovik7Service::sorted(const QJsonArray &items, const QString &key, bool descending) {
	std::vector<SortEntry> entries;
	entries.reserve(size_t(items.size()));
	for (const QJsonValue &item : items)
		entries.push_back(sortEntry(item, key, descending));
	return sortEntries(entries, descending);
}

void Tovik7Service::sortedLater(const QJsonArray &items, const QString &key, bool descending,
                                std::function<void(QVariantList)> done) {
	// The work captures copies and not this, so it does not depend on members that change while it
	// runs.
	asideFrame<QVariantList>(
	    items.size(), [items, key, descending] { return sorted(items, key, descending); }, std::move(done));
}

void Tovik7Service::conversationsLater(const QJsonArray &items, bool sms, std::function<void(Conversations)> done) {
	// A whole directory can hold tens of thousands: sorting and counting it took most of a turn.
	asideFrame<Conversations>(
	    items.size(),
	    [items, sms, hidden = mHiddenConversations] {
		    // hidden is the set as it was at the start. takeUnread() compares it with the current
		    // set and counts again if they differ, so a conversation hidden during the sort does
		    // not leave a stale total.
		    Conversations result{sorted(items, "latest", true), 0, hidden, {}};
		    result.unread = unreadTotal(result.list, sms, hidden);
		    result.listed.reserve(result.list.size());
		    for (const QVariant &entry : std::as_const(result.list))
			    result.listed.insert(sms ? phone(entry.toMap().value("phone").toString())
			                             : entry.toMap().value("id").toString());
		    return result;
	    },
	    std::move(done));
}

void Tovik7Service::directory(bool light) {
	// Checked when a reply arrives and again after its sort, since another directory() can start
	// during either wait. If call 1 is still sorting when call 2 raises the counter to 2, the
	// result of call 1 is dropped.
	const quint32 generation = ++mDirectoryGeneration;
	// A light reload asks for rooms and parties alone and leaves teammates and senders as they
	// are.
	if (!light)
		rpc(
		    "getAllUsers", {}, [this](bool ok, const QJsonValue &result) { onTeammates(ok, result); }, true);
	rpc(
	    "getAllRooms", {},
	    [this, generation](bool ok, const QJsonValue &result) {
		    if (generation != mDirectoryGeneration || !succeeded(ok, result)) return;
		    conversationsLater(result.toArray(), false, [this, generation](Conversations rooms) {
			    if (generation != mDirectoryGeneration) return;
			    // The list is replaced before takeUnread() and refreshActiveTitle(): both can read
			    // mRoomList, the first when it has to count again.
			    mRoomList = std::move(rooms.list);
			    mListedRooms = std::move(rooms.listed);
			    forgetUnknownReactions();
			    takeUnread(rooms, false);
			    refreshActiveTitle();
			    emit changed();
			    refreshConversationVisibility(false, mRoomList, 0, -1);
		    });
	    },
	    true);
	rpc(
	    "getUserSmsPartiesV2", {},
	    [this, generation](bool ok, const QJsonValue &result) {
		    if (generation != mDirectoryGeneration || !succeeded(ok, result)) return;
		    conversationsLater(result.toArray(), true, [this, generation](Conversations parties) {
			    if (generation != mDirectoryGeneration) return;
			    mSmsPartyList = std::move(parties.list);
			    mListedParties = std::move(parties.listed);
			    // The open party is passed as well, because a typed number can be open without
			    // being listed.
			    mSmsState.prune(mListedParties, openParty());
			    forgetUnknownReactions();
			    takeUnread(parties, true);
			    emit changed();
			    refreshConversationVisibility(true, mSmsPartyList, 0, -1);
		    });
	    },
	    true);
	if (!light)
		rpc(
		    "getSmsSenders", {}, [this](bool ok, const QJsonValue &result) { onSenders(ok, result); }, true);
}

void Tovik7Service::onTeammates(bool ok, const QJsonValue &result) {
	if (!succeeded(ok, result)) return;
	// The reload after every burst of messages asks for the whole team again: it has seldom
	// changed, and building its list anew (and the window's from it) was a burst's longest step.
	if (result.toArray() == mTeamReply) {
		// The team is the same, but the rooms may have been replaced since, so the title can still
		// differ; changed() is emitted only if it does.
		const QString title = mActiveTitle;
		refreshActiveTitle();
		if (mActiveTitle != title) emit changed();
		return;
	}
	const QJsonArray reply = result.toArray();
	mTeamReply = reply;
	struct Team {
		std::vector<SortEntry> entries;
		QHash<QString, QString> names;
	};
	// Both callbacks share this draft. The members keep the former team until the last slice is
	// done, so no reader sees half a list.
	auto team = std::make_shared<Team>();
	sliceFrame(
	    reply.size(), ReplySlice,
	    [this, reply, team](qsizetype from, qsizetype to) {
		    for (qsizetype i = from; i < to; ++i) {
			    QJsonObject user = reply.at(i).toObject();
			    const QString id = jsonText(user.value("id")).trimmed();
			    // Entries without an id, the user's own entry and repeated ids are skipped; the
			    // first of a repeated id wins. The trimmed id is then written back, so the record
			    // and the key in names agree.
			    if (id.isEmpty() || id == mCurrentUserId || team->names.contains(id)) continue;
			    user.insert("id", id);
			    const QString name = user.value("name").toString().trimmed();
			    // A blank name for id 42 becomes "Team member 42", the same text personName()
			    // gives for an unknown id. It is stored in the record before the sort key is read,
			    // so the entry sorts by it.
			    team->names.insert(id, name.isEmpty() ? "Team member " + id : name);
			    user.insert("name", team->names.value(id));
			    team->entries.push_back(sortEntry(user, "name", false));
		    }
	    },
	    [this, team] {
		    mTeammates = sortEntries(team->entries, false);
		    mTeammateNames = std::move(team->names);
		    // Needs mTeammateNames already replaced, as does refreshActiveTitle(), which may build
		    // a title from those names.
		    listTeammates();
		    refreshActiveTitle();
		    emit changed();
	    });
}

void Tovik7Service::listTeammates() {
	const QSet<QString> listed(mTeammateNames.keyBegin(), mTeammateNames.keyEnd());
	mTeamState.setListed(listed);
	mPresenceQueue.setListed(listed);
}

void Tovik7Service::onSenders(bool ok, const QJsonValue &result) {
	// A failed reply keeps the present senders; a successful one that is no array reads as empty
	// and clears them.
	if (!ok) return;
	QVariantList senders;
	for (const QJsonValue &element : result.toArray()) {
		QVariantMap sender = element.toObject().toVariantMap();
		// A business number: a sender name receives no text.
		const QString number = Tovik7SmsParty::key(sender.value("senderId").toString());
		if (!Tovik7SmsParty::isNumber(number)) continue;
		// Normalised before the duplicate check, so two spellings of one number count as one
		// sender when their other fields are equal.
		sender.insert("senderId", number);
		if (!senders.contains(sender)) senders << sender;
	}
	mSenders = senders;
	emit changed();
}

void Tovik7Service::refreshActiveTitle() {
	// An SMS conversation has its party as title, set on opening. For a room missing from the
	// list, the title stays as it was.
	if (mActiveSms || mActiveTarget.isEmpty()) return;
	for (const QVariant &room : std::as_const(mRoomList)) {
		if (room.toMap().value("id").toString() != mActiveTarget) continue;
		mActiveTitle = roomTitle(room.toMap());
		return;
	}
}

QVariantList Tovik7Service::users() const {
	// Presence in the records follows the table and the connection.
	const quint64 stamp = mTeamState.revision() * 2 + (isConnected() ? 1 : 0);
	if (mUsersView.holds(mTeammates, {}, stamp)) return mUsersView.list;
	QVariantList result;
	for (const QVariant &element : mTeammates) {
		QVariantMap user = element.toMap();
		if (Tovik7TeamState::system(user)) continue;
		const QVariantMap presence = mTeamState.describe(user.value("id").toString(), isConnected());
		// Presence fields overwrite fields of the same name in the teammate's record.
		for (auto it = presence.cbegin(); it != presence.cend(); ++it)
			user.insert(it.key(), it.value());
		result << user;
	}
	mUsersView = {mTeammates, {}, stamp, true, result};
	return result;
}

QString Tovik7Service::conversationKey(const QVariantMap &entry, bool sms) {
	// The prefix keeps a room id and a phone with the same digits apart in the one set of hidden
	// conversations.
	return sms ? "sms:" + phone(entry.value("phone").toString()) : "team:" + entry.value("id").toString();
}

QVariantList Tovik7Service::visible(const QVariantList &list, bool sms, ListView &view) const {
	if (mHiddenConversations.isEmpty()) return list;
	// The view is reused only for the same list and the same hidden set. With nothing hidden, the
	// list is returned above without touching it.
	if (view.holds(list, mHiddenConversations, 0)) return view.list;
	QVariantList result;
	for (const QVariant &element : list)
		if (!mHiddenConversations.contains(conversationKey(element.toMap(), sms))) result << element;
	view = {list, mHiddenConversations, 0, true, result};
	return result;
}

QVariantList Tovik7Service::rooms() const {
	return visible(mRoomList, false, mRoomsView);
}

QVariantList Tovik7Service::smsParties() const {
	return visible(mSmsPartyList, true, mPartiesView);
}

QString Tovik7Service::personName(const QVariant &id) const {
	const QString text = id.toString();
	const auto name = mTeammateNames.constFind(text);
	return name != mTeammateNames.cend() ? *name : "Team member " + text;
}

QString Tovik7Service::roomTitle(const QVariantMap &room) const {
	// A blank name falls through to groupName, then to the members: unknown ids 3 and 4 give "Team
	// member 3, Team member 4".
	for (const char *key : {"name", "groupName"}) {
		const QString title = room.value(key).toString().trimmed();
		if (!title.isEmpty()) return title;
	}
	QStringList names;
	for (const QVariant &id : Tovik7TeamState::members(room.value("users"), mCurrentUserId))
		names << personName(id);
	return names.isEmpty() ? QStringLiteral("Team conversation") : names.join(", ");
}

void Tovik7Service::refreshPresence() {
	if (!isConnected() || mPresenceInFlight) return;
	mPresenceInFlight = true;
	// From here until the reply, presenceSlice() records live updates in this queue as well as in
	// the table, because replace() would otherwise overwrite them with older states.
	mPresenceQueue.clear();
	const quint32 generation = ++mPresenceGeneration;
	rpc(
	    "getPresence", {},
	    [this, generation](bool ok, const QJsonValue &result) {
		    // A reply that has been overtaken leaves the flag and the queue alone.
		    if (generation != mPresenceGeneration) return;
		    mPresenceInFlight = false;
		    // Live updates that came during the request are newer than the snapshot.
		    if (succeeded(ok, result)) {
			    mTeamState.replace(result.toArray());
			    mTeamState.apply(mPresenceQueue);
		    }
		    // Cleared after a failed request too: the table already holds the live updates.
		    mPresenceQueue.clear();
		    emit changed();
	    },
	    false);
}

void Tovik7Service::openRoom(const QString &id, const QString &title) {
	// Raised first, so a history check begun for the former conversation no longer matches in
	// inHistoryCheck() and teamEvent().
	++mConversationGeneration;
	mActiveTarget = id;
	mActiveTitle = title;
	mActiveSms = false;
	mMessages.clear();
	messagesReplaced();
	mHistoryReady = false;
	mLastTypingNotice = 0;
	restorePendingTeamMessage();
	refreshNotificationSetting();
	emit changed();
	loadMessages();
}

void Tovik7Service::openPerson(const QString &userId, const QString &name) {
	// The person must be in the loaded team, so before the first team reply is taken in, each id
	// is refused.
	const auto teammate = std::find_if(mTeammates.cbegin(), mTeammates.cend(), [&userId](const QVariant &user) {
		return user.toMap().value("id").toString() == userId && Tovik7TeamState::eligible(user.toMap());
	});
	if (teammate == mTeammates.cend()) {
		fail(QStringLiteral("This teammate is not available for a new conversation."));
		return;
	}
	for (const QVariant &element : std::as_const(mRoomList)) {
		const QVariantMap room = element.toMap();
		if (Tovik7JsonNumber::whole(room.value("roomType")) != 0) continue; // a direct room only
		const QVariantList members = room.value("users").toList();
		const bool direct = std::any_of(members.cbegin(), members.cend(),
		                                [&userId](const QVariant &member) { return member.toString() == userId; });
		// The first direct room that lists the person is reused; a new one is created only when
		// the loop finds none.
		if (!direct) continue;
		openRoom(room.value("id").toString(), name);
		return;
	}
	QJsonArray params;
	params.append(QJsonArray{userId}); // a one-element brace list would copy the inner array
	rpc(
	    "createChatGroup", params,
	    [this, name](bool ok, const QJsonValue &result) {
		    // A reply that names no room made none to open: the open conversation stays.
		    const QString id = jsonText(result.toObject().value("id")).trimmed();
		    if (!ok || id.isEmpty()) return;
		    openRoom(id, name);
		    // The new room is not in mRoomList yet; the reload brings it in, while openRoom()
		    // already shows it under the given name.
		    directory(false);
	    },
	    true);
}

namespace {
const QString InvalidNumber = QStringLiteral("Enter a valid phone number.");
} // namespace

QString Tovik7Service::smsPartyOf(const QString &number) const {
	// A typed number opens its party; any other text only a party the service lists, in the form
	// it lists it, as a number is no name and a name reaches no party the service does not know.
	if (const QString typed = Tovik7SmsParty::key(number); Tovik7SmsParty::isNumber(typed)) return typed;
	const QString party = phone(number);
	// An empty result means no party can be opened; canOpenSms() and openSms() both rely on that.
	return !party.isEmpty() && mListedParties.contains(party) ? party : QString();
}

bool Tovik7Service::canOpenSms(const QString &number) const {
	return !smsPartyOf(number).isEmpty();
}

void Tovik7Service::openSms(const QString &number) {
	const QString party = smsPartyOf(number);
	if (party.isEmpty()) {
		fail(InvalidNumber);
		return;
	}
	openSmsParty(party);
}

void Tovik7Service::openSmsParty(const QString &party) {
	// The refusal of a number typed before is answered; any other error still stands.
	if (mError == InvalidNumber) mError.clear();
	++mConversationGeneration;
	// Must be in the form smsPartyOf() returns, since incoming events are matched against it by
	// plain comparison.
	mActiveTarget = party;
	mActiveTitle = party;
	mActiveSms = true;
	// The pending team message is dropped here, whereas openRoom() restores one.
	++mPendingRecordGeneration;
	mPendingTeamMessage.clear();
	setTeamMessageNeedsRecovery(false);
	mMessages.clear();
	messagesReplaced();
	mHistoryReady = false;
	refreshNotificationSetting();
	emit changed();
	loadMessages();
}

QString Tovik7Service::smsNumberForAddress(const QString &address) const {
	return Tovik7SmsAddress::fromCall(address);
}

void Tovik7Service::startSmsFromCall(const QString &address) {
	const QString number = Tovik7SmsAddress::fromCall(address);
	// Tested before the sign-in, so a call without a usable number is refused with an error even
	// when signed out; with a number but no sign-in, nothing happens.
	if (number.isEmpty()) {
		fail(QStringLiteral("This call does not have a phone number for text messages."));
		return;
	}
	if (!mSignedIn) return;
	openSms(number);
	emit openMessagingRequested(true);
}
