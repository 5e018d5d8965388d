// How both start-up benchmarks print their launches that restore a saved session.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>

namespace RestoredReport {
// Per launch: stage -> ms since the launch.
using Runs = QList<QMap<QByteArray, double>>;

// The launch to the main page's first frame beside the bare window, with its split, and the part
// the program adds once signed in against a page's first show. The sign-in page shows while the
// session is read back, so the launch holds the signed-out start and then the main page; it is
// printed without a target of its own.
void print(const Runs &ours, const Runs &bare);
} // namespace RestoredReport
