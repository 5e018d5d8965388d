// What this client knows of SMS messages beyond the server's history: the records the events
// and the sends told about, with the highest delivery status of each, kept by party (the
// record's "phone"). A value member of the service; UI thread. Statuses never go down while a
// record is kept: 0 none, 1 sent, 2 and more delivered, 99 failed.
//
// What is kept stays bounded whatever the server sends: the open party keeps the OpenKept
// records written last, and those a send of this client still holds open; any other party only
// its newest (its latest message, for the moment it is opened before the
// server lists it) and the ones a send of this client still holds open, and of those parties
// the PartiesKept written last (the directory prunes the ones it does not list, but one that
// fails prunes none); a text is kept up to the service's limit for a message. An event touches
// only its own party.
#pragma once

#include "service/Tovik7BoundedStore.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

class Tovik7SmsState {
public:
	// The party a record went to and its status after the change.
	struct Applied {
		QString party;
		int status = 0;
	};
	// Merges an SMS record into the one of its id. openParty is the party whose conversation is
	// open ("" for none): it keeps every record; a party that stops being it keeps only what any
	// other party keeps, and a record without a phone is of no party. A record of this client's
	// own send (ownSend, "pending" or "unconfirmed" true) stays, whatever its party, until its
	// first status of 1 or more or its send ends confirmed ("unconfirmed" false); the server's
	// flags hold nothing.
	Applied apply(const QVariantMap &entry, const QString &openParty, bool ownSend = false);
	// The party's messages of the history joined by id with its records, highest status kept,
	// sorted by time. shown is what the open conversation shows already: a reload keeps those the
	// page no longer covers, and the page's own replace them.
	QVariantList merge(const QVariantList &messages, const QString &phone, const QVariantList &shown = {}) const;
	// The same for the one record of id, into the open list (merged and sorted by time): what one
	// event changes. The list's index by id finds the message, a binary search its place.
	void merge(QVariantList &messages, const QString &phone, const QString &id);
	// Whether the open list of phone shows a message of id.
	bool shows(const QVariantList &messages, const QString &phone, const QString &id);
	// Whether a record of id is kept.
	bool holds(const QString &id) const {
		return mPartyOf.contains(id);
	}
	// Messages of an open list read so far to find where one goes, or merged whole: what events
	// cost.
	qsizetype looked() const {
		return mLooked;
	}
	// The server confirmed these messages read: a kept record no longer says otherwise.
	void markRead(const QSet<QString> &ids);
	// The status of a kept record; 0 when none is kept.
	int status(const QString &id) const;
	// Forgets the parties the directory no longer lists, but for the open one and the records of
	// sends still open.
	void prune(const QSet<QString> &listed, const QString &openParty);
	void clear();
	// Parties other than the open one whose newest record is kept: ten times the thousand the
	// directory is made for.
	static constexpr qsizetype PartiesKept = 10000;
	// Records of the open party: as many as the other parties keep in all. What the open list
	// shows stays there without them.
	static constexpr qsizetype OpenKept = 10000;
	// What is kept: the number of records, and one of them as it would be merged.
	qsizetype size() const {
		return mPartyOf.size();
	}
	QVariantMap record(const QString &id) const;

private:
	struct Kept {
		QVariantMap fields;
		// "msg" is the first part of a longer text, which a history's whole one is not replaced by.
		bool cut = false;
		// A send of this client holds it open.
		bool held = false;
	};
	struct Party {
		QHash<QString, Kept> records;
		// The newest record of a party that is not open, by "time".
		QString newest;
	};
	const Kept *find(const QString &id) const;
	static QString newestOf(const Party &party);
	// openParty is the open one from now on; the one it replaces is trimmed.
	void follow(const QString &openParty);
	void erase(Party &party, const QString &phone, const QString &id);
	// A party that is not open: its newest record and the held ones stay.
	void trim(const QString &phone, const QString &changed);
	void trimWhole(const QString &phone);
	// phone, not the open party, was written last: the party written longest ago keeps only
	// its held records once more than PartiesKept are kept.
	void keepRecent(const QString &phone);
	// The party's records but the held ones go, and the party with them when none is left.
	void dropParty(const QString &phone);
	// The index follows the list it was made of; another list (a reload, a send) is indexed again.
	void index(const QVariantList &messages, const QString &phone);
	// The position of id in the open list, -1 when it is not shown.
	qsizetype locate(const QVariantList &messages, const QString &id);
	// The first position whose time is later (or, with later false, not earlier) than time.
	qsizetype bound(const QVariantList &messages, const QString &time, bool later);

	QHash<QString, Party> mParties;
	// The parties other than the open one, the one written longest ago first.
	Tovik7BoundedStore<QString, bool> mRecent{PartiesKept};
	// The open party's records by id, the one written longest ago first.
	Tovik7BoundedStore<QString, bool> mOpenRecords{OpenKept};
	// The party of every kept record, by id.
	QHash<QString, QString> mPartyOf;
	QString mOpenParty;
	// The open list's messages by id, with their time, and the list they describe.
	struct Shown {
		const void *data = nullptr;
		qsizetype size = -1;
		QString party;
		QHash<QString, QString> times;
	};
	Shown mShown;
	// A whole merge makes a new list, which may take the place of the one indexed.
	mutable bool mShownStale = true;
	mutable qsizetype mLooked = 0;
};
