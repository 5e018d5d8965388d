// One attachment picture on its way to the QML engine. Fetched as an attachment download is: a
// request of its own network access that carries no cookies or earlier credentials and keeps
// none, redirects followed only where Tovik7Media::allowRedirect permits (three at most), a 200
// answer of at most ImageLimit bytes; then decoded, upright, within the size the engine asks.
// Works in the thread that makes it (the engine's loading thread), which must run an event loop.
#pragma once

#include <QImage>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QQuickImageResponse>
#include <QUrl>

class QNetworkReply;

class Tovik7AttachmentImageResponse : public QQuickImageResponse {
	Q_OBJECT
public:
	// The largest picture fetched: no attachment may be larger.
	static constexpr qint64 ImageLimit = 20971520;
	static constexpr int MaxRedirects = 3;
	static constexpr int TimeoutMs = 60000;

	// An invalid link fails at once (in the next turn of the event loop).
	Tovik7AttachmentImageResponse(const QUrl &link, const QSize &requestedSize);

	QQuickTextureFactory *textureFactory() const override;
	QString errorString() const override;
	void cancel() override;

private:
	void fetch(const QUrl &url);
	void fetched(QNetworkReply *reply);
	void finish(const QImage &image, const QString &error);

	QNetworkAccessManager mNetwork;
	QPointer<QNetworkReply> mReply;
	QUrl mLink;
	QSize mRequestedSize;
	int mHops = 0;
	bool mDone = false;
	QImage mImage;
	QString mError;
};
