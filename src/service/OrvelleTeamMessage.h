// Rules of team messages shared by the messaging requests, and of the record a team message is
// kept under in the keychain until the server has shown it back.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

class OrvelleTeamMessage {
public:
	// A room id as the chat server takes it: the number of a positive decimal text without leading
	// zero, up to 2^53 - 1; JSON null for anything else.
	static QJsonValue room(const QString &id);
	// The ids a mark-read reply confirms, each once: all its "readIds" when its "channel" and
	// "target" are the asked ones and every id is a text that was asked; else none.
	static QJsonArray acknowledged(const QJsonObject &reply, const QString &channel, const QString &target,
	                               const QJsonArray &ids);
	// Whether a record read back from the keychain may be shown and sent again in room by userId:
	// its own room and user as texts, a UUID id, a text, at most five https links (without user
	// information) and something to send.
	static bool recoverable(const QJsonObject &record, const QString &room, const QString &userId);
	// Whether a message the server returned is the record's message: same id (a text), text,
	// room, sender and links in the same order.
	static bool matches(const QJsonObject &record, const QJsonObject &message);
	// A server message's links: an array as it is, a comma-separated text split (empty pieces
	// dropped, none trimmed), nothing for anything else.
	static QJsonArray files(const QJsonValue &value);
};
