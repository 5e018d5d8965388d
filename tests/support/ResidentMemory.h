// The resident memory of this process as the kernel reports it: what the memory tests and the
// benchmarks compare.
#pragma once

#include <QByteArray>
#include <QFile>

// VmRSS of /proc/self/status, in kB; -1 where it cannot be read.
inline long residentKb() {
	QFile status(QStringLiteral("/proc/self/status"));
	if (!status.open(QIODevice::ReadOnly)) return -1;
	for (const QByteArray &line : status.readAll().split('\n'))
		if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
	return -1;
}
