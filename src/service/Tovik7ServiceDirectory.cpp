// The team directory (teammates, rooms, presence), the SMS parties and senders, and the
// opening of a conversation.
#include "Tovik7Service.h"

#include "service/Tovik7SmsAddress.h"

#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace {
bool succeeded(bool ok, const QJsonValue &result) {
	return ok && result.isArray();
}
} // namespace

QString Tovik7Service::phone(const QString &text) {
	QString digits;
	for (const QChar c : text)
		if (c >= '0' && c <= '9') digits += c;
	return digits.size() == 10 ? '1' + digits : digits;
}

QVariantList Tovik7Service::sorted(const QJsonArray &items, const QString &key, bool descending) {
	// Each item's key read once, not at every comparison.
	std::vector<std::pair<QString, QVariantMap>> entries;
	entries.reserve(size_t(items.size()));
	for (const QJsonValue &item : items) {
		QVariantMap map = item.toObject().toVariantMap();
		const QString value = map.value(key).toString();
		entries.emplace_back(descending ? value : value.toLower(), std::move(map));
	}
	std::stable_sort(entries.begin(), entries.end(), [descending](const auto &a, const auto &b) {
		return descending ? a.first > b.first : a.first < b.first;
	});
	QVariantList list;
	list.reserve(qsizetype(entries.size()));
	for (auto &entry : entries)
		list << std::move(entry.second);
	return list;
}

void Tovik7Service::directory(bool light) {
	const quint32 generation = ++mDirectoryGeneration;
	if (!light)
		rpc(
		    "getAllUsers", {}, [this](bool ok, const QJsonValue &result) { onTeammates(ok, result); }, true);
	rpc(
	    "getAllRooms", {},
	    [this, generation](bool ok, const QJsonValue &result) {
		    if (generation != mDirectoryGeneration || !succeeded(ok, result)) return;
		    mRoomList = sorted(result.toArray(), "latest", true);
		    countUnread();
		    refreshActiveTitle();
		    emit changed();
		    refreshConversationVisibility(false, mRoomList, 0, -1);
	    },
	    true);
	rpc(
	    "getUserSmsPartiesV2", {},
	    [this, generation](bool ok, const QJsonValue &result) {
		    if (generation != mDirectoryGeneration || !succeeded(ok, result)) return;
		    mSmsPartyList = sorted(result.toArray(), "latest", true);
		    countUnread();
		    emit changed();
		    refreshConversationVisibility(true, mSmsPartyList, 0, -1);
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
		const QString title = mActiveTitle;
		refreshActiveTitle();
		if (mActiveTitle != title) emit changed();
		return;
	}
	mTeamReply = result.toArray();
	QJsonArray kept;
	QHash<QString, QString> names;
	for (const QJsonValue &element : result.toArray()) {
		QJsonObject user = element.toObject();
		const QString id = jsonText(user.value("id")).trimmed();
		if (id.isEmpty() || id == mCurrentUserId || names.contains(id)) continue;
		user.insert("id", id);
		const QString name = user.value("name").toString().trimmed();
		names.insert(id, name.isEmpty() ? "Team member " + id : name);
		user.insert("name", names.value(id));
		kept << user;
	}
	mTeammates = sorted(kept, "name", false);
	mTeammateNames = names;
	refreshActiveTitle();
	emit changed();
}

void Tovik7Service::onSenders(bool ok, const QJsonValue &result) {
	if (!ok) return;
	QVariantList senders;
	for (const QJsonValue &element : result.toArray()) {
		QVariantMap sender = element.toObject().toVariantMap();
		const QString number = phone(sender.value("senderId").toString());
		if (number.isEmpty()) continue;
		sender.insert("senderId", number);
		if (!senders.contains(sender)) senders << sender;
	}
	mSenders = senders;
	emit changed();
}

void Tovik7Service::refreshActiveTitle() {
	if (mActiveSms) return;
	for (const QVariant &room : std::as_const(mRoomList)) {
		if (room.toMap().value("id").toString() != mActiveTarget) continue;
		mActiveTitle = roomTitle(room.toMap());
		return;
	}
}

QVariantList Tovik7Service::users() const {
	QVariantList result;
	for (const QVariant &element : mTeammates) {
		QVariantMap user = element.toMap();
		if (Tovik7TeamState::system(user)) continue;
		const QVariantMap presence = mTeamState.describe(user.value("id").toString(), isConnected());
		for (auto it = presence.cbegin(); it != presence.cend(); ++it)
			user.insert(it.key(), it.value());
		result << user;
	}
	return result;
}

QVariantList Tovik7Service::visible(const QVariantList &list, bool sms) const {
	QVariantList result;
	for (const QVariant &element : list) {
		const QVariantMap entry = element.toMap();
		const QString key =
		    sms ? "sms:" + phone(entry.value("phone").toString()) : "team:" + entry.value("id").toString();
		if (!mHiddenConversations.contains(key)) result << element;
	}
	return result;
}

QVariantList Tovik7Service::rooms() const {
	return visible(mRoomList, false);
}

QVariantList Tovik7Service::smsParties() const {
	return visible(mSmsPartyList, true);
}

QString Tovik7Service::personName(const QVariant &id) const {
	const QString text = id.toString();
	const auto name = mTeammateNames.constFind(text);
	return name != mTeammateNames.cend() ? *name : "Team member " + text;
}

QString Tovik7Service::roomTitle(const QVariantMap &room) const {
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
	mPresenceQueue = {};
	const quint32 generation = ++mPresenceGeneration;
	rpc(
	    "getPresence", {},
	    [this, generation](bool ok, const QJsonValue &result) {
		    if (generation != mPresenceGeneration) return;
		    mPresenceInFlight = false;
		    // Live updates that came during the request are newer than the snapshot.
		    if (succeeded(ok, result)) {
			    mTeamState.replace(result.toArray());
			    mTeamState.apply(mPresenceQueue);
		    }
		    mPresenceQueue = {};
		    emit changed();
	    },
	    false);
}

void Tovik7Service::openRoom(const QString &id, const QString &title) {
	++mConversationGeneration;
	mActiveTarget = id;
	mActiveTitle = title;
	mActiveSms = false;
	mMessages.clear();
	mHistoryReady = false;
	mLastTypingNotice = 0;
	restorePendingTeamMessage();
	emit changed();
	loadMessages();
}

void Tovik7Service::openPerson(const QString &userId, const QString &name) {
	const auto teammate = std::find_if(mTeammates.cbegin(), mTeammates.cend(), [&userId](const QVariant &user) {
		return user.toMap().value("id").toString() == userId && Tovik7TeamState::eligible(user.toMap());
	});
	if (teammate == mTeammates.cend()) {
		fail(QStringLiteral("This teammate is not available for a new conversation."));
		return;
	}
	for (const QVariant &element : std::as_const(mRoomList)) {
		const QVariantMap room = element.toMap();
		if (room.value("roomType").toInt() != 0 || !room.contains("roomType")) continue;
		const QVariantList members = room.value("users").toList();
		const bool direct = std::any_of(members.cbegin(), members.cend(),
		                                [&userId](const QVariant &member) { return member.toString() == userId; });
		if (!direct) continue;
		openRoom(room.value("id").toString(), name);
		return;
	}
	QJsonArray params;
	params.append(QJsonArray{userId}); // a one-element brace list would copy the inner array
	rpc(
	    "createChatGroup", params,
	    [this, name](bool ok, const QJsonValue &result) {
		    if (!ok) return;
		    openRoom(jsonText(result.toObject().value("id")), name);
		    directory(false);
	    },
	    true);
}

void Tovik7Service::openSms(const QString &number) {
	static const QRegularExpression valid(QStringLiteral("^\\+?[0-9]{3,15}$"));
	const QString digits = phone(number);
	if (!valid.match(digits).hasMatch()) {
		fail(QStringLiteral("Enter a valid phone number."));
		return;
	}
	++mConversationGeneration;
	mActiveTarget = digits;
	mActiveTitle = digits;
	mActiveSms = true;
	++mPendingRecordGeneration;
	mPendingTeamMessage.clear();
	setTeamMessageNeedsRecovery(false);
	mMessages.clear();
	mHistoryReady = false;
	emit changed();
	loadMessages();
}

QString Tovik7Service::smsNumberForAddress(const QString &address) const {
	return Tovik7SmsAddress::fromCall(address);
}

void Tovik7Service::startSmsFromCall(const QString &address) {
	const QString number = Tovik7SmsAddress::fromCall(address);
	if (number.isEmpty()) {
		fail(QStringLiteral("This call does not have a phone number for text messages."));
		return;
	}
	if (!mSignedIn) return;
	openSms(number);
	emit openMessagingRequested(true);
}

void Tovik7Service::refreshConversationVisibility(bool, const QVariantList &, int, int) {
	// The server's hidden conversations are read with the conversation actions.
}
