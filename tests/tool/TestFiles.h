// Small file and image-response helpers shared by the tool tests.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QQuickImageResponse>
#include <QQuickTextureFactory>
#include <QString>
#include <QtTest>
#include <memory>

namespace orvelle::test {

// The whole file; empty when it cannot be read.
inline QByteArray contentOf(const QString &path) {
	QFile file(path);
	return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes content to path; a file that cannot be opened fails the calling test.
inline void writeFile(const QString &path, const QByteArray &content) {
	QFile file(path);
	QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
	file.write(content);
}

// The picture a finished response hands the engine; null when it gives none.
inline QImage imageOf(QQuickImageResponse &response) {
	std::unique_ptr<QQuickTextureFactory> factory(response.textureFactory());
	return factory ? factory->image() : QImage();
}

} // namespace orvelle::test
