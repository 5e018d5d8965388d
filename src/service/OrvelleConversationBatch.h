// Runs one action (read, unread, hide, delete…) over several conversations and reports the
// outcome per conversation. The batch itself arrives with the conversation actions.
#pragma once

#include <QObject>

class OrvelleConversationBatch : public QObject {
	Q_OBJECT
public:
	explicit OrvelleConversationBatch(QObject *parent = nullptr);
};
