// The e-mailed-code sign-in's checks, request bodies and reply readings. Without state.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace Tovik7LoginCode {
// Longest wait the service may ask for before another code, in seconds.
constexpr int MaxResendAfter = 86400;
// Wait when the reply names none.
constexpr int DefaultResendAfter = 60;

// "something@somewhere.tld" without blanks.
bool validEmail(const QString &email);
// Exactly six ASCII digits.
bool validCode(const QString &code);
// {"email": trimmed and lower-cased, "device_id"}.
QJsonObject requestBody(const QString &email, const QString &deviceId);
// requestBody plus "code" as given and "platform".
QJsonObject verifyBody(const QString &email, const QString &code, const QString &deviceId);
// The sentence for a refused code request or code check.
QString errorMessage(int status, const QByteArray &body);
// Seconds before another code may be requested, or -1 for an unusable reply.
int resendAfter(const QByteArray &body);
} // namespace Tovik7LoginCode
