#include "Reaction.h"

#include <QVariantMap>

bool Reaction::operator==(const Reaction &other) const {
	return body == other.body && address == other.address;
}

bool Reaction::operator!=(const Reaction &other) const {
	return !(*this == other);
}

QVariant createReactionSingletonVariant(const QString &body, int count) {
	return QVariantMap{{"body", body}, {"count", count}};
}
