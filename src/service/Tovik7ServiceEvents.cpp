// What the messaging server pushes over the channel: the agent runner's wake-up, reactions,
// presence and typing, SMS states, new messages with their desktop notifications, and the reload
// a burst of message events calls for.
#include "Tovik7Service.h"

#include "service/OrvelleUnread.h"
#include "service/Tovik7Assistant.h"
#include "service/Tovik7Chat.h"
#include "service/Tovik7SmsParty.h"

#include <QFutureWatcher>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QtConcurrent/QtConcurrentRun>

namespace {
constexpr qint64 TypingShownMs = 6000;
const QString SmsFailed =
    QStringLiteral("This text message could not be sent. Check the sending number and try again.");

bool reloads(const QString &method) {
	static const QSet<QString> methods{"newChatMessage",  "newSmsMessage",     "updateChatMessage", "updateSmsMessage",
	                                   "updateChatGroup", "updateChatUnreads", "updateSmsUnreads"};
	return methods.contains(method);
}
} // namespace

void Tovik7Service::serverEvent(const QJsonObject &frame) {
	// Thousands of these in a burst: the names are compared as Latin-1 views, not as texts made
	// for each comparison.
	const QString method = jsonText(frame.value(QLatin1String("method")));
	const QJsonValue payload = frame.value(QLatin1String("params")).toArray().at(0);
	if (method == QLatin1String("assistantWanted")) {
		const QJsonObject state = mAssistant->wanted();
		if (jsonText(frame.value("id")).isEmpty()) return;
		// The server matches its request by the id's own value: a number goes back as that number.
		const QJsonObject reply{{"id", frame.value("id")}, {"jsonrpc", "2.0"}, {"result", state}};
		socket().sendTextMessage(QString::fromUtf8(QJsonDocument(reply).toJson(QJsonDocument::Compact)));
		return;
	}
	if (method == QLatin1String("updateChatReaction") || method == QLatin1String("updateSmsReaction")) {
		const QVariantMap update = payload.toObject().toVariantMap();
		const bool sms = method == QLatin1String("updateSmsReaction");
		const QString conversation =
		    sms ? phone(jsonText(payload.toObject().value("phone"))) : jsonText(payload.toObject().value("room"));
		// A room the program does not know would keep its records to the end of the session;
		// its history, when it is opened, brings its reactions along.
		if (!conversation.isEmpty() && knownConversation(conversation, sms)) applyReaction(update, conversation, sms);
		return;
	}
	if (method == QLatin1String("updatePresence")) {
		presenceEvent(payload.toArray());
		return;
	}
	const bool newSms = method == QLatin1String("newSmsMessage");
	const bool newChat = method == QLatin1String("newChatMessage");
	if (newSms || method == QLatin1String("updateSmsMessage")) smsEvent(payload.toObject(), newSms);
	if (newChat || method == QLatin1String("updateChatMessage")) teamEvent(payload.toObject(), newChat);
	if (newSms || newChat) notifyMessage(payload.toObject(), newSms);
	// The directory's reload 250 ms after the first event of a burst: the timer is not restarted.
	if (!mDirectoryTimer.isActive() && reloads(method)) mDirectoryTimer.start(RefreshDebounceMs);
}

void Tovik7Service::presenceEvent(const QJsonArray &entries) {
	// Most frames hold a record or two: they are applied at once, without a slice in hand.
	if (entries.size() <= PresenceSlice && !mFrameRest) {
		presenceSlice(entries, 0, entries.size());
		return;
	}
	sliceFrame(entries.size(), PresenceSlice,
	           [this, entries](qsizetype from, qsizetype to) { presenceSlice(entries, from, to); });
}

void Tovik7Service::sliceFrame(qsizetype count, qsizetype slice, std::function<void(qsizetype, qsizetype)> range,
                               std::function<void()> done) {
	// One frame is in hand at a time (later frames wait for it), but a rest left over would be
	// overwritten: it ends first.
	while (continueFrame()) {
	}
	auto step = [count, slice, range = std::move(range), done = std::move(done), next = qsizetype(0)]() mutable {
		const qsizetype to = qMin(next + slice, count);
		range(next, to);
		next = to;
		if (next < count) return true;
		if (done) done();
		return false;
	};
	if (!step()) return;
	holdFrame(std::move(step));
}

void Tovik7Service::startAside(std::function<void()> work, std::function<void()> done) {
	while (continueFrame()) {
	}
	mFrameAside = QtConcurrent::run(std::move(work));
	drainAfter(mFrameAside);
	// Called once the work ended, or (a closed channel handles all at once) to wait for its end.
	holdFrame([this, done = std::move(done)] {
		mFrameAside.waitForFinished();
		done();
		return false;
	});
}

void Tovik7Service::holdFrame(std::function<bool()> rest) {
	mFrameRest = std::move(rest);
	if (!mFramesScheduled) {
		mFramesScheduled = true;
		postDrain();
	}
}

void Tovik7Service::drainAfter(const QFuture<void> &work) {
	auto *watcher = new QFutureWatcher<void>(this);
	connect(watcher, &QFutureWatcher<void>::finished, this, [this, watcher] {
		watcher->deleteLater();
		if (mFramesScheduled) postDrain();
	});
	watcher->setFuture(work);
}

bool Tovik7Service::continueFrame() {
	if (!mFrameRest) return false;
	auto rest = std::exchange(mFrameRest, nullptr);
	const quint32 generation = mFrameRestGeneration;
	if (rest() && generation == mFrameRestGeneration && !mFrameRest) mFrameRest = std::move(rest);
	return true;
}

void Tovik7Service::presenceSlice(const QJsonArray &all, qsizetype from, qsizetype to) {
	const qint64 now = mNow();
	const bool whole = from == 0 && to == all.size();
	QJsonArray part;
	for (qsizetype i = from; i < to; ++i) {
		const QJsonValue value = all.at(i);
		if (!whole) part.append(value);
		const QJsonObject entry = value.toObject();
		const QString user = jsonText(entry.value(QLatin1String("user")));
		if (user.isEmpty()) continue;
		// A user types in one room at a time; in a room the program does not know, in none it shows.
		const QString room = jsonText(entry.value(QLatin1String("typing")));
		if (room.isEmpty() || room == u'0' || !knownConversation(room, false))
			mTyping.remove(user);
		else
			mTyping.insert(user, {room, now + TypingShownMs});
	}
	const QJsonArray &slice = whole ? all : part;
	mTeamState.apply(slice);
	// The snapshot under way is older than these.
	if (mPresenceInFlight) mPresenceQueue.apply(slice);
	changedLater();
}

void Tovik7Service::changedLater() {
	if (std::exchange(mChangedPosted, true)) return;
	QMetaObject::invokeMethod(
	    this,
	    [this] {
		    mChangedPosted = false;
		    emit changed();
	    },
	    Qt::QueuedConnection);
}

bool Tovik7Service::inHistoryCheck(const QString &id) const {
	return mHistoryCheck.generation == mConversationGeneration && mHistoryCheck.ids.contains(id);
}

void Tovik7Service::smsEvent(const QJsonObject &payload, bool isNew) {
	QVariantMap entry = payload.toVariantMap();
	if (entry.contains("phone")) entry.insert("phone", phone(jsonText(payload.value("phone"))));
	const QString id = jsonText(payload.value("id"));
	const QString open = openParty();
	const auto inOpenHistory = [&] {
		return !open.isEmpty() && !id.isEmpty() && (mSmsState.shows(mMessages, open, id) || inHistoryCheck(id));
	};
	const bool kept = mSmsState.holds(id);
	if (!isNew && !kept && !inOpenHistory()) {
		// A failed SMS is said, whoever sent it.
		if (!id.isEmpty() && Tovik7Chat::status(entry.value("status")) == 99) {
			mError = SmsFailed;
			changedLater();
		}
		return;
	}
	// A status or an edit may come without its phone: a message the open conversation shows is
	// of the open party, though only the history brought it.
	if (entry.value("phone").toString().isEmpty() && mSmsState.record(id).value("phone").toString().isEmpty() &&
	    inOpenHistory())
		entry.insert("phone", open);
	const Tovik7SmsState::Applied applied = mSmsState.apply(entry, open);
	// Only the open party's messages are on screen: another party's record changes nothing
	// there, and the open one takes its one changed record.
	if (!open.isEmpty() && applied.party == open) {
		const qsizetype rows = mMessages.size();
		const qsizetype row = rowOf(id);
		mSmsState.merge(mMessages, open, id);
		// The window changes the one row, or adds the newest at the end; a message placed
		// before others moves the rows after it, and the list is read again.
		if (row >= 0 && mMessages.size() == rows && mMessages.at(row).toMap().value("id").toString() == id) {
			rowChanged(id, false);
		} else if (row < 0 && mMessages.size() == rows + 1 &&
		           mMessages.constLast().toMap().value("id").toString() == id) {
			mRowOf.insert(id, rows);
			mRowsData = mMessages.constData();
			mRowsSize = mMessages.size();
			rowChanged(id, true);
		} else {
			messagesReplaced();
		}
		changedLater();
	}
	if (!id.isEmpty() && applied.status == 99) {
		mError = SmsFailed;
		changedLater();
	}
	if (!id.isEmpty() && id == mAwaitedSms && applied.status > 0 && mSmsCompletion) {
		mAwaitedSms.clear();
		const auto completion = std::exchange(mSmsCompletion, nullptr);
		completion(applied.status != 99);
	}
}

void Tovik7Service::teamEvent(const QJsonObject &payload, bool isNew) {
	if (mActiveSms || mActiveTarget.isEmpty()) return;
	const QString id = jsonText(payload.value(QLatin1String("id")));
	if (id.isEmpty()) return;
	const QString room = jsonText(payload.value(QLatin1String("room")));
	if (!room.isEmpty() && room != mActiveTarget) return;
	const qsizetype row = rowOf(id);
	const bool checking = mHistoryCheck.generation == mConversationGeneration;
	const bool known = row >= 0 || inHistoryCheck(id) || (checking && mHistoryCheck.events.contains(id));
	// An update may come without its room: a message the open room shows is of the open room.
	if (room.isEmpty() && !known) return;
	if (!isNew && !known) return;
	const QVariantMap update = payload.toVariantMap();
	// The history on its way may not have it yet.
	if (checking) mHistoryCheck.events[id] = Tovik7Chat::updated(mHistoryCheck.events.value(id), update);
	if (row < 0) {
		if (isNew) placeRow(id, update);
	} else {
		const QVariantMap before = mMessages.at(row).toMap();
		const QVariantMap message = Tovik7Chat::updated(before, update);
		if (message.value("time") == before.value("time")) {
			mMessages[row] = message;
			rowChanged(id, false);
		} else {
			mMessages.removeAt(row);
			placeRow(id, message);
			messagesReplaced();
		}
	}
	changedLater();
}

QString Tovik7Service::openParty() const {
	return mActiveSms ? mActiveTarget : QString();
}

void Tovik7Service::notifyMessage(const QJsonObject &message, bool sms) {
	ensureTrayNotifications();
	// Runs for every new message of a burst: the cheaper checks come first, and the keys are
	// Latin-1 views rather than texts made for each lookup.
	if (message.isEmpty()) return;
	const QString from = sms ? QString() : jsonText(message.value(QLatin1String("from")));
	const bool inbound = sms ? message.value(QLatin1String("dir")).toString() == u"i" : from != mCurrentUserId;
	if (!inbound) return;
	const QString target =
	    sms ? phone(jsonText(message.value(QLatin1String("phone")))) : jsonText(message.value(QLatin1String("room")));
	// The user is looking at it.
	if (mConversationVisible && mActiveSms == sms && mActiveTarget == target && mApplicationActive()) return;
	const QString conversation = (sms ? QLatin1String("sms:") : QLatin1String("team:")) + target;
	if (mChatSettings.value(chatSettingKey(QLatin1String("muted/"), conversation)).toBool()) return;
	// A party shows as the page shows it: "(555) 019-8765", not "15550198765".
	mChatNotifier(sms ? QStringLiteral("sms") : QStringLiteral("team"), target,
	              sms ? Tovik7SmsParty::display(target) : personName(from),
	              jsonText(message.value(QLatin1String("id"))));
}

int Tovik7Service::unreadTotal(const QVariantList &list, bool sms, const QSet<QString> &hidden) {
	// One pass over the list, not a filtered copy first: a directory can hold tens of thousands.
	std::function<bool(const QVariantMap &)> shown;
	if (!hidden.isEmpty())
		shown = [&hidden, sms](const QVariantMap &entry) { return !hidden.contains(conversationKey(entry, sms)); };
	return OrvelleUnread::total(list, sms ? QStringLiteral("phone") : QStringLiteral("id"), shown);
}

void Tovik7Service::countUnread() {
	mTeamUnread = unreadTotal(mRoomList, false, mHiddenConversations);
	mSmsUnread = unreadTotal(mSmsPartyList, true, mHiddenConversations);
}

void Tovik7Service::takeUnread(const Conversations &counted, bool sms) {
	if (counted.hidden != mHiddenConversations) {
		countUnread();
		return;
	}
	(sms ? mSmsUnread : mTeamUnread) = counted.unread;
}

int Tovik7Service::teamUnread() const {
	return mTeamUnread;
}

int Tovik7Service::smsUnread() const {
	return mSmsUnread;
}

bool Tovik7Service::applicationActive() {
	return QGuiApplication::applicationState() == Qt::ApplicationActive;
}
