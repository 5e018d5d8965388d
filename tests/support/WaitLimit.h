// The limit of a wait for something that does happen: what a quiet machine needs, grown with the
// sanitizer (SanitizerSlowdown) and with the load of the machine when the wait begins. A loaded
// machine runs more processes than it has cores, and each of ours gets its share of them only.
#pragma once

#include "SanitizerSlowdown.h"

#include <QByteArray>
#include <QFile>
#include <QThread>
#include <QtGlobal>
#include <algorithm>
#include <cmath>

namespace orvelle::test {

// Past this the machine is not loaded but stuck, which no longer wait is for.
inline constexpr int LoadFactorLimit = 4;

// The one-minute load average per core, rounded up, between 1 and LoadFactorLimit;
// ORVELLE_TEST_LOAD_FACTOR sets it instead (a run that knows its machine, or one that checks the
// waits at their quiet limit with 1).
inline int loadFactor() {
	bool given = false;
	const int set = qEnvironmentVariableIntValue("ORVELLE_TEST_LOAD_FACTOR", &given);
	if (given) return std::clamp(set, 1, LoadFactorLimit);
	QFile loadAverage(QStringLiteral("/proc/loadavg"));
	if (!loadAverage.open(QIODevice::ReadOnly)) return 1;
	bool read = false;
	const double load = loadAverage.readLine().split(' ').value(0).toDouble(&read);
	const int cores = std::max(1, QThread::idealThreadCount());
	if (!read) return 1;
	return std::clamp(int(std::ceil(load / cores)), 1, LoadFactorLimit);
}

// quietMs on a quiet machine, in a build without a sanitizer.
inline int waitLimit(int quietMs) {
	return quietMs * SanitizerSlowdown * loadFactor();
}

} // namespace orvelle::test
