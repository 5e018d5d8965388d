// How the start-up benchmarks print their launches: the median of each stage and the split, and
// the launches that restore a saved session.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>

namespace LaunchReport {
// Per launch: stage -> ms since the launch.
using Runs = QList<QMap<QByteArray, double>>;

// The median over the launches that reached stage; -1 for none.
double median(const Runs &runs, const QByteArray &stage);
// "  split of <name> (median ms from launch):" and each stage reached with its share since the one before.
void printSplit(const char *name, const Runs &runs, const QList<QByteArray> &stages);
// The launch to the main page's first frame beside the bare window, with its split, and the part
// the program adds once signed in against a page's first show. The sign-in page shows while the
// session is read back, so the launch holds the signed-out start and then the main page; it is
// printed without a target of its own.
void printRestored(const Runs &ours, const Runs &bare);
} // namespace LaunchReport
