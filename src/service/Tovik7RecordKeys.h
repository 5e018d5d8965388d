// The keys a kind of record the service sends is made of. What an event says beside them is no
// part of the record: one kept that took every key an event names would grow with each, and the
// cost of a key's size would stay with it, however few records the store's bound lets in. Any
// thread; immutable once made.
#pragma once

#include <QSet>
#include <QString>
#include <QVariantMap>
#include <initializer_list>

class Tovik7RecordKeys {
public:
	Tovik7RecordKeys(std::initializer_list<QString> keys);

	bool contains(const QString &key) const;
	// The record with its own keys alone.
	QVariantMap kept(const QVariantMap &record) const;

private:
	QSet<QString> mKeys;
};
