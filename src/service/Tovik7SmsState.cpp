/*
 * Keeps what events and own sends have said about single SMS messages, by party, and lays it over
 * the message lists the page shows. apply folds an entry into the record of its id, then thins the
 * party out: a party that is not open keeps its newest record and the held ones, the open one as
 * many as mOpenRecords lets stay. The merge methods put the records back into a list, either whole
 * or one message at a time, the latter through an index of the list shown last. mParties and
 * mPartyOf must agree: an id has one record, under the party mPartyOf names.
 */
#include "Tovik7SmsState.h"

#include "service/Tovik7Chat.h"
#include "service/Tovik7RecordKeys.h"

#include <algorithm>

namespace {
// Times are compared as text throughout, so the order holds only while they share a format that
// sorts as time does. A message without one gives an empty text and comes before the others.
QString timeOf(const QVariantMap &message) {
	return message.value("time").toString();
}

// The keys of an SMS message, the ones this client writes of its own sends among them.
const Tovik7RecordKeys &messageKeys() {
	// Built at the first call and shared afterwards. apply passes over a key that is not listed,
	// so a new field has to be added here before a record can keep it.
	static const Tovik7RecordKeys keys{"id",
	                                   "phone",
	                                   "dir",
	                                   "did",
	                                   "msg",
	                                   "files",
	                                   "time",
	                                   "status",
	                                   "pending",
	                                   "unconfirmed",
	                                   "unread",
	                                   "deleted",
	                                   "reactions",
	                                   "reactionVersion",
	                                   "reactionCapabilities",
	                                   "localFiles"};
	return keys;
}
} // namespace

void Tovik7SmsState::follow(const QString &openParty) {
	if (openParty == mOpenParty) return;
	const QString left = std::exchange(mOpenParty, openParty);
	mOpenRecords.clear();
	// The open party leaves mRecent before the one just left enters it below; otherwise that
	// insert could push the open party out and drop its records.
	if (!openParty.isEmpty()) mRecent.remove(openParty);
	if (const auto party = mParties.constFind(openParty); !openParty.isEmpty() && party != mParties.cend())
		for (auto it = party->records.cbegin(); it != party->records.cend(); ++it)
			mOpenRecords.insert(it.key(), true);
	// Nothing is kept of the party left, or none was open: trimWhole would create an empty party
	// through operator[].
	if (!mParties.contains(left)) return;
	trimWhole(left);
	keepRecent(left);
}

void Tovik7SmsState::keepRecent(const QString &phone) {
	// The insert hands back the entry it pushed out, if there was one; that party's records go
	// with it.
	if (const auto gone = mRecent.insert(phone, true)) dropParty(gone->first);
}

// Held records survive, so the party may stay in mParties without an entry in mRecent. A later
// apply to it, or leaving it after it was open, enters it there again.
void Tovik7SmsState::dropParty(const QString &phone) {
	const auto party = mParties.find(phone);
	if (party == mParties.end()) return;
	for (auto it = party->records.begin(); it != party->records.end();) {
		if (it->held) {
			++it;
			continue;
		}
		mPartyOf.remove(it.key());
		it = party->records.erase(it);
	}
	party->newest = newestOf(*party);
	if (party->records.isEmpty()) mParties.erase(party);
}

Tovik7SmsState::Applied Tovik7SmsState::apply(const QVariantMap &entry, const QString &openParty, bool ownSend) {
	follow(openParty);
	const QString id = entry.value("id").toString();
	if (id.isEmpty()) return {};
	// Empty for an id not seen yet, and also for a record kept without a phone; mPartyOf.contains
	// tells the two apart further down.
	const QString before = mPartyOf.value(id);
	Kept kept;
	// A copy, not a reference: the record can be erased from its former party below and still be
	// stored whole under the new one.
	if (const auto party = mParties.find(before); party != mParties.end()) kept = party->records.value(id);
	const int known = Tovik7Chat::status(kept.fields.value("status"));
	for (auto it = entry.cbegin(); it != entry.cend(); ++it) {
		if (!messageKeys().contains(it.key())) continue;
		// An empty "files" text says nothing about the links already known.
		const bool emptyFiles =
		    it.key() == "files" && it.value().typeId() == QMetaType::QString && it.value().toString().isEmpty();
		if (emptyFiles && kept.fields.contains("files")) continue;
		if (it.key() == "msg" && it.value().typeId() == QMetaType::QString) {
			const QString text = it.value().toString();
			const QString start = Tovik7Chat::cut(text);
			// Set anew with each text, so a later text short enough to be kept whole clears the
			// mark of an earlier cut one.
			kept.cut = start.size() < text.size();
			kept.fields.insert(it.key(), kept.cut ? QVariant(start) : it.value());
			continue;
		}
		kept.fields.insert(it.key(), it.value());
	}
	// A status never falls: with 2 known, a late entry saying 1 leaves 2, and an entry without a
	// status leaves it too.
	const int status = entry.contains("status") ? qMax(known, Tovik7Chat::status(entry.value("status"))) : known;
	kept.fields.insert("status", status);
	if (status >= 1) {
		kept.fields.insert("pending", false);
		kept.fields.insert("unconfirmed", false);
	}
	// Only this client's own send holds a record: the server's flags say what its sender knows.
	if (ownSend && (entry.value("pending").toBool() || entry.value("unconfirmed").toBool()))
		kept.held = true;
	else if (entry.contains("unconfirmed") && !entry.value("unconfirmed").toBool())
		kept.held = false;
	// Comes after the choice above, since an own send's entry may still say pending while the
	// status, known from before, is already 1 or more.
	if (status >= 1) kept.held = false;
	// Read from the merged fields, so an entry that names no phone stays with the party its id
	// already has.
	const QString phone = kept.fields.value("phone").toString();
	if (phone != before && mPartyOf.contains(id)) erase(mParties[before], before, id);
	mParties[phone].records.insert(id, kept);
	mPartyOf.insert(id, phone);
	// A record without its phone is of no party, the open one neither.
	if (phone.isEmpty() || phone != mOpenParty) {
		trim(phone, id);
		keepRecent(phone);
	} else if (const auto gone = mOpenRecords.insert(id, true)) {
		// The open list keeps showing it; a send still on its way keeps its record.
		Party &party = mParties[phone];
		if (!party.records.value(gone->first).held) erase(party, phone, gone->first);
	}
	return {phone, status};
}

// Reads every record of the party, hence the id remembered in Party::newest. Of equal times the
// last one visited wins; an empty party gives an empty id.
QString Tovik7SmsState::newestOf(const Party &party) {
	auto newest = party.records.cend();
	for (auto it = party.records.cbegin(); it != party.records.cend(); ++it)
		if (newest == party.records.cend() || timeOf(it->fields) >= timeOf(newest->fields)) newest = it;
	return newest == party.records.cend() ? QString() : newest.key();
}

// Removes the record from every table and, with its last record, the party itself. The reference
// passed as party may then be dangling, so callers must not use it after the call.
void Tovik7SmsState::erase(Party &party, const QString &phone, const QString &id) {
	party.records.remove(id);
	mPartyOf.remove(id);
	mOpenRecords.remove(id);
	if (party.newest == id) party.newest = newestOf(party);
	if (!party.records.isEmpty()) return;
	mParties.remove(phone);
	mRecent.remove(phone);
}

// Expects the changed record to be stored already. It compares only two records, which is enough
// because a party that is not open has one newest record and otherwise held ones.
void Tovik7SmsState::trim(const QString &phone, const QString &changed) {
	Party &party = mParties[phone];
	const auto newest = party.records.constFind(party.newest);
	if (newest == party.records.cend() || party.newest == changed) {
		party.newest = changed;
		return;
	}
	const Kept &record = party.records.value(changed);
	// The one of the two that is older goes, unless a send holds it.
	if (timeOf(record.fields) >= timeOf(newest->fields)) {
		// newest moves to the changed record before the older one is erased, so erase has no
		// reason to search the party again.
		const QString older = std::exchange(party.newest, changed);
		if (!party.records.value(older).held) erase(party, phone, older);
	} else if (!record.held) {
		erase(party, phone, changed);
	}
}

void Tovik7SmsState::trimWhole(const QString &phone) {
	Party &party = mParties[phone];
	// While a party is open, apply does not keep newest up to date, so it is found afresh before
	// anything is removed.
	party.newest = newestOf(party);
	for (auto it = party.records.begin(); it != party.records.end();) {
		if (it.key() == party.newest || it->held) {
			++it;
			continue;
		}
		mPartyOf.remove(it.key());
		it = party.records.erase(it);
	}
}

void Tovik7SmsState::prune(const QSet<QString> &listed, const QString &openParty) {
	follow(openParty);
	// Collected first, because dropParty may erase from the map this loop walks.
	QStringList unlisted;
	for (auto party = mParties.cbegin(); party != mParties.cend(); ++party)
		if ((openParty.isEmpty() || party.key() != openParty) && !listed.contains(party.key())) unlisted << party.key();
	for (const QString &phone : std::as_const(unlisted)) {
		dropParty(phone);
		// A party that a held record keeps alive also keeps its place in mRecent.
		if (!mParties.contains(phone)) mRecent.remove(phone);
	}
}

QVariantList Tovik7SmsState::merge(const QVariantList &messages, const QString &phone,
                                   const QVariantList &shown) const {
	// The index describes an earlier list; marked stale, it cannot be taken for the merged one.
	mShownStale = true;
	// A whole merge reads both lists: what an event must not cost.
	mLooked += messages.size() + shown.size();
	QHash<QString, QVariantMap> byId;
	QStringList order;
	const auto put = [&byId, &order](const QString &id, const QVariantMap &message) {
		if (!byId.contains(id)) order << id;
		byId.insert(id, message);
	};
	// An id in both lists keeps its place from shown and takes its content from messages: shown a,
	// b and messages b, c give a, b, c with the b of messages. The kept records are laid over both
	// afterwards, and those in neither list are added.
	for (const QVariantList *list : {&shown, &messages})
		for (const QVariant &element : *list) {
			const QVariantMap message = element.toMap();
			if (message.value("phone").toString() == phone) put(message.value("id").toString(), message);
		}
	if (const auto party = mParties.constFind(phone); party != mParties.cend())
		for (auto it = party->records.cbegin(); it != party->records.cend(); ++it)
			put(it.key(), Tovik7Chat::updated(byId.value(it.key()), it->fields, it->cut));
	QVariantList result;
	for (const QString &id : std::as_const(order)) {
		QVariantMap message = byId.value(id);
		message.insert("status", qMax(Tovik7Chat::status(message.value("status")), status(id)));
		result << message;
	}
	// Stable, so messages of one time keep the order gathered above. The merge of a single message
	// inserts by the same rule.
	std::stable_sort(result.begin(), result.end(),
	                 [](const QVariant &a, const QVariant &b) { return timeOf(a.toMap()) < timeOf(b.toMap()); });
	return result;
}

void Tovik7SmsState::index(const QVariantList &messages, const QString &phone) {
	// The list is recognised by its data address, size and party, without reading it. A change in
	// place goes unnoticed here; locate copes with that.
	if (!mShownStale && mShown.data == messages.constData() && mShown.size == messages.size() && mShown.party == phone)
		return;
	mShown.times.clear();
	for (const QVariant &element : messages) {
		const QVariantMap message = element.toMap();
		mShown.times.insert(message.value("id").toString(), timeOf(message));
	}
	mLooked += messages.size();
	mShown.data = messages.constData();
	mShown.size = messages.size();
	mShown.party = phone;
	mShownStale = false;
}

// Binary search over a list sorted by time: the first place not earlier than time, or, with later,
// the first place after it. For times 1, 2, 2, 3 and time 2 that is 1, or 3 with later.
qsizetype Tovik7SmsState::bound(const QVariantList &messages, const QString &time, bool later) {
	qsizetype from = 0, to = messages.size();
	while (from < to) {
		const qsizetype middle = from + (to - from) / 2;
		++mLooked;
		const QString there = timeOf(messages.at(middle).toMap());
		if (later ? there <= time : there < time)
			from = middle + 1;
		else
			to = middle;
	}
	return from;
}

// The index gives the message's time, the search its first place, and only messages of that same
// time are then compared by id. -1 when the list does not hold the id.
qsizetype Tovik7SmsState::locate(const QVariantList &messages, const QString &id) {
	const auto time = mShown.times.constFind(id);
	if (time == mShown.times.cend()) return -1;
	for (qsizetype i = bound(messages, *time, false); i < messages.size(); ++i) {
		++mLooked;
		const QVariantMap message = messages.at(i).toMap();
		if (timeOf(message) != *time) break;
		if (message.value("id").toString() == id) return i;
	}
	// The list changed under the index without its size changing: it is read once more.
	mShownStale = true;
	index(messages, mShown.party);
	for (qsizetype i = 0; i < messages.size(); ++i)
		if (messages.at(i).toMap().value("id").toString() == id) return i;
	return -1;
}

bool Tovik7SmsState::shows(const QVariantList &messages, const QString &phone, const QString &id) {
	index(messages, phone);
	return mShown.times.contains(id);
}

void Tovik7SmsState::merge(QVariantList &messages, const QString &phone, const QString &id) {
	const Kept *kept = find(id);
	if (!kept || mPartyOf.value(id) != phone) return;
	index(messages, phone);
	const qsizetype at = locate(messages, id);
	const QVariantMap before = at < 0 ? QVariantMap() : messages.at(at).toMap();
	const QVariantMap message = Tovik7Chat::updated(before, kept->fields, kept->cut);
	const QString time = timeOf(message);
	// The test of at comes first: a new message without a time would equal the empty before, and
	// -1 is no place in the list.
	if (at >= 0 && timeOf(before) == time) {
		messages[at] = message;
	} else {
		if (at >= 0) messages.removeAt(at);
		// After every message that is not later: where a stable sort by time puts it. Most come
		// after the last one.
		++mLooked;
		const bool last = !messages.isEmpty() && timeOf(messages.constLast().toMap()) <= time;
		messages.insert(last ? messages.size() : bound(messages, time, true), message);
		mShown.times.insert(id, time);
	}
	// Writing to the list may have moved its data. Noting the new address and size spares the next
	// event a full reading by index.
	mShown.data = messages.constData();
	mShown.size = messages.size();
}

// The pointer leads into mParties and holds only until the records change; null when the id has no
// record.
const Tovik7SmsState::Kept *Tovik7SmsState::find(const QString &id) const {
	const auto phone = mPartyOf.constFind(id);
	if (phone == mPartyOf.cend()) return nullptr;
	const auto party = mParties.constFind(*phone);
	if (party == mParties.cend()) return nullptr;
	const auto kept = party->records.constFind(id);
	return kept == party->records.cend() ? nullptr : &*kept;
}

void Tovik7SmsState::markRead(const QSet<QString> &ids) {
	for (const QString &id : ids) {
		const auto phone = mPartyOf.constFind(id);
		if (phone == mPartyOf.cend()) continue;
		Kept &kept = mParties[*phone].records[id];
		// A record that never said whether it is unread does not gain the flag here.
		if (kept.fields.contains("unread")) kept.fields.insert("unread", false);
	}
}

// An id without a record gives 0, which leaves a higher status standing in the maximum merge
// takes.
int Tovik7SmsState::status(const QString &id) const {
	const Kept *kept = find(id);
	return kept ? Tovik7Chat::status(kept->fields.value("status")) : 0;
}

QVariantMap Tovik7SmsState::record(const QString &id) const {
	const Kept *kept = find(id);
	return kept ? kept->fields : QVariantMap();
}

void Tovik7SmsState::clear() {
	mShown = {};
	mShownStale = true;
	mParties.clear();
	mPartyOf.clear();
	mRecent.clear();
	mOpenRecords.clear();
	mOpenParty.clear();
}
