/*
 * Stores the picture or the error text before emitting finished(), so that whoever reacts to the
 * signal already finds the result in place.
 */
#include "ImmediateImageResponse.h"

#include <QQuickTextureFactory>

QQuickTextureFactory *ImmediateImageResponse::textureFactory() const {
	return QQuickTextureFactory::textureFactoryForImage(mImage);
}

QString ImmediateImageResponse::errorString() const {
	return mError;
}

void ImmediateImageResponse::imageGrabbed(QImage image) {
	mImage = std::move(image);
	emit finished();
}

void ImmediateImageResponse::fail(const QString &error) {
	mError = error;
	emit finished();
}
