// Live chat: what the visitor's context says, as rows of the details panel and as the line under
// an incoming message. Addresses keep scheme, host, port and path only: a visitor's query strings
// and credentials have no place on the agent's screen.
#include "service/Tovik7LiveChatService.h"

#include "service/Tovik7Chat.h"
#include "service/Tovik7JsonNumber.h"

#include <QDateTime>
#include <QJsonValue>
#include <QLocale>
#include <QTimeZone>

namespace {
// The web address without query, fragment and user information; empty unless http or https.
QString cleaned(const QString &address) {
	const QUrl url(address, QUrl::TolerantMode);
	if (address.isEmpty() || !url.isValid() || url.isEmpty()) return {};
	const QString scheme = url.scheme().toLower();
	// Any other scheme, such as "file" or "javascript", gives an empty text, and the callers then
	// leave the entry out.
	if (scheme != u"https" && scheme != u"http") return {};
	return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toDisplayString();
}

// Takes whole seconds from 0 to one day (86400); a fraction, a negative number, a longer time or
// another JSON type gives an empty text.
QString duration(const QJsonValue &value) {
	const auto number = Tovik7JsonNumber::whole(value, 0, 86400);
	if (!number) return {};
	const int seconds = int(*number);
	if (seconds < 60) return QStringLiteral("%1 sec").arg(seconds);
	// 125 seconds read "2 min 5 sec".
	if (seconds < 3600) return QStringLiteral("%1 min %2 sec").arg(seconds / 60).arg(seconds % 60);
	// From an hour on the seconds are dropped: 3725 gives 3725 / 3600 = 1 and 125 / 60 = 2, so "1
	// hr 2 min".
	return QStringLiteral("%1 hr %2 min").arg(seconds / 3600).arg(seconds % 3600 / 60);
}
} // namespace

QVariantList Tovik7LiveChatService::visitorDetails(const QVariantMap &contextMap, const QString &timestamp) const {
	const QJsonObject context = QJsonObject::fromVariantMap(contextMap);
	const QJsonObject country = context.value("country").toObject();
	const QJsonObject device = context.value("device").toObject();
	QVariantList rows;
	// Values that are absent or were refused by cleaned() or duration() arrive here empty and get
	// no row, so the calls below need no checks of their own.
	const auto row = [&rows](const QString &label, const QString &value) {
		if (!value.isEmpty()) rows.append(QVariantMap{{"label", label}, {"value", value}});
	};
	const QString name = text(mThread.value("name"));
	// This name is treated as no name at all and gets no row.
	if (name != u"Website visitor") row("Name", name);
	row("Email (visitor supplied)", text(mThread.value("email")));
	row("Time on site before first message", duration(context.value("timeBeforeFirstMessageSeconds")));
	row("IP address", text(context.value("ipAddress")));
	row("City (approximate)", text(country.value("city")));
	row("State / region", text(country.value("region")));
	row("Country", text(country.value("name")));
	row("Page title", text(context.value("pageTitle")));
	row("Website", cleaned(text(context.value("website"))));
	row("Entry page", cleaned(text(context.value("entryPage"))));
	row("Current page", cleaned(text(context.value("pageUrl"))));
	const QString referrer = text(context.value("referrerUrl"));
	row("Referring page", cleaned(referrer));
	// The origin stands in only when no referrer address was sent. The test is on the raw text, so
	// an address that cleaned() refuses does not bring the origin in.
	if (referrer.isEmpty()) row("Referring page", cleaned(text(context.value("referrerOrigin"))));
	row("Browser", text(device.value("browser")));
	row("Operating system", text(device.value("os")));
	row("Device", text(device.value("type")));
	row("Language", text(context.value("language")));
	const QString zoneName = text(context.value("timezone"));
	row("Timezone", zoneName);
	// The message's time stamp, not the present moment, is what gets converted.
	const QDateTime moment = Tovik7Chat::timestamp(timestamp);
	const QTimeZone zone(zoneName.toUtf8());
	// A zone name Qt does not know still shows in the row above but gives no time. With
	// "America/New_York", a January stamp of 15:30 UTC reads 10:30 AM.
	if (moment.isValid() && !zoneName.isEmpty() && zone.isValid())
		row("Visitor's time", QLocale(QLocale::English, QLocale::UnitedStates)
		                          .toString(moment.toTimeZone(zone), QStringLiteral("MM/dd/yyyy · h:mm AP t")));
	row("Version details", text(device.value("versionAccuracy")));
	return rows;
}

// Builds one line from the parts that are present, so a separator never stands beside a missing
// one; the order of the add() calls is the order on screen.
QString Tovik7LiveChatService::contextText(const QJsonObject &context, const QString &name, const QString &email) {
	QStringList parts;
	const auto add = [&parts](const QString &part) {
		if (!part.isEmpty()) parts << part;
	};
	// A mode other than these two adds nothing.
	const QString mode = text(context.value("mode"));
	add(mode == u"offline_message" ? QStringLiteral("Offline message")
	    : mode == u"live_chat"     ? QStringLiteral("Live chat")
	                               : QString());
	add(name);
	// The mark tells the agent that the address is unverified.
	if (!email.isEmpty()) add(email + " (unverified)");
	const QJsonObject country = context.value("country").toObject();
	if (const QString code = text(country.value("code")); !code.isEmpty())
		add(code + " · " + text(country.value("name")) + " (approx.)");
	// Each address goes through cleaned(), so queries and credentials stay out of this line too.
	for (const char *key : {"website", "pageUrl", "referrerOrigin"})
		add(cleaned(text(context.value(key))));
	const QJsonObject device = context.value("device").toObject();
	// Collected apart so that the label follows the group once, and is left out when the device
	// reported none of the three.
	QStringList reported;
	for (const char *key : {"browser", "os", "type"})
		if (const QString part = text(device.value(key)); !part.isEmpty()) reported << part;
	if (!reported.isEmpty()) add(reported.join(" · ") + " (browser-reported)");
	add(text(context.value("language")));
	add(text(context.value("timezone")));
	return parts.join(" · ");
}
