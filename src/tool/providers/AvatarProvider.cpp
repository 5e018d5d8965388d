#include "AvatarProvider.h"

#include <QDir>
#include <QFileInfo>

const QString AvatarProvider::ProviderId = QStringLiteral("avatar");

namespace {
QString withSeparator(const QString &path) {
	return path.endsWith('/') || path.endsWith(QDir::separator()) ? path : path + QDir::separator();
}
} // namespace

AvatarProvider::AvatarProvider(const QString &avatarsDirPath)
	: QQuickImageProvider(QQuickImageProvider::Image, QQmlImageProviderBase::ForceAsynchronousImageLoading),
	  mAvatarsPath(withSeparator(avatarsDirPath)) {
}

QImage AvatarProvider::requestImage(const QString &id, QSize *size, const QSize &) {
	QImage image;
	// Stored avatars are plain file names; anything else could reach outside the folder.
	const bool plainName = !id.isEmpty() && id != "." && id != ".." && !id.contains('/') && !id.contains('\\');
	if (plainName) {
		const QFileInfo file(mAvatarsPath + id);
		const QString folder = QFileInfo(mAvatarsPath).canonicalFilePath();
		// The canonical path also refuses a link inside the folder that points outside it.
		if (!folder.isEmpty() && QFileInfo(file.canonicalFilePath()).path() == folder) image.load(file.filePath());
	}
	if (size) *size = image.size();
	return image;
}
