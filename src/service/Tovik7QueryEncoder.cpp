#include "Tovik7QueryEncoder.h"

#include <QStringList>

QString Tovik7QueryEncoder::percentEncoded(const QString &text) {
	return QString::fromLatin1(text.toUtf8().toPercentEncoding());
}

QUrl Tovik7QueryEncoder::withQuery(QUrl url, const QUrlQuery &query) {
	QStringList items;
	for (const auto &[key, value] : query.queryItems(QUrl::FullyDecoded))
		items << percentEncoded(key) + '=' + percentEncoded(value);
	// Already encoded: StrictMode keeps every %XX as it stands. No items, no "?".
	url.setQuery(items.isEmpty() ? QString() : items.join('&'), QUrl::StrictMode);
	return url;
}
