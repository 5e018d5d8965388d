/*
 * Prepares chat messages for display and lays updates over them: text is cut to a byte limit,
 * times become labels, and reactions are cleaned, counted and merged. The functions keep no
 * message state; maps to be changed are taken by value and returned. updated copies plain fields
 * itself and leaves reactions to merge, which compares versions so that an older set does not
 * replace a newer one. Both badges and merge read reactions through normalized, so they work with
 * the same cleaned lists.
 */
#include "Tovik7Chat.h"

#include "service/Tovik7JsonNumber.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <climits>

QString Tovik7Chat::cut(const QString &text) {
	// No code unit takes more than three bytes (a pair of surrogates takes four for two).
	if (text.size() * 3 <= TextLimit) return text;
	// Counts the bytes the text would take as UTF-8 while stepping through UTF-16 units: é counts
	// 2, € counts 3, and an emoji stored as a surrogate pair counts 4 for two units.
	qsizetype bytes = 0, units = 0;
	while (units < text.size()) {
		const char16_t unit = text.at(units).unicode();
		const bool pair =
		    QChar::isHighSurrogate(unit) && units + 1 < text.size() && text.at(units + 1).isLowSurrogate();
		const qsizetype size = pair ? 4 : unit < 0x80 ? 1 : unit < 0x800 ? 2 : 3;
		// Stops before the character that would pass the limit, so a pair is kept whole or left
		// out whole.
		if (bytes + size > TextLimit) break;
		bytes += size;
		units += pair ? 2 : 1;
	}
	return text.left(units);
}

QDateTime Tovik7Chat::timestamp(const QString &text) {
	// Digits past the milliseconds are dropped when a zone or the end follows: 10:00:00.123456Z
	// becomes 10:00:00.123Z.
	static const QRegularExpression longFraction(QStringLiteral("(\\.\\d{3})\\d+(?=Z|[+-]\\d\\d:?\\d\\d|$)"));
	QString trimmed = text.trimmed();
	trimmed.replace(longFraction, QStringLiteral("\\1"));
	const QDateTime withMs = QDateTime::fromString(trimmed, Qt::ISODateWithMs);
	return withMs.isValid() ? withMs : QDateTime::fromString(trimmed, Qt::ISODate);
}

QString Tovik7Chat::day(const QDateTime &time, const QDateTime &now) {
	if (!time.isValid()) return {};
	// Both times are made local before the dates are compared, as 23:30 UTC may already be
	// tomorrow for the user.
	const QDate date = time.toLocalTime().date();
	const QDate today = now.toLocalTime().date();
	if (date == today) return QStringLiteral("Today");
	if (date == today.addDays(-1)) return QStringLiteral("Yesterday");
	return date.toString(QStringLiteral("MM/dd/yyyy"));
}

QString Tovik7Chat::date(const QString &text, const QDateTime &now) {
	const QDateTime time = timestamp(text);
	if (!time.isValid()) return {};
	static const QLocale english(QLocale::English, QLocale::UnitedStates);
	return day(time, now) + QStringLiteral(" · ") + english.toString(time.toLocalTime().time(), "h:mm AP");
}

// Keeps each user once per emoji, in ascending order: the ids 3, 1, 3, 0 become 1, 3. An emoji
// left without users is dropped, so a badge cannot show a count of zero.
QVariantMap Tovik7Chat::normalized(const QVariantMap &reactions) {
	QVariantMap result;
	for (auto it = reactions.cbegin(); it != reactions.cend(); ++it) {
		if (it.key().isEmpty() || it.value().typeId() != QMetaType::QVariantList) continue;
		QSet<int> ids;
		for (const QVariant &element : it.value().toList()) {
			if (const auto id = Tovik7JsonNumber::whole(element, 1, INT_MAX)) ids.insert(int(*id));
		}
		if (ids.isEmpty()) continue;
		QList<int> sorted(ids.cbegin(), ids.cend());
		std::sort(sorted.begin(), sorted.end());
		QVariantList list;
		for (int id : sorted)
			list << id;
		result.insert(it.key(), list);
	}
	return result;
}

QVariantList Tovik7Chat::badges(const QVariantMap &message, const QString &currentUserId) {
	QVariantList result;
	const QVariantMap reactions = normalized(message.value("reactions").toMap());
	for (auto it = reactions.cbegin(); it != reactions.cend(); ++it) {
		const QVariantList users = it.value().toList();
		bool mine = false;
		// The ids are compared as decimal text, because the current user's id is a string.
		for (const QVariant &user : users)
			mine = mine || QString::number(user.toInt()) == currentUserId;
		result << QVariantMap{{"emoji", it.key()}, {"count", int(users.size())}, {"mine", mine}, {"users", users}};
	}
	return result;
}

// The newer name wins whenever it is present, even if its map is empty.
QVariantMap Tovik7Chat::capabilities(const QVariantMap &message) {
	return message.contains("reactionCapabilities") ? message.value("reactionCapabilities").toMap()
	                                                : message.value("capabilities").toMap();
}

bool Tovik7Chat::permits(const QVariantMap &message, bool sms) {
	const QVariantMap capability = capabilities(message);
	// A real boolean is required; the number 1 or the text "true" does not count.
	const auto isTrue = [&capability](const char *key) {
		const QVariant value = capability.value(key);
		return value.typeId() == QMetaType::Bool && value.toBool();
	};
	if (!isTrue("supported") || isTrue("textFallback")) return false;
	const QString scope = capability.value("scope").toString();
	if (!sms) return scope == "conversation";
	// For SMS a missing providerReactions refuses; it has to be present and not true.
	return scope == "workspace" && !isTrue("recipientVisible") && capability.contains("providerReactions") &&
	       !isTrue("providerReactions");
}

int Tovik7Chat::version(const QVariantMap &map) {
	const QVariant value = map.contains("reactionVersion") ? map.value("reactionVersion") : map.value("version");
	// Negative, fractional or past an int: read as no version at all.
	return int(Tovik7JsonNumber::whole(value, 0, INT_MAX).value_or(0));
}

// With version 5 held, an update of version 4 is ignored and one of version 5 is applied. The
// reactions are replaced as a whole, so an applied update that carries none clears them.
QVariantMap Tovik7Chat::merge(QVariantMap base, const QVariantMap &update) {
	const int next = version(update);
	if (next < version(base)) return base;
	base.insert("reactions", normalized(update.value("reactions").toMap()));
	base.insert("reactionVersion", next);
	const QVariantMap caps = capabilities(update);
	if (!caps.isEmpty()) base.insert("reactionCapabilities", caps);
	return base;
}

// A value that is no whole number within int range is read as 0.
int Tovik7Chat::status(const QVariant &value) {
	return int(Tovik7JsonNumber::whole(value, INT_MIN, INT_MAX).value_or(0));
}

QVariantMap Tovik7Chat::updated(QVariantMap message, const QVariantMap &update, bool cutText) {
	// Read before the loop overwrites it, for the comparison at the end.
	const int known = status(message.value("status"));
	bool reactions = false;
	for (auto field = update.cbegin(); field != update.cend(); ++field) {
		const QString &key = field.key();
		// A cut text that is the beginning of the one already held would shorten it, so the longer
		// text stays.
		if (cutText && key == "msg" && message.value("msg").toString().startsWith(field.value().toString())) continue;
		if (key == "reactions" || key == "reactionVersion" || key == "reactionCapabilities") {
			// Held back from the plain copy: writing the new version now would make merge compare
			// the update with itself.
			reactions = true;
			continue;
		}
		message.insert(key, field.value());
	}
	if (reactions) message = merge(message, update);
	// The status does not go back: with 3 known, a late update carrying 1 leaves 3.
	if (message.contains("status")) message.insert("status", qMax(status(message.value("status")), known));
	return message;
}
