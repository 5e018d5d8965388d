// An image response whose work is done before it is handed back: it finishes with a picture,
// or with an error text when there is none.
#pragma once

#include <QImage>
#include <QQuickImageResponse>

class ImmediateImageResponse : public QQuickImageResponse {
	Q_OBJECT
public:
	QQuickTextureFactory *textureFactory() const override;
	QString errorString() const override;

public slots:
	// Stores the picture and signals completion.
	void imageGrabbed(QImage image);

protected:
	// Signals completion without a picture.
	void fail(const QString &error);

private:
	QImage mImage;
	QString mError;
};
