// A message-waiting indication of a voicemail server: whether messages wait, and a summary per
// kind of message. Immutable.
#pragma once

#include <list>
#include <memory>

namespace kestrova {

class MessageWaitingIndicationSummary {
public:
	MessageWaitingIndicationSummary(int nbNew, int nbNewUrgent, int nbOld, int nbOldUrgent);

	int getNbNew() const;
	int getNbNewUrgent() const;
	int getNbOld() const;
	int getNbOldUrgent() const;

private:
	const int mNew;
	const int mNewUrgent;
	const int mOld;
	const int mOldUrgent;
};

class MessageWaitingIndication {
public:
	MessageWaitingIndication(bool messageWaiting,
	                         std::list<std::shared_ptr<const MessageWaitingIndicationSummary>> summaries);

	bool hasMessageWaiting() const;
	std::list<std::shared_ptr<const MessageWaitingIndicationSummary>> getSummaries() const;

private:
	const bool mMessageWaiting;
	const std::list<std::shared_ptr<const MessageWaitingIndicationSummary>> mSummaries;
};

} // namespace kestrova
