// How the Assistant reads who the user is from the session document.
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace OrvelleSupervisorProtocol {
// The canonical decimal text of a whole number from 1 to 2^53 − 1 (a JSON number or its text);
// empty for anything else.
QString actor(const QJsonValue &value);
// The user is a client of the CRM with a valid CRM user id. The role is "crm" → "role", else
// "user" → "role", else "user" → "category", whichever first is present and not null.
bool client(const QJsonObject &session);
} // namespace OrvelleSupervisorProtocol
