// Moments of the program's start-up on the steady clock (the one every process of the machine
// shares), so that a slow start shows where it went: the verbose log names each stage with the
// time since the first, and the start-up benchmark reads them against the moment it launched us.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

namespace StartupTimeline {
// Nanoseconds on the steady clock.
qint64 now();
// Records stage once (a restart of the core does not move it). Any thread.
void mark(const char *stage);
// The stages recorded so far, in order, with their time.
QList<QPair<QByteArray, qint64>> marks();
} // namespace StartupTimeline
