#include "Tovik7JsonNumber.h"

#include <algorithm>
#include <cmath>

namespace {
using Whole = std::optional<qint64>;

// An integer held exactly (a JSON integer keeps all its digits): compared as it is, never
// rounded into range through a double.
Whole exact(qint64 number, qint64 low, qint64 high) {
	const qint64 from = std::max(low, -Tovik7JsonNumber::Largest);
	const qint64 to = std::min(high, Tovik7JsonNumber::Largest);
	return number >= from && number <= to ? Whole(number) : std::nullopt;
}
} // namespace

std::optional<qint64> Tovik7JsonNumber::whole(double number, qint64 low, qint64 high) {
	// Both bounds are exact doubles, and NaN fails the comparison: only a value that fits is cast.
	const double from = double(std::max(low, -Largest));
	const double to = double(std::min(high, Largest));
	if (!(number >= from && number <= to) || std::floor(number) != number) return std::nullopt;
	return qint64(number);
}

std::optional<qint64> Tovik7JsonNumber::whole(const QJsonValue &value, qint64 low, qint64 high) {
	if (!value.isDouble()) return std::nullopt;
	return whole(value.toVariant(), low, high);
}

std::optional<qint64> Tovik7JsonNumber::whole(const QVariant &value, qint64 low, qint64 high) {
	switch (value.typeId()) {
	case QMetaType::Int:
	case QMetaType::LongLong:
	case QMetaType::UInt:
		return exact(value.toLongLong(), low, high);
	case QMetaType::ULongLong:
		return value.toULongLong() <= quint64(Largest) ? exact(value.toLongLong(), low, high) : std::nullopt;
	case QMetaType::Double:
		return whole(value.toDouble(), low, high);
	default:
		return std::nullopt;
	}
}

std::optional<qint64> Tovik7JsonNumber::truncated(const QJsonValue &value) {
	if (!value.isDouble()) return std::nullopt;
	if (const QVariant number = value.toVariant(); number.typeId() == QMetaType::LongLong)
		return exact(number.toLongLong(), -Largest, Largest);
	return whole(std::trunc(value.toDouble()));
}
