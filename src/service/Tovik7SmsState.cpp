#include "Tovik7SmsState.h"

#include "service/Tovik7JsonNumber.h"

#include <algorithm>
#include <climits>

namespace {
// A delivery status; one that is not a whole int tells nothing, as none at all.
int statusOf(const QVariant &status) {
	return int(Tovik7JsonNumber::whole(status, INT_MIN, INT_MAX).value_or(0));
}
} // namespace

void Tovik7SmsState::apply(const QVariantMap &entry) {
	const QString id = entry.value("id").toString();
	if (id.isEmpty()) return;
	if (entry.contains("status")) mStatuses.insert(id, qMax(mStatuses.value(id), statusOf(entry.value("status"))));
	QVariantMap record = mEntries.value(id);
	for (auto it = entry.cbegin(); it != entry.cend(); ++it) {
		// An empty "files" text says nothing about the links already known.
		const bool emptyFiles =
		    it.key() == "files" && it.value().typeId() == QMetaType::QString && it.value().toString().isEmpty();
		if (emptyFiles && record.contains("files")) continue;
		record.insert(it.key(), it.value());
	}
	const int status = mStatuses.value(id);
	record.insert("status", status);
	if (status >= 1) {
		record.insert("pending", false);
		record.insert("unconfirmed", false);
	}
	mEntries.insert(id, record);
}

QVariantList Tovik7SmsState::merge(const QVariantList &messages, const QString &phone) const {
	QHash<QString, QVariantMap> byId;
	QStringList order;
	const auto put = [&byId, &order](const QString &id, const QVariantMap &message) {
		if (!byId.contains(id)) order << id;
		byId.insert(id, message);
	};
	for (const QVariant &element : messages) {
		const QVariantMap message = element.toMap();
		if (message.value("phone").toString() == phone) put(message.value("id").toString(), message);
	}
	for (auto it = mEntries.cbegin(); it != mEntries.cend(); ++it) {
		if (it->value("phone").toString() != phone) continue;
		QVariantMap message = byId.value(it.key());
		const int known = statusOf(message.value("status"));
		for (auto field = it->cbegin(); field != it->cend(); ++field)
			message.insert(field.key(), field.value());
		message.insert("status", qMax(statusOf(message.value("status")), known));
		put(it.key(), message);
	}
	QVariantList result;
	for (const QString &id : std::as_const(order)) {
		QVariantMap message = byId.value(id);
		message.insert("status", qMax(statusOf(message.value("status")), status(id)));
		result << message;
	}
	std::stable_sort(result.begin(), result.end(), [](const QVariant &a, const QVariant &b) {
		return a.toMap().value("time").toString() < b.toMap().value("time").toString();
	});
	return result;
}

int Tovik7SmsState::status(const QString &id) const {
	return mStatuses.value(id);
}

void Tovik7SmsState::clear() {
	mEntries.clear();
	mStatuses.clear();
}
