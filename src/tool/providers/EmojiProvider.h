// "image://emoji/<path>": the emoji pictures and the picker's icons from ":/data/emoji/",
// the id taken literally (no decoding, no query), the warning circle when a file is missing.
#pragma once

#include "ImmediateImageResponse.h"

#include <QImage>
#include <QQuickAsyncImageProvider>

class EmojiAsyncImageResponse : public ImmediateImageResponse {
	Q_OBJECT
public:
	// Complete on return, like the internal provider's response.
	EmojiAsyncImageResponse(const QString &id, const QSize &requestedSize, qreal pixelRatio);

private:
	QString mPath;
};

class EmojiProvider : public QQuickAsyncImageProvider {
public:
	static const QString ProviderId;

	// UI thread.
	EmojiProvider();

	// The emoji pictures come in a binary resource of their own (scripts/generate-emoji-resource.sh),
	// "emoji.rcc" in the package folder. Registers it under ":/data/emoji/"; false, with a log
	// line, when the file is absent or not a resource (the provider then answers its fallback).
	static bool registerPictures(const QString &rccPath = defaultPicturesPath());
	// <folder of the program>/../share/orvelle/emoji.rcc: the package folder, installed or in the
	// build tree.
	static QString defaultPicturesPath();

	QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;

private:
	const qreal mPixelRatio;
};
