// Holds the click on a chat notification until it can be handed on: clicks that come before the
// signed-in identity is known wait (one slot, the latest click wins), and a click for another
// identity is dropped.
#pragma once

#include "service/OrvelleNotificationRoute.h"

class OrvelleNotificationRouting {
public:
	QString scope;
	// False until the first context; true from then on.
	bool ready = false;
	std::optional<OrvelleNotificationRoute> pending;

	// A click on the notification itself replaces the waiting one (a payload without a route
	// clears it); any other response is ignored.
	void clicked(const QJsonObject &payload, bool defaultAction);
	// The waiting click, once ready, when it belongs to the scope; it stops waiting either way.
	std::optional<OrvelleNotificationRoute> take();
};
