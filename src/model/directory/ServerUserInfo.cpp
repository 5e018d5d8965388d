#include "ServerUserInfo.h"

#include <QRegularExpression>
#include <QUrl>

namespace {
// Where the authority begins: after "<scheme>://", or at the start without a scheme.
qsizetype authorityStart(const QString &address) {
	static const QRegularExpression Scheme(QStringLiteral("^\\s*[A-Za-z][A-Za-z0-9+.-]*://"));
	const QRegularExpressionMatch match = Scheme.match(address);
	return match.hasMatch() ? match.capturedEnd() : 0;
}

// The first "/", "?" or "#" from there; the text's end without any.
qsizetype delimiterFrom(const QString &address, qsizetype from) {
	static const QRegularExpression Delimiter(QStringLiteral("[/?#]"));
	const qsizetype at = address.indexOf(Delimiter, from);
	return at < 0 ? address.size() : at;
}

// Whether host[:port] (a bracketed IPv6 host aside) ends with a ":" and something else than a
// port: the "/", "?" or "#" after it is then part of a password, not the authority's end.
bool portless(const QString &authority) {
	static const QRegularExpression Port(QStringLiteral(":[0-9]*$"));
	const QString host = authority.mid(authority.lastIndexOf(QChar(']')) + 1);
	return host.contains(QChar(':')) && !Port.match(host).hasMatch();
}
} // namespace

ServerUserInfo::ServerUserInfo(const QString &address) : mAddress(address) {
	const qsizetype start = authorityStart(address);
	qsizetype end = delimiterFrom(address, start);
	if (const qsizetype next = address.indexOf(QChar('@'), end);
	    next >= 0 && !address.mid(start, end - start).contains(QChar('@')) && portless(address.mid(start, end - start)))
		end = delimiterFrom(address, next);
	const qsizetype at = end > start ? address.lastIndexOf(QChar('@'), end - 1) : -1;
	if (at < start) return;
	const QString userInfo = address.mid(start, at - start);
	const qsizetype colon = userInfo.indexOf(QChar(':'));
	mGiven = true;
	mUser = QUrl::fromPercentEncoding(userInfo.left(colon < 0 ? userInfo.size() : colon).toUtf8());
	if (colon >= 0) mPassword = QUrl::fromPercentEncoding(userInfo.mid(colon + 1).toUtf8());
	mAddress = address.left(start) + address.mid(at + 1);
}

bool ServerUserInfo::isGiven() const {
	return mGiven;
}

QString ServerUserInfo::getUser() const {
	return mUser;
}

QString ServerUserInfo::getPassword() const {
	return mPassword;
}

QString ServerUserInfo::getAddress() const {
	return mAddress;
}
