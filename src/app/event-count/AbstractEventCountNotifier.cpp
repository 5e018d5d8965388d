/*
 * Adds up missed calls and unread messages from a replaceable source. The mutex guards only the
 * pointer: countEvents() takes its own shared copy and counts outside the lock, so a source
 * replaced meanwhile stays alive until the count is done.
 */
#include "AbstractEventCountNotifier.h"

#include "tool/thread/Thread.h"

DEFINE_ABSTRACT_OBJECT(AbstractEventCountNotifier)

AbstractEventCountNotifier::AbstractEventCountNotifier(QObject *parent) : QObject(parent) {
}

int AbstractEventCountNotifier::getEventCount() const {
	Thread::mustBeInKestrovaThread(log().arg("int AbstractEventCountNotifier::getEventCount() const"));
	return countEvents();
}

int AbstractEventCountNotifier::getCurrentEventCount() const {
	Thread::mustBeInKestrovaThread(log().arg("int AbstractEventCountNotifier::getCurrentEventCount() const"));
	return countEvents();
}

int AbstractEventCountNotifier::countEvents() const {
	const auto source = eventCountSource();
	if (!source) return 0;
	// With 2 missed calls and 3 unread messages the count is 5, or 2 when both kinds of chat are
	// off.
	int count = source->getMissedCallsCount();
	if (source->getStandardChatEnabled() || source->getSecureChatEnabled())
		count += source->getUnreadChatMessageCount();
	return count;
}

void AbstractEventCountNotifier::setEventCountSource(std::shared_ptr<const EventCountSource> source) {
	QMutexLocker guard(&mSourceMutex);
	mSource = std::move(source);
}

std::shared_ptr<const EventCountSource> AbstractEventCountNotifier::eventCountSource() const {
	QMutexLocker guard(&mSourceMutex);
	return mSource;
}
