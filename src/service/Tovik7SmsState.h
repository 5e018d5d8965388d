// What this client knows of SMS messages beyond the server's history: the records the events
// and the sends told about, and the highest delivery status of each. A value member of the
// service; UI thread. Statuses never go down: 0 none, 1 sent, 2 and more delivered, 99 failed.
#pragma once

#include <QHash>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

class Tovik7SmsState {
public:
	// Merges an SMS record into the one of its id.
	void apply(const QVariantMap &entry);
	// The party's messages of the history joined by id with the known records, highest status
	// kept, sorted by time.
	QVariantList merge(const QVariantList &messages, const QString &phone) const;
	int status(const QString &id) const;
	void clear();

private:
	QHash<QString, QVariantMap> mEntries;
	QHash<QString, int> mStatuses;
};
