#include "OrvelleUnread.h"

#include <QSet>
#include <QVariantMap>
#include <cmath>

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

int OrvelleUnread::total(const QVariantList &entries, const QString &keyField,
                         const std::function<bool(const QVariantMap &)> &counted) {
	constexpr qint64 Largest = 2147483647;
	QSet<QString> seen;
	seen.reserve(entries.size());
	qint64 sum = 0;
	for (const QVariant &element : entries) {
		const QVariantMap entry = element.toMap();
		const QString key = entry.value(keyField).toString();
		if (key.isEmpty() || seen.contains(key)) continue;
		if (counted && !counted(entry)) continue;
		seen.insert(key);
		const QVariant counter = entry.contains("unreadCount") ? entry.value("unreadCount") : entry.value("unread");
		if (counter.typeId() == QMetaType::Bool) {
			sum += counter.toBool() ? 1 : 0;
			continue;
		}
		bool ok = false;
		const double value = counter.toDouble(&ok);
		if (ok && std::isfinite(value) && value >= 0 && value == std::floor(value) && value <= Largest)
			sum += qint64(value);
	}
	return int(qMin(sum, Largest));
}
