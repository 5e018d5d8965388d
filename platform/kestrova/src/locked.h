// Accessors of library objects whose fields sit behind the object's own mMutex: one definition
// for every locked getter and setter instead of a hand-written pair each.
#pragma once

#include <mutex>
#include <type_traits>

namespace kestrova::detail {
// Scalars (bool, enums, numbers) are passed by value, everything else by const reference, the
// way the public headers declare their setters.
template <typename T> using SetterArg = std::conditional_t<std::is_scalar_v<T>, T, const T &>;
} // namespace kestrova::detail

#define KESTROVA_LOCKED_GETTER(Class, Type, Getter, field)                                                             \
	Type Class::Getter() const {                                                                                       \
		std::lock_guard<std::mutex> guard(mMutex);                                                                     \
		return field;                                                                                                  \
	}

#define KESTROVA_LOCKED_SETTER(Class, Type, Setter, field)                                                             \
	void Class::Setter(::kestrova::detail::SetterArg<Type> value) {                                                    \
		std::lock_guard<std::mutex> guard(mMutex);                                                                     \
		field = value;                                                                                                 \
	}

#define KESTROVA_LOCKED_PROPERTY(Class, Type, Getter, Setter, field)                                                   \
	KESTROVA_LOCKED_GETTER(Class, Type, Getter, field)                                                                 \
	KESTROVA_LOCKED_SETTER(Class, Type, Setter, field)
