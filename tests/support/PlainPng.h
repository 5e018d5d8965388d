// A picture of one colour as PNG bytes, for a fake server to hand out or a test to compare with.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>

namespace orvelle::test {

inline QByteArray plainPng(const QSize &size = {8, 8}, const QColor &colour = Qt::darkCyan) {
	QImage image(size, QImage::Format_RGB32);
	image.fill(colour);
	QByteArray bytes;
	QBuffer buffer(&bytes);
	buffer.open(QIODevice::WriteOnly);
	image.save(&buffer, "PNG");
	return bytes;
}

} // namespace orvelle::test
