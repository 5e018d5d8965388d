// libFuzzer entry: any bytes as a JPEG file and as a bare TIFF block. The reader must not
// crash or allocate beyond the data, and whatever it reads must write back at size().
#include "tool/exif/QExifImageHeader.h"

#include <QBuffer>
#include <cstdlib>

namespace {
void silence(QtMsgType, const QMessageLogContext &, const QString &) {
}

void check(QExifImageHeader &header) {
	QByteArray out;
	QBuffer buffer(&out);
	buffer.open(QIODevice::WriteOnly);
	const qint64 predicted = header.size();
	if (header.write(&buffer) != predicted) std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
	static const bool quiet = (qInstallMessageHandler(silence), true);
	Q_UNUSED(quiet);
	QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
	{
		QBuffer buffer(&bytes);
		buffer.open(QIODevice::ReadOnly);
		QExifImageHeader header;
		if (header.loadFromJpeg(&buffer)) check(header);
	}
	{
		QBuffer buffer(&bytes);
		buffer.open(QIODevice::ReadOnly);
		QExifImageHeader header;
		if (header.read(&buffer)) check(header);
	}
	return 0;
}
