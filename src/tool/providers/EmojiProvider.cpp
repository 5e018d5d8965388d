/*
 * Serves emoji pictures through the loading code shared with ImageAsyncImageResponse, showing the
 * warning circle when that gives no image. The pictures come from a separate binary resource, so
 * registerPictures has to succeed before requests can find them there.
 */
#include "EmojiProvider.h"

#include "ImageProvider.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QQuickTextureFactory>
#include <QResource>

const QString EmojiProvider::ProviderId = QStringLiteral("emoji");

EmojiAsyncImageResponse::EmojiAsyncImageResponse(const QString &id, const QSize &requestedSize, qreal pixelRatio) {
	mPath = QStringLiteral(":/data/emoji/") + id;
	const QImage image = ImageAsyncImageResponse::loadResource(mPath, requestedSize, pixelRatio,
															   QStringLiteral("EmojiProvider"), mPath);
	imageGrabbed(image.isNull() ? ImageAsyncImageResponse::fallbackImage() : image);
}

EmojiProvider::EmojiProvider() : mPixelRatio(ImageAsyncImageResponse::screenPixelRatio()) {
}

QQuickImageResponse *EmojiProvider::requestImageResponse(const QString &id, const QSize &requestedSize) {
	return new EmojiAsyncImageResponse(id, requestedSize, mPixelRatio);
}

QString EmojiProvider::defaultPicturesPath() {
	// cleanPath folds the ".." in the text alone: a program in /opt/app/bin gets a path under
	// /opt/app/share.
	return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/orvelle/emoji.rcc");
}

bool EmojiProvider::registerPictures(const QString &rccPath) {
	// Absence is told apart from a file that does not register, so that it logs as information and
	// not as a warning.
	if (!QFileInfo::exists(rccPath)) {
		qInfo().noquote() << QStringLiteral("[EmojiProvider] No emoji pictures at `%1`.").arg(rccPath);
		return false;
	}
	if (!QResource::registerResource(rccPath)) {
		qWarning().noquote()
			<< QStringLiteral("[EmojiProvider] Unable to register the emoji pictures `%1`.").arg(rccPath);
		return false;
	}
	return true;
}
