// Texts of a request's address to the service, path segments and query values alike: every byte
// of the UTF-8 form but the unreserved characters written as %XX. QUrl's own encoding keeps "+"
// and the other sub-delimiters of a value as they are, and the service reads a query as a form,
// where "+" is a space: "+15555550142" would reach it as " 15555550142".
#pragma once

#include <QString>
#include <QUrl>
#include <QUrlQuery>

class Tovik7QueryEncoder {
public:
	static QString percentEncoded(const QString &text);
	// The url with the query's items in their order, keys and values encoded as above.
	static QUrl withQuery(QUrl url, const QUrlQuery &query);
};
