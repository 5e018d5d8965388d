// The open conversation as the user reads and writes it: read marks of the messages on screen,
// typing notices and who else is typing.
#include "Tovik7Service.h"

#include "service/OrvelleTeamMessage.h"

namespace {
constexpr qint64 TypingNoticeMs = 3000;
} // namespace

void Tovik7Service::markDisplayed(const QVariantList &ids) {
	if (!mConversationVisible || !mHistoryReady || !isConnected() || mMarkInFlight || !mApplicationActive() ||
	    ids.isEmpty())
		return;
	QSet<QString> shown;
	for (const QVariant &id : ids)
		shown.insert(id.toString());
	const QString target = mActiveTarget;
	const bool sms = mActiveSms;
	// A room the server could not name by number: nothing to mark (never room 0).
	const QJsonValue conversation = sms ? QJsonValue(target) : OrvelleTeamMessage::room(target);
	if (conversation.isNull()) return;
	const quint32 generation = mConversationGeneration;
	const int epoch = currentEpoch();
	QJsonArray candidates;
	for (const QVariant &element : std::as_const(mMessages)) {
		const QVariantMap message = element.toMap();
		const QString id = message.value("id").toString();
		const bool inbound =
		    sms ? message.value("dir").toString() == "i" : message.value("from").toString() != mCurrentUserId;
		if (id.isEmpty() || !shown.contains(id) || !inbound || !message.value("unread").toBool() ||
		    mMarkedKeys.contains(messageKey(id, target, sms)))
			continue;
		candidates << id;
	}
	if (candidates.isEmpty()) return;
	mMarkInFlight = true;
	// Room and party lists asked for before this mark carry the old unread counts.
	++mDirectoryGeneration;
	rpc(
	    sms ? "markSmsMessagesReadV2" : "markChatMessagesReadV2", {conversation, candidates},
	    [this, target, sms, generation, epoch, candidates](bool ok, const QJsonValue &result) {
		    if (mReadMarkWait) mReadMarkWait->quit();
		    if (epoch != currentEpoch()) return;
		    mMarkInFlight = false;
		    if (!ok) return;
		    const QJsonArray confirmed =
		        OrvelleTeamMessage::acknowledged(result.toObject(), sms ? "sms" : "team", target, candidates);
		    if (confirmed.isEmpty()) return;
		    noteReadMarks(confirmed, target, sms, generation == mConversationGeneration);
		    directory(true);
		    emit changed();
	    },
	    false);
}

void Tovik7Service::settleReadMarks() {
	const QDeadlineTimer deadline(QuitReadMarkMs);
	// While one mark is under way the page's report would be turned away.
	awaitReadMark(deadline);
	emit shownMessagesRequested();
	awaitReadMark(deadline);
}

void Tovik7Service::awaitReadMark(const QDeadlineTimer &deadline) {
	if (!mMarkInFlight || deadline.hasExpired()) return;
	QEventLoop loop;
	mReadMarkWait = &loop;
	QTimer::singleShot(int(deadline.remainingTime()), &loop, &QEventLoop::quit);
	loop.exec(QEventLoop::ExcludeUserInputEvents);
	mReadMarkWait = nullptr;
}

void Tovik7Service::noteReadMarks(const QJsonArray &confirmed, const QString &conversation, bool sms,
                                  bool sameOpening) {
	QSet<QString> read;
	for (const QJsonValue &id : confirmed) {
		read.insert(id.toString());
		mMarkedKeys.insert(messageKey(id.toString(), conversation, sms));
	}
	// A record kept since its event would bring its "unread" back at the next merge.
	if (sms) mSmsState.markRead(read);
	if (!sameOpening || conversation != mActiveTarget || sms != mActiveSms) return;
	for (QVariant &element : mMessages) {
		QVariantMap message = element.toMap();
		if (!read.contains(message.value("id").toString())) continue;
		message.insert("unread", false);
		if (!sms) message.insert("status", 3);
		element = message;
		rowChanged(message.value("id").toString(), false);
	}
}

void Tovik7Service::notifyTyping() {
	const qint64 now = mNow();
	if (!isConnected() || mActiveSms || mActiveTarget.isEmpty() || now - mLastTypingNotice < TypingNoticeMs) return;
	mLastTypingNotice = now;
	rpc(
	    "notifyTyping", {mActiveTarget}, [](bool, const QJsonValue &) {}, false);
}

void Tovik7Service::sweepTyping() {
	if (mTyping.isEmpty()) return;
	const qint64 now = mNow();
	mTyping.removeIf([now](const QString &, const Typing &typing) { return typing.until <= now; });
	// Also when nothing went: the text is read again once a second while anyone types.
	emit changed();
}

QString Tovik7Service::typingText() const {
	if (!isConnected() || mActiveSms) return {};
	const qint64 now = mNow();
	QStringList users;
	mTyping.forEach([&](const QString &user, const Typing &typing) {
		if (user != mCurrentUserId && typing.room == mActiveTarget && now < typing.until) users << user;
	});
	if (users.isEmpty()) return {};
	// In the order of their ids, whoever started first.
	users.sort();
	QStringList names;
	for (const QString &user : std::as_const(users))
		names << personName(user);
	return names.join(", ") + (names.size() == 1 ? QStringLiteral(" is typing…") : QStringLiteral(" are typing…"));
}
