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
	countFrame();
	update();
}

void FPSCounter::countFrame() {
	const qint64 now = mClock();
	mFrameTimes.push_back(now);
	while (!mFrameTimes.empty() && mFrameTimes.front() < now - 1000)
		mFrameTimes.pop_front();
	const int count = int(mFrameTimes.size());
	mFps = (count + mPreviousCount) / 2;
	if (count != mPreviousCount) emit fpsChanged(mFps);
	mPreviousCount = count;
}
