#include "FetchConfig.h"

#include "tool/Paths.h"

#include <QDebug>
#include <QRegularExpression>
#include <QUrl>

QString FetchConfig::addressOf(const QString &path) {
	if (path.isEmpty() || !QUrl(path, QUrl::TolerantMode).scheme().isEmpty()) return path;
	const QString file = Paths::getConfigFilePath(path, false);
	// As a file's address: a "?", "#" or "%" of its name would begin a query, a fragment or an
	// escape, and the core would read another file.
	return file.isEmpty() ? file : QUrl::fromLocalFile(file).toString();
}

QString FetchConfig::getFetchConfig(const QString &path, bool *error) {
	if (error) *error = false;
	if (path.isEmpty()) return path;
	const QString result = addressOf(path);
	if (result.isEmpty()) {
		qWarning() << "Remote provisioning path cannot be retrieved. Command have been cleaned";
		if (error) *error = true;
	}
	return result;
}

QString FetchConfig::toProvisioningUri(const QString &path) {
	// A backslash is a path's separator ("https://host\\dir\\c.xml"), but before the path of a web
	// address that holds an "@" it makes two addresses of one text: read with its backslashes, the
	// host is after the "@"; with slashes, the user information becomes a piece of the path, which
	// messages name. Such a text names no address, rather than one the user did not mean.
	static const QRegularExpression webStart(QStringLiteral("^\\s*https?:[/\\\\]*"),
	                                         QRegularExpression::CaseInsensitiveOption);
	if (const QRegularExpressionMatch start = webStart.match(path); start.hasMatch()) {
		static const QRegularExpression pathStart(QStringLiteral("[/?#]"));
		const qsizetype end = path.indexOf(pathStart, start.capturedEnd());
		const QString authority = path.left(end < 0 ? path.size() : end);
		if (authority.contains(QLatin1Char('\\')) && authority.contains(QLatin1Char('@'))) return QString();
	}
	QString text = path;
	text.replace(QLatin1Char('\\'), QLatin1Char('/'));
	return QUrl(text, QUrl::TolerantMode).toString(QUrl::FullyEncoded);
}
