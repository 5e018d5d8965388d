/*
 * Keeps the last accepted presence record for each user and answers online, offline or unknown
 * from it. Live updates and whole snapshots end in the same private apply(), which weighs a record
 * against the one held; a snapshot first empties the tables and turns outdated online records into
 * offline ones. A record lives in mListed or in the bounded mOthers, depending on mListedUsers,
 * and setListed() moves it across when that set changes. The static helpers at the end judge group
 * members from their arguments alone.
 */
#include "Tovik7TeamState.h"

#include "service/Tovik7JsonNumber.h"
#include "service/Tovik7RecordKeys.h"

#include <QJsonObject>
#include <QSet>

namespace {
constexpr qint64 SnapshotFreshMs = 5000;
constexpr int Online = 2;
constexpr int Offline = 1;

// A record's state: Online or Offline, 0 for anything else.
int stateOf(const QVariant &stat) {
	return int(Tovik7JsonNumber::whole(stat, Offline, Online).value_or(0));
}

// The keys of a presence record.
const Tovik7RecordKeys &presenceKeys() {
	static const Tovik7RecordKeys keys{"user", "stat", "seen"};
	return keys;
}
} // namespace

QDateTime Tovik7TeamState::timestamp(const QVariant &value) {
	const QString text = value.toString();
	const QDateTime withMs = QDateTime::fromString(text, Qt::ISODateWithMs);
	return withMs.isValid() ? withMs : QDateTime::fromString(text, Qt::ISODate);
}

void Tovik7TeamState::apply(const QJsonArray &records) {
	// Typing notices and stale records change nothing: what is worked out from the table (the
	// team list of a thousand) is not made again for them.
	for (const QJsonValue &value : records) {
		const QJsonObject object = value.toObject();
		if (object.contains(QLatin1String("stat"))) apply(object.toVariantMap()); // else typing only
	}
}

void Tovik7TeamState::apply(const Tovik7TeamState &later) {
	for (const QVariantMap &record : later.mListed)
		apply(record);
	later.mOthers.forEach([this](const QString &, const QVariantMap &record) { apply(record); });
}

QVariantMap Tovik7TeamState::recordOf(const QString &user) const {
	const auto listed = mListed.constFind(user);
	return listed != mListed.cend() ? *listed : mOthers.value(user);
}

void Tovik7TeamState::apply(QVariantMap record) {
	// Dropping other keys first lets the comparison with old below see presence changes only.
	record = presenceKeys().kept(record);
	const QString user = record.value("user").toString().trimmed();
	const int stat = stateOf(record.value("stat"));
	if (user.isEmpty() || stat == 0) return;
	const QVariantMap old = recordOf(user);
	const QDateTime seen = timestamp(record.value("seen"));
	const QDateTime oldSeen = timestamp(old.value("seen"));
	if (seen.isValid() && oldSeen.isValid() && seen < oldSeen) return;
	if (seen.isValid() && seen == oldSeen && stat == Online && stateOf(old.value("stat")) == Offline) return;
	// A record without a usable time inherits the old one, so later updates still have a time to
	// be checked against. A bare repeat then equals old and leaves mRevision still.
	if (!seen.isValid()) record.insert("seen", old.value("seen"));
	if (record == old) return;
	if (mListedUsers.contains(user))
		mListed.insert(user, record);
	else
		mOthers.insert(user, record);
	++mRevision;
}

void Tovik7TeamState::setListed(const QSet<QString> &users) {
	if (users == mListedUsers) return;
	// Set before the moves, since the test in removeIf() reads it.
	mListedUsers = users;
	// Who left the directory joins the others, and who came takes their record along.
	for (auto it = mListed.begin(); it != mListed.end();) {
		if (users.contains(it.key())) {
			++it;
			continue;
		}
		mOthers.insert(it.key(), *it);
		it = mListed.erase(it);
	}
	// The test also moves: it copies the record to mListed and then has it removed here, so no
	// user is in both tables and size() counts nobody twice.
	mOthers.removeIf([this](const QString &user, const QVariantMap &record) {
		if (!mListedUsers.contains(user)) return false;
		mListed.insert(user, record);
		return true;
	});
}

void Tovik7TeamState::replace(const QJsonArray &snapshot) {
	Tovik7TeamState previous;
	previous.mListed = std::exchange(mListed, {});
	previous.mOthers = std::exchange(mOthers, Tovik7BoundedStore<QString, QVariantMap>(PresenceKept));
	// Holds for an empty snapshot too: from now on describe() takes a missing record as offline.
	mLoaded = true;
	++mRevision;
	QDateTime newest;
	for (const QJsonValue &value : snapshot) {
		const QDateTime seen = timestamp(value.toObject().value("seen").toVariant());
		if (seen.isValid() && (!newest.isValid() || seen > newest)) newest = seen;
	}
	for (const QJsonValue &value : snapshot) {
		QJsonObject record = value.toObject();
		if (stateOf(record.value("stat").toVariant()) == Online) {
			const QDateTime seen = timestamp(record.value("seen").toVariant());
			const QVariantMap old = previous.recordOf(record.value("user").toString());
			// Age is measured against the snapshot's newest time, not this machine's clock. With a
			// newest of 12:00:10.000, an online seen at 12:00:05.000 is exactly 5000 ms behind and
			// is not stale; 12:00:04.999 becomes offline.
			const bool stale = !seen.isValid() || seen.msecsTo(newest) > SnapshotFreshMs;
			const bool wasOffline = stateOf(old.value("stat")) == Offline && seen <= timestamp(old.value("seen"));
			if (stale || wasOffline) record.insert("stat", Offline);
		}
		apply(QJsonArray{record});
	}
}

QVariantMap Tovik7TeamState::describe(const QString &userId, bool connected) const {
	const QVariantMap record = recordOf(userId);
	const QDateTime seen = timestamp(record.value("seen"));
	QString presence = QStringLiteral("unknown");
	// Without a connection the answer stays unknown whatever is held, though lastSeen is still
	// given.
	if (connected) {
		if (stateOf(record.value("stat")) == Online)
			presence = QStringLiteral("online");
		else if (mLoaded || !record.isEmpty())
			presence = QStringLiteral("offline");
	}
	return {{"presence", presence},
	        {"lastSeen", seen.isValid() ? seen.toUTC().toString(Qt::ISODateWithMs) : QString()}};
}

void Tovik7TeamState::clear() {
	mListed.clear();
	mOthers.clear();
	mLoaded = false;
	// Counts on rather than restarting, so a result made from the old table is seen as outdated.
	++mRevision;
}

bool Tovik7TeamState::system(const QVariantMap &user) {
	return user.value("isSystem").toBool() || user.value("role").toString().toLower() == "system" ||
	       user.value("category").toString().toLower() == "system";
}

bool Tovik7TeamState::eligible(const QVariantMap &user) {
	const QVariant canJoin = user.value("canJoinGroups");
	// The type check matters: toBool() alone would also take the text "true" or the number 1.
	return !system(user) && canJoin.typeId() == QMetaType::Bool && canJoin.toBool();
}

QVariantList Tovik7TeamState::members(const QVariant &list, const QString &ownId) {
	QVariantList result;
	QSet<QString> seen;
	for (const QVariant &element : list.toList()) {
		const QString id = element.toString().trimmed();
		if (id.isEmpty() || id == ownId || seen.contains(id)) continue;
		seen.insert(id);
		result << id;
	}
	return result;
}

bool Tovik7TeamState::validGroup(const QVariantList &selected, const QVariantList &users, const QString &ownId) {
	const QVariantList ids = members(selected, ownId);
	// members() drops blanks, repeats and the own id, so a shorter list shows there were some: a,
	// b, b gives 2 ids for 3 selected and fails.
	if (ids.size() < 2 || ids.size() > 250 || ids.size() != selected.size()) return false;
	QSet<QString> allowed;
	for (const QVariant &user : users) {
		const QVariantMap map = user.toMap();
		if (eligible(map)) allowed.insert(map.value("id").toString().trimmed());
	}
	for (const QVariant &id : ids)
		if (!allowed.contains(id.toString())) return false;
	return true;
}
