/*
 * Every frame swap restarts one single-shot timer, so the heap is looked at only after frames have
 * stopped for the whole interval, and is trimmed when enough of it is free.
 */
#include "IdleHeapTrim.h"

#include <QQuickWindow>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
constexpr int IdleMs = 500;
constexpr qint64 ThresholdBytes = 4 * 1024 * 1024;
} // namespace

IdleHeapTrim::IdleHeapTrim(QQuickWindow *window) : QObject(window), mThreshold(ThresholdBytes) {
	mIdle.setSingleShot(true);
	mIdle.setInterval(IdleMs);
	connect(&mIdle, &QTimer::timeout, this, &IdleHeapTrim::trimIfWorthIt);
	// Swapped on the render thread under the threaded render loop: the timer is restarted here.
	connect(window, &QQuickWindow::frameSwapped, this, [this] { mIdle.start(); }, Qt::QueuedConnection);
}

void IdleHeapTrim::setIdleMs(int ms) {
	mIdle.setInterval(ms);
}

void IdleHeapTrim::setThreshold(qint64 bytes) {
	mThreshold = bytes;
}

qint64 IdleHeapTrim::freeHeapBytes() {
#if defined(__GLIBC__)
	return static_cast<qint64>(mallinfo2().fordblks);
#else
	return -1;
#endif
}

void IdleHeapTrim::trimIfWorthIt() {
	const qint64 free = freeHeapBytes();
	// The first test stops the -1 of a C library without figures, which a threshold below zero
	// would otherwise let through.
	if (free < 0 || free < mThreshold) return;
#if defined(__GLIBC__)
	malloc_trim(0);
#endif
	emit trimmed();
}
