// "image://tovik7attachment/<link>": the pictures of team and SMS message attachments, for the
// QML engine. They are fetched the way attachments are downloaded (Tovik7AttachmentImageResponse),
// never through the engine's own network access, which shares the client's cookies and follows
// any redirect. The link travels as base64url, which no URL handling changes on its way.
#pragma once

#include <QQuickAsyncImageProvider>
#include <QUrl>

class Tovik7AttachmentImageProvider : public QQuickAsyncImageProvider {
public:
	static constexpr char ProviderId[] = "tovik7attachment";

	// The image source of an attachment link on the service's own hosts; empty for any other link.
	static QString source(const QUrl &link);
	// The link of an id made by source(); invalid for any other text.
	static QUrl link(const QString &id);

	QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;
};
