// The rule of every mirror setter: store the value and announce it only when it differs.
#pragma once

#include <utility>

template <class T, class Notify> bool setIfChanged(T &member, const T &value, Notify &&notify) {
	if (member == value) return false;
	member = value;
	std::forward<Notify>(notify)();
	return true;
}
