#include "ContactPhoto.h"

#include "AvatarProvider.h"

#include <QMutex>
#include <QSet>

namespace {
QMutex gMutex;
QSet<QString> gOrigins;

bool isWeb(const QUrl &url) {
	const QString scheme = url.scheme().toLower();
	return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

// One text per origin, whatever the case of its host or its port written out.
QString originKey(const QUrl &url) {
	const QString scheme = url.scheme().toLower();
	return scheme + "://" + url.host(QUrl::FullyEncoded).toLower() + ':' +
	       QString::number(url.port(scheme == u"https" ? 443 : 80));
}
} // namespace

QString ContactPhoto::shown(const QString &photo, const QString &bookUrl) {
	if (photo.startsWith(QStringLiteral("data:image/"), Qt::CaseInsensitive) ||
	    photo.startsWith(QStringLiteral("image://%1/").arg(AvatarProvider::ProviderId)))
		return photo;
	const QUrl url(photo, QUrl::StrictMode);
	const QUrl book(bookUrl, QUrl::StrictMode);
	// A photo's address holds no password (the card keeps none): one that does is no address of
	// the book's to send.
	if (!isWeb(url) || !url.userInfo().isEmpty() || !sameOrigin(url, book)) return {};
	QMutexLocker locker(&gMutex);
	gOrigins.insert(originKey(url));
	return photo;
}

bool ContactPhoto::allowedOrigin(const QUrl &url) {
	if (!isWeb(url)) return false;
	QMutexLocker locker(&gMutex);
	return gOrigins.contains(originKey(url));
}

bool ContactPhoto::sameOrigin(const QUrl &url, const QUrl &other) {
	return isWeb(url) && isWeb(other) && originKey(url) == originKey(other);
}
