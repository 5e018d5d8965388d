#include "Tovik7JsonNumber.h"

#include <algorithm>
#include <cmath>

std::optional<qint64> Tovik7JsonNumber::whole(double number, qint64 low, qint64 high) {
	// Both bounds are exact doubles, and NaN fails the comparison: only a value that fits is cast.
	const double from = double(std::max(low, -Largest));
	const double to = double(std::min(high, Largest));
	if (!(number >= from && number <= to) || std::floor(number) != number) return std::nullopt;
	return qint64(number);
}

std::optional<qint64> Tovik7JsonNumber::whole(const QJsonValue &value, qint64 low, qint64 high) {
	if (!value.isDouble()) return std::nullopt;
	return whole(value.toDouble(), low, high);
}

std::optional<qint64> Tovik7JsonNumber::truncated(const QJsonValue &value) {
	if (!value.isDouble()) return std::nullopt;
	return whole(std::trunc(value.toDouble()));
}
