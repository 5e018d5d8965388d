// Rules of team messages shared by the messaging requests.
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
};
