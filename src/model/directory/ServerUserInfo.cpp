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
} // namespace

ServerUserInfo::ServerUserInfo(const QString &address) : mAddress(address) {
	const qsizetype start = authorityStart(address);
	qsizetype end = address.size();
	for (const QChar delimiter : {QChar('/'), QChar('?'), QChar('#')})
		if (const qsizetype at = address.indexOf(delimiter, start); at >= 0 && at < end) end = at;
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
