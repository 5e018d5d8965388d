// How the live chat and the social inbox reach the service: the service hands them a closure that
// sends one operation with the current session's tokens and calls back with the HTTP status (0
// without an answer) and the reply as a JSON object. They never see the session itself.
#pragma once

#include <QJsonObject>
#include <QString>
#include <QUrlQuery>
#include <functional>

using Tovik7TransportDone = std::function<void(int status, const QJsonObject &reply)>;
using Tovik7Transport = std::function<void(const QString &operation, const QUrlQuery &query, const QJsonObject &body,
                                           bool hasBody, Tovik7TransportDone done)>;
