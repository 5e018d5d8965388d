// One reaction to a chat message as QML reads it: its text (as a rule one emoji) and who sent it.
#pragma once

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariant>

class Reaction {
	Q_GADGET
	Q_PROPERTY(QString body MEMBER body)
	Q_PROPERTY(QString address MEMBER address)
public:
	QString body;
	QString address; // URI only

	// Exact text: a skin-tone variant is another reaction.
	bool operator==(const Reaction &other) const;
	bool operator!=(const Reaction &other) const;
};

// A group of reactions of one text: {"body": text, "count": int}.
QVariant createReactionSingletonVariant(const QString &body, int count);

Q_DECLARE_METATYPE(Reaction)
