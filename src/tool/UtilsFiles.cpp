// File names, media types and checksums.
#include "Utils.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeDatabase>

namespace {
constexpr int MaxSafeFileNumber = 99;

// File storage is never encrypted in this program, so a file on disk can always be probed.
// (The settings store's answer, once it exists, is constant false.)
constexpr bool VfsEncrypted = false;

QString mimeName(const QString &path) {
	return QMimeDatabase().mimeTypeForFile(path).name();
}

QString mimeNameOfFile(const QFileInfo &info) {
	return QMimeDatabase().mimeTypeForFile(info).name();
}
} // namespace

QString Utils::getSafeFilePath(const QString &path, bool *ok) {
	if (ok) *ok = true;
	if (!QFileInfo::exists(path)) return path;

	const QFileInfo info(path);
	const QString stem = info.absolutePath() + "/" + info.baseName();
	const QString suffix = info.completeSuffix();
	for (int n = 1; n <= MaxSafeFileNumber; ++n) {
		// One-pass arg() so a "%" in the name is never taken for a placeholder; a name without
		// a suffix gets no trailing dot.
		QString candidate = QStringLiteral("%1 (%2)").arg(stem, QString::number(n));
		if (!suffix.isEmpty()) candidate += "." + suffix;
		if (!QFileInfo::exists(candidate)) return candidate;
	}
	if (ok) *ok = false;
	return QString();
}

QString Utils::generateSavedFilename(const QString &from, const QString &to) {
	static const QRegularExpression unfit(QStringLiteral("[<>:\"/\\\\?*+|_-]+"));
	auto clean = [](QString text) { return text.remove(unfit); };
	return QStringLiteral("%1_%2_%3")
		.arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss")), clean(from), clean(to));
}

QString Utils::getFileChecksum(const QString &filePath) {
	QFile file(filePath);
	if (!file.open(QIODevice::ReadOnly)) return QString();
	QCryptographicHash hash(QCryptographicHash::Sha256);
	if (!hash.addData(&file)) return QString();
	return QString::fromLatin1(hash.result().toHex());
}

bool Utils::isVideo(const QString &path) {
	return !path.isEmpty() && mimeName(path).contains("video/");
}

bool Utils::isPdf(const QString &path) {
	return !path.isEmpty() && mimeName(path).contains("application/pdf");
}

bool Utils::isText(const QString &path) {
	return !path.isEmpty() && mimeName(path).contains("text");
}

bool Utils::isImage(const QString &path) {
	if (path.isEmpty()) return false;
	const QFileInfo info(path);
	if (!info.exists() || VfsEncrypted) return mimeName(path).contains("image/");
	if (!mimeNameOfFile(info).contains("image/")) return false;
	QImageReader reader(path);
	return reader.canRead() && reader.imageCount() == 1;
}

bool Utils::isAnimatedImage(const QString &path) {
	if (path.isEmpty()) return false;
	const QFileInfo info(path);
	if (!info.exists() || !mimeNameOfFile(info).contains("image/")) return false;
	QImageReader reader(path);
	return reader.canRead() && reader.supportsAnimation() && reader.imageCount() > 1;
}

bool Utils::canHaveThumbnail(const QString &path) {
	return isImage(path) || isAnimatedImage(path) || isVideo(path);
}

bool Utils::fileExists(const QString &path) {
	return !path.isEmpty() && QFileInfo::exists(path);
}

QImage Utils::getImage(const QString &pUri) {
	const bool loadsByName = !QImage(pUri).isNull();
	QImageReader reader(pUri);
	reader.setAutoTransform(true);
	if (!loadsByName) reader.setDecideFormatFromContent(true);
	return reader.read();
}

QString Utils::getFilename(const QUrl &url) {
	return url.fileName(QUrl::FullyDecoded);
}

bool Utils::isInteger(const QString &text) {
	static const QRegularExpression digits(QRegularExpression::anchoredPattern(QStringLiteral("\\d+")));
	return digits.match(text).hasMatch();
}

QVariantList Utils::append(const QVariantList &a, const QVariantList &b) {
	return a + b;
}

bool Utils::stringMatchFormat(const QString &toMatch, const QRegularExpression &regExp) {
	return regExp.isValid() && regExp.match(toMatch).hasMatch();
}
