// How the Assistant reads what the service sends: who the user is, the chat's message records and
// the links of a reply into the service's web application. Checks raise nothing: they answer
// false, empty text, an empty map or an empty URL.
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QUrl>
#include <QVariantMap>

namespace OrvelleSupervisorProtocol {
// A UUID in 8-4-4-4-12 hexadecimal digits (either case), version 1 to 8, variant 8, 9, a or b.
bool uuid(const QString &text);
// The canonical decimal text of a whole number from 1 to 2^53 − 1 (a JSON number or its text);
// empty for anything else.
QString actor(const QJsonValue &value);
// The user is a client of the CRM with a valid CRM user id. The role is "crm" → "role", else
// "user" → "role", else "user" → "category", whichever first is present and not null.
bool client(const QJsonObject &session);
// The identity reply describes the enabled, owner-only Assistant of exactly this owner.
bool identity(const QJsonObject &reply, const QString &actorId);
// One chat message as its record {"id", "role", "text", "createdAt", "requestId", "attachments",
// "actions", "workflow"}; an empty map when the object is refused. Attachments beyond the third
// or with a bad id, action ids that are no UUIDs, repeated or beyond the thirtieth, and a bad
// request id are dropped without refusing the message.
QVariantMap message(const QJsonObject &object);
// A reply's link to a page under /app/ of the service's own web host (relative links resolve on
// base's host); an empty URL for anything else, an api segment included.
QUrl link(const QString &text, const QUrl &base);
} // namespace OrvelleSupervisorProtocol
