// Where a chat notification leads: the signed-in identity it belongs to (scope), the channel
// ("team", "sms" or "live"), the conversation and the text shown. Travels with the notification
// as a compact JSON payload and is checked again when a click brings it back.
#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

struct OrvelleNotificationRoute {
	QString scope;
	QString channel;
	QString target;
	QString title;

	static constexpr int TitleLimit = 256;

	// The route of a payload: version 1 and a valid route, else none.
	static std::optional<OrvelleNotificationRoute> parse(const QJsonObject &payload);
	bool valid() const;
	// {"channel", "scope", "target", "title", "version": 1}; empty for an invalid route.
	QJsonObject payload() const;

	bool operator==(const OrvelleNotificationRoute &other) const {
		return scope == other.scope && channel == other.channel && target == other.target && title == other.title;
	}
};
