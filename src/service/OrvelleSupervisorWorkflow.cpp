#include "OrvelleSupervisorWorkflow.h"

#include "service/Tovik7Endpoints.h"

#include <QRegularExpression>

bool OrvelleSupervisorWorkflow::browserURL(const QUrl &url, const QUrl &origin) {
	if (!url.isValid() || url.scheme() != u"https" || url.port(443) != 443 || !url.userInfo().isEmpty()) return false;
	const QString host = url.host(QUrl::FullyDecoded);
	if (host != origin.host(QUrl::FullyDecoded) && host != Tovik7Endpoints::fromSettings().accountHost) return false;
	// Every escape undone, an escaped slash included: "%2Fapi" is an api segment too.
	const QString path = QUrl::fromPercentEncoding(url.path(QUrl::FullyEncoded).toUtf8());
	static const QRegularExpression Api(QStringLiteral("/api(?:/|$)"), QRegularExpression::CaseInsensitiveOption);
	return !Api.match(path).hasMatch();
}
