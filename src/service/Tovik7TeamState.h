// Presence of the teammates (user id → last accepted presence record, and whether a full
// snapshot came in since the connection), and the rules about teammates and groups. A value
// member of the service; UI thread.
#pragma once

#include "service/Tovik7BoundedStore.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

class Tovik7TeamState {
public:
	// Live updates: "stat" 2 online, 1 offline; an older "seen" is ignored, and at equal times
	// offline wins.
	void apply(const QJsonArray &records);
	// The records another table took, as live updates in the order it took them last: the
	// updates that came while a snapshot was asked for, kept within the same bound.
	void apply(const Tovik7TeamState &later);
	// A full snapshot: an "online" older than 5000 ms behind the snapshot's newest "seen", or not
	// newer than the user's previous "offline", counts as offline.
	void replace(const QJsonArray &snapshot);
	// {"presence": "online" / "offline" / "unknown", "lastSeen": UTC ISO 8601 with ms or empty}.
	QVariantMap describe(const QString &userId, bool connected) const;
	// A new connection: nothing known, no snapshot yet. The users listed stay listed.
	void clear();
	// The users the directory lists: their presence is kept whatever else comes.
	void setListed(const QSet<QString> &users);
	bool isLoaded() const {
		return mLoaded;
	}
	// Live updates may name users the directory does not list: of those, the last ten thousand
	// updated are kept (ten times the team of a thousand the list is made for), and a snapshot
	// replaces them whole.
	static constexpr qsizetype PresenceKept = 10000;
	// The users whose presence is kept.
	qsizetype size() const {
		return mListed.size() + mOthers.size();
	}
	// Counts the changes above: what is worked out from the table is made again when it moved.
	quint64 revision() const {
		return mRevision;
	}

	static bool system(const QVariantMap &user);
	// May join new conversations: not a system user, "canJoinGroups" the JSON true.
	static bool eligible(const QVariantMap &user);
	// The ids of list as trimmed texts, without blanks, the own id and repeats, in order.
	static QVariantList members(const QVariant &list, const QString &ownId);
	// 2 to 250 distinct eligible teammates, none blank, repeated or the user.
	static bool validGroup(const QVariantList &selected, const QVariantList &users, const QString &ownId);
	// ISO 8601 with milliseconds, else plain ISO 8601; may be invalid.
	static QDateTime timestamp(const QVariant &value);

	// What is kept of the user's presence: the last record taken, of its own keys; empty when none.
	QVariantMap recordOf(const QString &user) const;

private:
	void apply(QVariantMap record);
	// The listed users' records, and the others' within their bound.
	QSet<QString> mListedUsers;
	QHash<QString, QVariantMap> mListed;
	Tovik7BoundedStore<QString, QVariantMap> mOthers{PresenceKept};
	bool mLoaded = false;
	quint64 mRevision = 0;
};
