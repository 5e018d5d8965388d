#include "FileNameLimit.h"

#include <QStringView>

namespace {
qsizetype utf8Bytes(QStringView text) {
	qsizetype bytes = 0;
	for (qsizetype i = 0; i < text.size(); ++i) {
		const char16_t c = text.at(i).unicode();
		if (c < 0x80)
			bytes += 1;
		else if (c < 0x800)
			bytes += 2;
		else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
			bytes += 4;
			++i;
		} else
			bytes += 3; // a lone surrogate is written as U+FFFD
	}
	return bytes;
}
} // namespace

QString FileNameLimit::leftBytes(const QString &text, qsizetype maxBytes) {
	qsizetype bytes = 0;
	qsizetype end = 0;
	while (end < text.size()) {
		const bool pair = text.at(end).isHighSurrogate() && end + 1 < text.size() && text.at(end + 1).isLowSurrogate();
		const qsizetype units = pair ? 2 : 1;
		const qsizetype size = utf8Bytes(QStringView(text).mid(end, units));
		if (bytes + size > maxBytes) break;
		bytes += size;
		end += units;
	}
	return text.left(end);
}

QString FileNameLimit::fit(const QString &name, qsizetype maxBytes) {
	if (utf8Bytes(name) <= maxBytes) return name;
	const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
	const QString extension = dot > 0 ? name.mid(dot) : QString();
	const qsizetype extensionBytes = utf8Bytes(extension);
	if (extension.isEmpty() || extensionBytes > maxBytes / 2) return leftBytes(name, maxBytes);
	return leftBytes(name.left(dot), maxBytes - extensionBytes) + extension;
}
