/*
 * Holds a fixed set of keys and copies from a record just the entries they name.
 */
#include "Tovik7RecordKeys.h"

Tovik7RecordKeys::Tovik7RecordKeys(std::initializer_list<QString> keys) : mKeys(keys) {
}

bool Tovik7RecordKeys::contains(const QString &key) const {
	return mKeys.contains(key);
}

QVariantMap Tovik7RecordKeys::kept(const QVariantMap &record) const {
	QVariantMap own;
	// A key the record lacks is skipped, not added as a null value.
	for (const QString &key : mKeys)
		if (const auto it = record.constFind(key); it != record.cend()) own.insert(key, *it);
	return own;
}
