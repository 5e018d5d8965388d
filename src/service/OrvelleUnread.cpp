/*
 * Turns the status words of providers into the few receipt words shown, and adds up unread
 * counters over a list of entry maps; nothing is kept between calls, since the set of keys already
 * counted lives only as long as one total.
 */
#include "OrvelleUnread.h"

#include "service/Tovik7JsonNumber.h"

#include <QVariantMap>
#include <string_view>
#include <unordered_set>

QString OrvelleUnread::providerReceipt(const QString &status) {
	const QString word = status.trimmed().toLower();
	if (word == "read" || word == "seen") return QStringLiteral("Read");
	if (word == "delivered") return QStringLiteral("Delivered");
	if (word == "accepted" || word == "sent" || word == "confirmed_sent") return QStringLiteral("Sent");
	if (word == "failed" || word == "undelivered") return QStringLiteral("Failed");
	if (word == "queued" || word == "pending") return QStringLiteral("Pending");
	if (word == "unknown" || word == "unconfirmed") return QStringLiteral("Unconfirmed");
	return {};
}

namespace {
// The standard library's string hash. A QSet of the keys of a long list (tens of thousands of
// short ids) took twice as long as everything else the count does; this one takes a fraction.
struct KeyHash {
	size_t operator()(const QString &key) const {
		return std::hash<std::u16string_view>{}(
		    std::u16string_view(reinterpret_cast<const char16_t *>(key.utf16()), size_t(key.size())));
	}
};
} // namespace

int OrvelleUnread::total(const QVariantList &entries, const QString &keyField,
                         const std::function<bool(const QVariantMap &)> &counted) {
	constexpr qint64 Largest = 2147483647;
	std::unordered_set<QString, KeyHash> seen;
	seen.reserve(size_t(entries.size()));
	qint64 sum = 0;
	for (const QVariant &element : entries) {
		const QVariantMap entry = element.toMap();
		const QString key = entry.value(keyField).toString();
		if (key.isEmpty() || seen.count(key)) continue;
		if (counted && !counted(entry)) continue;
		// Remembered only once counted has accepted it, so an entry that was refused does not hide
		// a later one with the same key.
		seen.insert(key);
		// "unread" is read only where "unreadCount" is absent; an "unreadCount" that holds no
		// number adds nothing.
		const QVariant counter = entry.contains("unreadCount") ? entry.value("unreadCount") : entry.value("unread");
		if (counter.typeId() == QMetaType::Bool) {
			sum += counter.toBool() ? 1 : 0;
			continue;
		}
		bool ok = false;
		const double value = counter.toDouble(&ok);
		if (ok) sum += Tovik7JsonNumber::whole(value, 0, Largest).value_or(0);
	}
	// The sum is kept in 64 bits and capped before it is narrowed: 4000000000 comes back as
	// 2147483647 instead of wrapping to a negative int.
	return int(qMin(sum, Largest));
}
