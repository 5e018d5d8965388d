// Whole numbers read from what the service sends. A JSON number is a double, and converting a
// double outside an integer type's range is undefined behaviour: every reader checks the range on
// the double first, here, and converts only a value that fits. Pure functions; any thread.
#pragma once

#include <QJsonValue>
#include <QVariant>
#include <optional>

class Tovik7JsonNumber {
public:
	// The largest whole number a double holds exactly (2^53); the widest bounds a reader may ask.
	static constexpr qint64 Largest = 9007199254740992;

	// number when it is whole and within [low, high] (bounds kept within ±Largest); nothing for a
	// fraction, an infinity, NaN or a value outside.
	static std::optional<qint64> whole(double number, qint64 low = -Largest, qint64 high = Largest);
	// The same for a JSON number; nothing for any other JSON type.
	static std::optional<qint64> whole(const QJsonValue &value, qint64 low = -Largest, qint64 high = Largest);
	// The same for a variant holding a number, as a JSON object's variant map holds them; nothing
	// for any other type (a text that reads as a number included).
	static std::optional<qint64> whole(const QVariant &value, qint64 low = -Largest, qint64 high = Largest);
	// A JSON number's integer part (the fraction dropped toward zero) when it lies within ±Largest.
	static std::optional<qint64> truncated(const QJsonValue &value);
};
