// Small helpers the stand-in tests share.
#pragma once

#include <QDirIterator>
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

// The files under folder (at any depth) whose bytes contain text.
inline QStringList filesHolding(const QString &folder, const QByteArray &text) {
	QStringList found;
	QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
	while (it.hasNext()) {
		const QString path = it.next();
		if (readFile(path).contains(text)) found << path;
	}
	return found;
}

// The identifiers of the devices, in order.
inline QStringList ids(const std::list<std::shared_ptr<kestrova::AudioDevice>> &devices) {
	QStringList result;
	for (const auto &device : devices)
		result << QString::fromStdString(device->getId());
	return result;
}

} // namespace platform_test
