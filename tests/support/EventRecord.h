// Events as text, in the order they came, from any thread: a recorder's signal handlers add to
// it in the thread that emits, the test reads it in its own.
#pragma once

#include <QMutex>
#include <QStringList>
#include <utility>

namespace orvelle::test {

class EventRecord {
public:
	void add(const QString &event) {
		QMutexLocker guard(&mMutex);
		mEvents << event;
	}
	QStringList events() const {
		QMutexLocker guard(&mMutex);
		return mEvents;
	}
	QStringList take() {
		QMutexLocker guard(&mMutex);
		return std::exchange(mEvents, {});
	}

private:
	mutable QMutex mMutex;
	QStringList mEvents;
};

} // namespace orvelle::test
