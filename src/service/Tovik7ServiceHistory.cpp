// The open conversation's history, and the helpers its page shows messages with.
#include "Tovik7Service.h"

#include "service/OrvelleTeamMessage.h"
#include "service/OrvelleUnread.h"
#include "service/Tovik7Chat.h"
#include "service/Tovik7Emoji.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonObject>

#include <algorithm>

// Loads the open conversation's history, keeps its rows in order as messages arrive, and gives the
// page those rows with hidden ones left out and cached reactions merged in. A load passes through
// sorting, the SMS merge and refreshVisibility(), and a newer load or a change of conversation
// makes the older one stop. Row changes are gathered by placeRow(), rowChanged() and
// messagesReplaced() until tellMessages() announces them, either as one signal for the whole list
// or one per row. Rows are found by id through rowOf(), whose index is rebuilt when the list has
// changed underneath it.
void Tovik7Service::loadMessages() {
	if (mActiveTarget.isEmpty() || !isConnected() || !mConversationVisible) return;
	const QString target = mActiveTarget;
	const bool sms = mActiveSms;
	const quint32 generation = ++mConversationGeneration;
	// Starts an empty record for this generation; withCheckEvents() ignores a record whose
	// generation is no longer the current one.
	mHistoryCheck = {generation, {}, {}};
	const QJsonValue conversation = sms ? QJsonValue(target) : OrvelleTeamMessage::room(target);
	rpc(
	    sms ? "getSmsMessagesV2" : "getChatMessagesV2", {conversation, 0},
	    [this, target, sms, generation](bool ok, const QJsonValue &result) {
		    if (!ok || target != mActiveTarget || sms != mActiveSms || generation != mConversationGeneration) return;
		    sortedLater(result.toObject().value("list").toArray(), "time", false,
		                [this, target, sms, generation](QVariantList list) {
			                // Checked a second time because the sorted list is delivered later,
			                // and the conversation may have changed since the reply.
			                if (target != mActiveTarget || sms != mActiveSms || generation != mConversationGeneration)
				                return;
			                if (sms) {
				                for (QVariant &element : list) {
					                QVariantMap message = element.toMap();
					                if (message.contains("phone"))
						                message.insert("phone", phone(message.value("phone").toString()));
					                element = message;
				                }
				                list = mSmsState.merge(list, target);
			                }
			                // Events of its messages while the check runs are of known messages.
			                mHistoryCheck.ids.reserve(list.size());
			                for (const QVariant &message : std::as_const(list))
				                mHistoryCheck.ids.insert(message.toMap().value("id").toString());
			                refreshVisibility(generation, target, sms, list, 0, {});
		                });
	    },
	    true);
}

void Tovik7Service::setConversationVisible(bool visible) {
	if (visible == mConversationVisible) return;
	// Set before loading, since loadMessages() returns at once while the conversation is not
	// visible.
	mConversationVisible = visible;
	if (visible) loadMessages();
}

QVariantList Tovik7Service::messages() const {
	QVariantList result;
	result.reserve(mMessages.size());
	// Read for every change of a long conversation: the key's conversation part is made once,
	// and each message's id takes the place of the one before in the same text.
	const QString prefix = messageKey({}, mActiveTarget, mActiveSms);
	QString key = prefix;
	for (const QVariant &element : mMessages) {
		// For team room 42 the prefix is "team:2:42:", ten characters. Cutting back to it and
		// appending id 7 gives "team:2:42:7", the form messageKey() makes.
		key.truncate(prefix.size());
		key.append(element.toMap().value("id").toString());
		if (mHiddenMessageKeys.contains(key)) continue;
		const QVariantMap *record = mReactionCache.find(key);
		result << (record ? Tovik7Chat::merge(element.toMap(), *record) : element);
	}
	return result;
}

// Applies the same hiding and reaction merge as messages(), for a single row. When it returns
// false, message is left untouched.
bool Tovik7Service::shown(const QVariant &element, const QString &key, QVariantMap &message) const {
	if (mHiddenMessageKeys.contains(key)) return false;
	const QVariantMap *record = mReactionCache.find(key);
	message = record ? Tovik7Chat::merge(element.toMap(), *record) : element.toMap();
	return true;
}

QVariantList Tovik7Service::withCheckEvents(QVariantList list) const {
	if (mHistoryCheck.generation != mConversationGeneration || mHistoryCheck.events.isEmpty()) return list;
	// Positions stay valid through the loop below, as new messages are only appended and the
	// sorting waits until the end.
	QHash<QString, qsizetype> rows;
	for (qsizetype at = 0; at < list.size(); ++at)
		rows.insert(list.at(at).toMap().value("id").toString(), at);
	bool added = false;
	for (auto event = mHistoryCheck.events.cbegin(); event != mHistoryCheck.events.cend(); ++event) {
		if (const auto row = rows.constFind(event.key()); row != rows.cend()) {
			list[*row] = Tovik7Chat::updated(list.at(*row).toMap(), *event);
		} else if (!mHistoryCheck.ids.contains(event.key())) {
			// A message that came after the history was read; one the check hid stays out.
			list << *event;
			added = true;
		}
	}
	// The sort is stable, so a message added with the same time as a listed one stays behind it.
	// Times are compared as text.
	if (added)
		std::stable_sort(list.begin(), list.end(), [](const QVariant &a, const QVariant &b) {
			return a.toMap().value("time").toString() < b.toMap().value("time").toString();
		});
	return list;
}

void Tovik7Service::placeRow(const QString &id, const QVariantMap &message) {
	const QString time = message.value("time").toString();
	const auto timeOf = [](const QVariant &element) { return element.toMap().value("time").toString(); };
	// Most come after the last one.
	if (mMessages.isEmpty() || timeOf(mMessages.constLast()) <= time) {
		// Skipping this would record the new data pointer and size over an outdated index, and
		// rowOf() would then take that index as current.
		rowOf(id); // the index is made before the list grows
		mMessages.append(message);
		mRowOf.insert(id, mMessages.size() - 1);
		// Appending may move the list's storage, so the pointer is taken again.
		mRowsData = mMessages.constData();
		mRowsSize = mMessages.size();
		rowChanged(id, true);
		return;
	}
	// Needs the list sorted by time. A message goes after those of equal time: with 10:00, 10:05,
	// 10:05, 10:09, another 10:05 lands at position 3.
	const auto at =
	    std::upper_bound(mMessages.begin(), mMessages.end(), time,
	                     [&timeOf](const QString &t, const QVariant &element) { return t < timeOf(element); });
	mMessages.insert(at, message);
	// The rows behind the new one have shifted, so the whole list is announced instead of a single
	// row.
	messagesReplaced();
}

// Makes the next tellMessages() send messagesChanged(). Single row changes gathered so far are
// dropped, as the full list includes them.
void Tovik7Service::messagesReplaced() {
	++mMessagesRevision;
	mRowsChanged.clear();
}

void Tovik7Service::rowChanged(const QString &id, bool added) {
	// While a full announcement is pending, single rows need no record of their own.
	if (mMessagesRevision == mMessagesTold) mRowsChanged.append({id, added});
}

void Tovik7Service::tellMessages() {
	if (mMessagesRevision != mMessagesTold) {
		// Set before the signal, so a row changed by a slot during it is recorded for the next
		// round.
		mMessagesTold = mMessagesRevision;
		mRowsChanged.clear();
		emit messagesChanged();
		return;
	}
	// The queue is emptied first, so slots may record new changes without disturbing this loop.
	const auto rows = std::exchange(mRowsChanged, {});
	for (const auto &[id, added] : rows) {
		// Looked up by id each time, because the row may have moved or gone since it was recorded.
		const qsizetype row = rowOf(id);
		QVariantMap message;
		if (row < 0 || !shown(mMessages.at(row), messageKey(id, mActiveTarget, mActiveSms), message)) continue;
		if (added)
			emit messageAdded(message);
		else
			emit messageUpdated(id, message);
	}
}

qsizetype Tovik7Service::rowOf(const QString &id) const {
	const auto holds = [this, &id](qsizetype row) {
		return row >= 0 && row < mMessages.size() && mMessages.at(row).toMap().value("id").toString() == id;
	};
	const auto row = mRowOf.constFind(id);
	// A hit counts only if that row still holds the id; a stale position leads to a rebuild.
	if (row != mRowOf.cend() && holds(*row)) return *row;
	// An id the list as indexed does not hold: none of its messages.
	if (row == mRowOf.cend() && mRowsData == mMessages.constData() && mRowsSize == mMessages.size()) return -1;
	// The list changed since it was indexed (a history, a send, a message placed before others).
	mRowOf.clear();
	mRowOf.reserve(mMessages.size());
	for (qsizetype at = 0; at < mMessages.size(); ++at) {
		const QString key = mMessages.at(at).toMap().value("id").toString();
		// If an id occurs twice, the first row wins.
		if (!mRowOf.contains(key)) mRowOf.insert(key, at);
	}
	mRowsData = mMessages.constData();
	mRowsSize = mMessages.size();
	const qsizetype found = mRowOf.value(id, -1);
	return holds(found) ? found : -1;
}

QVariantMap Tovik7Service::messageById(const QString &id) const {
	const qsizetype row = rowOf(id);
	return row < 0 ? QVariantMap() : mMessages.at(row).toMap();
}

bool Tovik7Service::copyText(const QString &text) {
	QClipboard *clipboard = QGuiApplication::clipboard();
	if (!clipboard) return false;
	clipboard->setText(text, QClipboard::Clipboard);
	// Reading the text back shows whether the clipboard really took it.
	return clipboard->text(QClipboard::Clipboard) == text;
}

QString Tovik7Service::messageDate(const QString &value) const {
	return Tovik7Chat::date(value, QDateTime::fromMSecsSinceEpoch(mNow()));
}

QString Tovik7Service::messageDay(const QString &value) const {
	return Tovik7Chat::day(Tovik7Chat::timestamp(value), QDateTime::fromMSecsSinceEpoch(mNow()));
}

QString Tovik7Service::providerReceipt(const QString &status) const {
	return OrvelleUnread::providerReceipt(status);
}

// Status 3 is "Read" for team messages but gives no text for SMS, and neither does a status not
// listed here.
QString Tovik7Service::receiptStatus(int status, bool sms) const {
	switch (status) {
	case 0:
	case 1:
		return QStringLiteral("Sent");
	case 2:
		return QStringLiteral("Delivered");
	case 3:
		return sms ? QString() : QStringLiteral("Read");
	case 99:
		return QStringLiteral("Failed");
	default:
		return {};
	}
}

QString Tovik7Service::smsStatus(int status) const {
	// Tested first, because 99 is also above 1 and would otherwise read as "Delivered".
	if (status == 99) return QStringLiteral("Failed");
	return status > 1 ? QStringLiteral("Delivered") : QStringLiteral("Sent");
}

QVariantList Tovik7Service::reactionBadges(const QVariantMap &message) const {
	return Tovik7Chat::badges(message, mCurrentUserId);
}

bool Tovik7Service::canReact(const QVariantMap &message) const {
	return Tovik7Chat::permits(message, mActiveSms);
}

QVariantList Tovik7Service::emojiSearch(const QString &query, const QString &category, int tone) const {
	return Tovik7Emoji::search(query, category, tone);
}

QString Tovik7Service::emojiImage(const QString &emoji) const {
	return Tovik7Emoji::image(emoji);
}

QString Tovik7Service::emojiText(const QString &text, int size) const {
	return Tovik7Emoji::richText(text, size);
}
