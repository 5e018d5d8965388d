#include "OrvelleNotificationRoute.h"

#include "service/Tovik7SmsParty.h"

#include <QRegularExpression>

namespace {
// The pattern over the whole text: "$" alone would also end before a final line break.
QRegularExpression whole(const QString &pattern) {
	return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}
bool whole(const QRegularExpression &pattern, const QString &text) {
	return pattern.match(text).hasMatch();
}
} // namespace

bool OrvelleNotificationRoute::valid() const {
	static const QRegularExpression Scope = whole(QStringLiteral("[a-f0-9]{64}"));
	static const QRegularExpression Room = whole(QStringLiteral("[1-9][0-9]{0,17}"));
	static const QRegularExpression Conversation =
	    whole(QStringLiteral("[a-fA-F0-9]{8}-[a-fA-F0-9]{4}-[a-fA-F0-9]{4}-[a-fA-F0-9]{4}-[a-fA-F0-9]{12}"));
	if (!whole(Scope, scope) || title.size() > TitleLimit) return false;
	if (channel == u"team") return whole(Room, target);
	// Every party the service lists, in the one form its conversation opens with: a number
	// ("+4722123456", a short code) or a name ("Yahoo!", "Café").
	if (channel == u"sms") return Tovik7SmsParty::isKey(target);
	if (channel == u"live") return whole(Conversation, target);
	return false;
}

QJsonObject OrvelleNotificationRoute::payload() const {
	if (!valid()) return {};
	return {{"version", 1}, {"scope", scope}, {"channel", channel}, {"target", target}, {"title", title}};
}

std::optional<OrvelleNotificationRoute> OrvelleNotificationRoute::parse(const QJsonObject &payload) {
	const QJsonValue version = payload.value("version");
	if (!version.isDouble() || version.toDouble() != 1) return std::nullopt;
	const OrvelleNotificationRoute route{payload.value("scope").toString(), payload.value("channel").toString(),
	                                     payload.value("target").toString(), payload.value("title").toString()};
	if (!route.valid()) return std::nullopt;
	return route;
}
