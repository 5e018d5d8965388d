// Rules of team messages shared by the messaging requests.
#pragma once

#include <QJsonValue>
#include <QString>

class OrvelleTeamMessage {
public:
	// A room id as the chat server takes it: the number of a positive decimal text without leading
	// zero, up to 2^53 - 1; JSON null for anything else.
	static QJsonValue room(const QString &id);
};
