/*
 * Keeps one process-wide list of stage names and times behind a mutex, each name with its first
 * time.
 */
#include "StartupTimeline.h"

#include <QDebug>
#include <QMutex>
#include <chrono>

namespace {
QMutex gMutex;
QList<QPair<QByteArray, qint64>> gMarks;
} // namespace

qint64 StartupTimeline::now() {
	return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
	    .count();
}

void StartupTimeline::mark(const char *stage) {
	// Read before locking, so that a wait for another thread is not counted in the stage's time.
	const qint64 at = now();
	QMutexLocker lock(&gMutex);
	for (const auto &mark : std::as_const(gMarks))
		if (mark.first == stage) return;
	const qint64 first = gMarks.isEmpty() ? at : gMarks.first().second;
	gMarks.append({stage, at});
	// Nanoseconds become milliseconds: 12,345,678 ns after the first stage is logged as 12.3.
	qDebug().noquote() << QStringLiteral("[Startup] %1 after %2 ms").arg(stage).arg((at - first) / 1e6, 0, 'f', 1);
}

QList<QPair<QByteArray, qint64>> StartupTimeline::marks() {
	QMutexLocker lock(&gMutex);
	return gMarks;
}
