// Runs one action (read, unread, hide, delete…) over several conversations and reports the
// outcome per conversation. The batch itself arrives with the conversation actions.
#pragma once

#include <QObject>

class OrvelleConversationBatch : public QObject {
	Q_OBJECT
public:
	explicit OrvelleConversationBatch(QObject *parent = nullptr);

	// Forgets the running batch: its results are ignored from now on.
	void reset();

signals:
	void changed();

private:
	quint32 mGeneration = 0;
};
