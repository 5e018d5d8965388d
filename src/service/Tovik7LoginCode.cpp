/*
 * Builds the JSON bodies for signing in with an emailed code, and turns the replies into a
 * sentence for the user or a wait in seconds. The functions share no state; verifyBody extends
 * requestBody, so both steps send the same form of the email.
 */
#include "Tovik7LoginCode.h"

#include "service/Tovik7JsonNumber.h"

#include <QJsonDocument>
#include <QRegularExpression>

namespace Tovik7LoginCode {

// Does not trim: surrounding spaces fail here although requestBody would remove them. A domain
// without a dot fails too.
bool validEmail(const QString &email) {
	static const QRegularExpression pattern(QStringLiteral("^[^\\s@]+@[^\\s@]+\\.[^\\s@]+$"));
	return pattern.match(email).hasMatch();
}

bool validCode(const QString &code) {
	static const QRegularExpression pattern(QStringLiteral("^[0-9]{6}$"));
	return pattern.match(code).hasMatch();
}

QJsonObject requestBody(const QString &email, const QString &deviceId) {
	return {{"email", email.trimmed().toLower()}, {"device_id", deviceId}};
}

QJsonObject verifyBody(const QString &email, const QString &code, const QString &deviceId) {
	QJsonObject body = requestBody(email, deviceId);
	// Kept as text, so a code such as 012345 does not lose its leading zero.
	body.insert("code", code);
	body.insert("platform", "unknown");
	return body;
}

QString errorMessage(int status, const QByteArray &body) {
	// A body that is not a JSON object leaves this empty, and the status alone then decides the
	// sentence.
	const QString error = QJsonDocument::fromJson(body).object().value("error").toString();
	const QString generic = QStringLiteral("Tovik7 could not complete code sign-in. Please try again.");
	const QString invalidCode = QStringLiteral("That code is invalid or expired. Request a new code and try again.");
	switch (status) {
	case 0:
		return QStringLiteral("We couldn't reach Tovik7. Check your connection and try again.");
	case 400:
		if (error == "invalid_email") return QStringLiteral("Enter a valid email address.");
		return error == "invalid_code" ? invalidCode : generic;
	case 401:
		return invalidCode;
	case 404:
		return QStringLiteral("Email code sign-in is temporarily unavailable. Use your password or try again later.");
	case 409:
		return error == "account_not_provisionable" ? QStringLiteral("This account has no active phone extension.")
		                                            : generic;
	case 429:
		return QStringLiteral("Too many sign-in attempts. Please wait before trying again.");
	case 502:
	case 503:
		return QStringLiteral("Tovik7 sign-in is temporarily unavailable. Please try again.");
	default:
		return generic;
	}
}

// Gives -1 for a reply that is not a success or has an unusable wait; 0 is a valid wait.
int resendAfter(const QByteArray &body) {
	const QJsonObject reply = QJsonDocument::fromJson(body).object();
	if (reply.value("success") != QJsonValue(true)) return -1;
	const QJsonValue value = reply.value("resend_after");
	// A missing or null wait is no error and takes the default.
	if (value.isUndefined() || value.isNull()) return DefaultResendAfter;
	const auto seconds = Tovik7JsonNumber::whole(value, 0, MaxResendAfter);
	return seconds ? int(*seconds) : -1;
}

} // namespace Tovik7LoginCode
