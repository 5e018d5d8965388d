// Thumbnail of a local image file, made at once in the engine's loading thread: at most
// 285 x 345, upright from the file's EXIF orientation, transparency on white, extreme
// aspect ratios cut to their top-left part. Always completes: with the picture, or with an
// error text when the file gives none.
#pragma once

#include "ImmediateImageResponse.h"
#include "tool/AbstractObject.h"

#include <QImage>

class ThumbnailAsyncImageResponse : public ImmediateImageResponse, public AbstractObject {
	Q_OBJECT
public:
	explicit ThumbnailAsyncImageResponse(const QString &id);

	// Null when the file gives no picture.
	static QImage createThumbnail(const QString &path);

private:
	QString mPath;
	DECLARE_ABSTRACT_OBJECT
};
