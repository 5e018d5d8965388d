// Small helpers the stand-in tests share.
#pragma once

#include <QFile>
#include <QStringList>
#include <QtTest>
#include <kestrova/media.h>

#include <list>
#include <memory>

namespace platform_test {

inline void writeFile(const QString &path, const QByteArray &content) {
	QFile file(path);
	QVERIFY(file.open(QIODevice::WriteOnly));
	file.write(content);
}

inline QByteArray readFile(const QString &path) {
	QFile file(path);
	return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The identifiers of the devices, in order.
inline QStringList ids(const std::list<std::shared_ptr<kestrova::AudioDevice>> &devices) {
	QStringList result;
	for (const auto &device : devices)
		result << QString::fromStdString(device->getId());
	return result;
}

} // namespace platform_test
