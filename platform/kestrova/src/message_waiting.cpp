/*
 * Carries a message-waiting notice: a flag and a list of summaries with their counts, both set by
 * the constructors and only read by the methods here.
 */
#include "kestrova/message_waiting.h"

namespace kestrova {

MessageWaitingIndicationSummary::MessageWaitingIndicationSummary(int nbNew, int nbNewUrgent, int nbOld, int nbOldUrgent)
    : mNew(nbNew), mNewUrgent(nbNewUrgent), mOld(nbOld), mOldUrgent(nbOldUrgent) {
}

int MessageWaitingIndicationSummary::getNbNew() const {
	return mNew;
}

int MessageWaitingIndicationSummary::getNbNewUrgent() const {
	return mNewUrgent;
}

int MessageWaitingIndicationSummary::getNbOld() const {
	return mOld;
}

int MessageWaitingIndicationSummary::getNbOldUrgent() const {
	return mOldUrgent;
}

// The flag is taken as given and not derived from the summaries, so it can be true with an empty
// list.
MessageWaitingIndication::MessageWaitingIndication(
    bool messageWaiting, std::list<std::shared_ptr<const MessageWaitingIndicationSummary>> summaries)
    : mMessageWaiting(messageWaiting), mSummaries(std::move(summaries)) {
}

bool MessageWaitingIndication::hasMessageWaiting() const {
	return mMessageWaiting;
}

// Returns a copy of the list; the const summaries in it are shared.
std::list<std::shared_ptr<const MessageWaitingIndicationSummary>> MessageWaitingIndication::getSummaries() const {
	return mSummaries;
}

} // namespace kestrova
