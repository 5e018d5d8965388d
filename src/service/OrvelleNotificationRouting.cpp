/*
 * A click is parsed into pending, and take() hands it out at most once, since it empties the slot
 * before comparing the scopes.
 */
#include "OrvelleNotificationRouting.h"

void OrvelleNotificationRouting::clicked(const QJsonObject &payload, bool defaultAction) {
	if (!defaultAction) return;
	pending = OrvelleNotificationRoute::parse(payload);
}

std::optional<OrvelleNotificationRoute> OrvelleNotificationRouting::take() {
	if (!ready || !pending) return std::nullopt;
	const OrvelleNotificationRoute route = *pending;
	pending.reset();
	if (scope.isEmpty() || route.scope != scope) return std::nullopt;
	return route;
}
