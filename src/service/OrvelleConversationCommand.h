// A command that changes a whole conversation for the user (above all hiding it) carries a request
// id chosen here, saved before the first send and sent unchanged with every retry, until a reply
// acknowledges exactly that id: a lost reply never makes the service apply the command twice.
#pragma once

#include <QJsonObject>
#include <QString>

class OrvelleConversationCommand {
public:
	// Settings key of one command: "orvelle/conversation-command/" + sha256 of scope, channel and
	// conversation joined by line feeds.
	static QString key(const QString &scope, const QString &channel, const QString &conversationId);
	// The request id saved under key, or a new one saved there; empty when the store cannot be written.
	static QString prepare(const QString &key);
	// Whether the reply proves the service applied this very command to this one conversation.
	static bool acknowledged(int status, const QJsonObject &reply, const QString &channel,
	                         const QString &conversationId, const QString &requestId);
};
