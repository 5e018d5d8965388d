// Reactions and delivery reports of a chat message mirror: read from the message in the core
// thread, grouped and labelled in the UI thread.
#include "ChatMessageCore.h"

#include "tool/UtilsBase.h"
#include "tool/ValueChange.h"
#include "tool/thread/Thread.h"

#include <QVariantMap>
#include <kestrova/address.h>
#include <kestrova/chat_message.h>
#include <kestrova/participant.h>

namespace {
// A participant's address as the lists compare it: cleaned, URI only.
QString cleanUri(const std::shared_ptr<const kestrova::Address> &address) {
	// An empty string stands for an unknown address, so an entry without one can still be listed.
	if (!address) return QString();
	// clean() changes the address it is called on, and this one is const and shared with its
	// owner, so a copy is cleaned.
	const auto copy = address->clone();
	copy->clean();
	return UtilsBase::coreStringToAppString(copy->asStringUriOnly());
}

// In one pass: a reaction's body is a peer's text, whose "%2" is no place for the count.
QString label(const QString &name, int count) {
	// With the body "%2" and a count of 3 this gives "%2 3"; two chained arg() calls would give "3
	// 3".
	return QStringLiteral("%1 %2").arg(name, QString::number(count));
}

// The reactions by body with their counts. A group moves to the end with each reaction it
// counts: the groups end in the order of the last reaction of each body.
QList<QVariant> groupReactions(const QList<Reaction> &reactions) {
	// Bodies A, B, A end as B with 1, then A with 2: the second A takes its group out and appends
	// it behind B.
	QList<QVariant> groups;
	for (const Reaction &reaction : reactions) {
		const auto found = std::find_if(groups.begin(), groups.end(),
		                                [&](const QVariant &group) { return group.toMap()["body"] == reaction.body; });
		if (found == groups.end()) {
			groups.append(createReactionSingletonVariant(reaction.body, 1));
			continue;
		}
		// toMap() gives a copy, so the raised count reaches the list only through the append. It
		// is taken before the erase, which makes the iterator invalid.
		QVariantMap group = found->toMap();
		group["count"] = group["count"].toInt() + 1;
		groups.erase(found);
		groups.append(group);
	}
	return groups;
}
} // namespace

// Reactions --------------------------------------------------------------------------------------

QString ChatMessageCore::readOwnReaction(const std::shared_ptr<kestrova::ChatMessage> &message) {
	const auto own = message->getOwnReaction();
	// An empty string means that the user has not reacted.
	return own ? UtilsBase::coreStringToAppString(own->getBody()) : QString();
}

QList<Reaction> ChatMessageCore::readReactions(const std::shared_ptr<kestrova::ChatMessage> &message) {
	QList<Reaction> reactions;
	for (const auto &reaction : message->getReactions()) {
		// The order of the message's own list is kept; groupReactions() derives the order of the
		// groups from it.
		if (!reaction) continue;
		reactions.append({UtilsBase::coreStringToAppString(reaction->getBody()), cleanUri(reaction->getFromAddress())});
	}
	return reactions;
}

// Lets the event handlers in the other source file use the cleaning, which is local to this one.
QString ChatMessageCore::reactionAddress(const std::shared_ptr<const kestrova::Address> &address) {
	return cleanUri(address);
}

// Writes the members directly and emits nothing: it runs in the constructor, in the core thread,
// where setReactions() would fail its thread check.
void ChatMessageCore::setInitialReactions(const std::shared_ptr<kestrova::ChatMessage> &message) {
	mOwnReaction = readOwnReaction(message);
	mReactions = readReactions(message);
	mReactionsSingletonMap = groupReactions(mReactions);
}

QString ChatMessageCore::getOwnReaction() const {
	return mOwnReaction;
}

void ChatMessageCore::setOwnReaction(const QString &reaction) {
	// Shares its signal with the reaction list, so a new own reaction also regroups the list as it
	// stands at that moment.
	setIfChanged(mOwnReaction, reaction, [this] { emit messageReactionChanged(); });
}

QList<Reaction> ChatMessageCore::getReactions() const {
	return mReactions;
}

void ChatMessageCore::setReactions(const QList<Reaction> &reactions) {
	Thread::mustBeInMainThread(log().arg(Q_FUNC_INFO));
	mReactions = reactions;
	// The groups are not touched here; the connection made in the constructor rebuilds them on
	// this signal.
	emit messageReactionChanged();
}

QList<QVariant> ChatMessageCore::getReactionsSingleton() const {
	return mReactionsSingletonMap;
}

// Groups A with 2 and B with 1 give "Reactions 3", "A 2", "B 1". Without reactions the list still
// holds its first line, with a total of 0.
QStringList ChatMessageCore::getReactionsSingletonAsStrings() const {
	QStringList labels;
	int total = 0;
	for (const QVariant &group : mReactionsSingletonMap) {
		const QVariantMap map = group.toMap();
		const int count = map["count"].toInt();
		labels.append(label(map["body"].toString(), count));
		total += count;
	}
	// Put in front only now, because the total is known after the loop.
	labels.prepend(label(mTotalReactionsLabel, total));
	return labels;
}

// Builds the groups from nothing but mReactions, so a change made only to the groups does not
// outlast the next call.
void ChatMessageCore::resetReactionsSingleton() {
	mReactionsSingletonMap = groupReactions(mReactions);
	emit singletonReactionMapChanged();
}

void ChatMessageCore::removeReaction(const QString &address) {
	bool removed = false;
	for (auto it = mReactions.begin(); it != mReactions.end();) {
		if (it->address != address) {
			++it;
			continue;
		}
		removeOneReactionFromSingletonMap(it->body);
		// erase() returns the next element, which is why the iterator is advanced by hand only for
		// entries that stay.
		it = mReactions.erase(it);
		removed = true;
	}
	// Comes after the last erase, so the groups are rebuilt from the shortened list. An address
	// that is not found emits nothing.
	if (removed) emit messageReactionChanged();
}

void ChatMessageCore::removeOneReactionFromSingletonMap(const QString &body) {
	const auto found = std::find_if(mReactionsSingletonMap.begin(), mReactionsSingletonMap.end(),
	                                [&](const QVariant &group) { return group.toMap()["body"] == body; });
	if (found == mReactionsSingletonMap.end()) return;
	if (found->toMap()["count"].toInt() == 1) mReactionsSingletonMap.erase(found);
	emit messageReactionChanged();
}

// Delivery reports -------------------------------------------------------------------------------

namespace {
// The groups every message shows, in their order.
constexpr KestrovaEnums::ChatMessageState ReportedStates[] = {
    KestrovaEnums::ChatMessageState::StateDisplayed, KestrovaEnums::ChatMessageState::StateDeliveredToUser,
    KestrovaEnums::ChatMessageState::StateDelivered, KestrovaEnums::ChatMessageState::StateNotDelivered};
} // namespace

QList<ImdnStatus> ChatMessageCore::computeDeliveryStatus(const std::shared_ptr<kestrova::ChatMessage> &message) {
	Thread::mustBeInKestrovaThread(QStringLiteral("ChatMessageCore::computeDeliveryStatus"));
	QList<ImdnStatus> statuses;
	if (!message) return statuses;
	// Asking state by state, instead of sorting afterwards, is what gives the list its order.
	for (const auto state : ReportedStates) {
		// The cast carries the number over unchanged, so the four states must have the same values
		// in both enums.
		for (const auto &report : message->getParticipantsByImdnState(kestrova::ChatMessage::State(state))) {
			if (!report) continue;
			const auto participant = report->getParticipant();
			const auto address = participant ? participant->getAddress() : nullptr;
			// A participant the core cannot name keeps the state asked for, without address
			// or time.
			const QDateTime time =
			    participant ? QDateTime::fromSecsSinceEpoch(qint64(report->getStateChangeTime())) : QDateTime();
			// The state is the one asked for. A report without an address is kept, and still
			// counts in its group.
			statuses.append(ImdnStatus(cleanUri(address), state, time));
		}
	}
	return statuses;
}

QList<ImdnStatus> ChatMessageCore::getImdnStatusList() const {
	return mImdnStatusList;
}

void ChatMessageCore::setImdnStatusList(const QList<ImdnStatus> &statuses) {
	mImdnStatusList = statuses;
	emit imdnStatusListChanged();
}

QVariantList ChatMessageCore::getImdnStatusAsSingletons() const {
	QVariantList groups;
	// The four groups start at 0, so they are there even before a report arrives.
	for (const auto state : ReportedStates)
		groups.append(createImdnStatusSingletonVariant(state, 0));
	// Two reports of StateDisplayed and one of StateDelivered give the counts 2, 0, 1, 0.
	for (const ImdnStatus &status : mImdnStatusList) {
		const auto found = std::find_if(groups.begin(), groups.end(), [&](const QVariant &group) {
			return group.toMap()["state"].value<KestrovaEnums::ChatMessageState>() == status.state;
		});
		if (found != groups.end()) {
			// The map is a copy and has to be written back, or the new count would be lost.
			QVariantMap group = found->toMap();
			group["count"] = group["count"].toInt() + 1;
			*found = group;
		} else if (!status.address.isEmpty()) {
			// A state outside the four gets its own group behind them, but only for a report that
			// has an address.
			groups.append(createImdnStatusSingletonVariant(status.state, 1));
		}
	}
	return groups;
}

QStringList ChatMessageCore::getImdnStatusListLabels() const {
	QStringList labels;
	// Same groups in the same order, those with a count of 0 included, so a label and its group
	// share one index.
	for (const QVariant &group : getImdnStatusAsSingletons()) {
		const QVariantMap map = group.toMap();
		labels.append(label(KestrovaEnums::toString(map["state"].value<KestrovaEnums::ChatMessageState>()),
		                    map["count"].toInt()));
	}
	return labels;
}
