#include "FPSCounter.h"

#include <QDateTime>

FPSCounter::FPSCounter(QQuickItem *parent)
    : QQuickPaintedItem(parent), mClock([] { return QDateTime::currentMSecsSinceEpoch(); }) {
	setFlag(QQuickItem::ItemHasContents);
	// Shown again: start the chain of repaints anew.
	connect(this, &QQuickItem::visibleChanged, this, [this] { update(); });
}

int FPSCounter::fps() const {
	return mFps;
}

void FPSCounter::setClock(Clock clock) {
	mClock = std::move(clock);
}

void FPSCounter::paint(QPainter *) {
	if (!isVisible()) return;
	const bool changed = countFrame();
	// Painting runs in the render thread while the item's own thread waits: the count is
	// announced, and the next frame asked for, from the item's thread, where QML reads them.
	QMetaObject::invokeMethod(
	    this,
	    [this, changed] {
		    if (changed) emit fpsChanged(mFps);
		    update();
	    },
	    Qt::QueuedConnection);
}

bool FPSCounter::countFrame() {
	const qint64 now = mClock();
	mFrameTimes.push_back(now);
	while (!mFrameTimes.empty() && mFrameTimes.front() < now - 1000)
		mFrameTimes.pop_front();
	const int count = int(mFrameTimes.size());
	mFps = (count + mPreviousCount) / 2;
	const bool changed = count != mPreviousCount;
	mPreviousCount = count;
	return changed;
}
