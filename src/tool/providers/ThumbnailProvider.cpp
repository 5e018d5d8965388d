/*
 * Hands each id, taken as a file path, to a new thumbnail response.
 */
#include "ThumbnailProvider.h"
#include "ThumbnailAsyncImageResponse.h"

const QString ThumbnailProvider::ProviderId = QStringLiteral("thumbnail");

QQuickImageResponse *ThumbnailProvider::requestImageResponse(const QString &id, const QSize &) {
	return new ThumbnailAsyncImageResponse(id);
}
