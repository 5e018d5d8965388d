// Registration of the program's C++ classes with the QML type system: every module is at
// version 1.0, and each kind of registration is one line in App::initCppInterfaces().
#pragma once

#include <QQmlEngine>
#include <type_traits>

namespace QmlRegistration {

inline constexpr int VersionMajor = 1;
inline constexpr int VersionMinor = 0;
// What QML reports when it is asked to create an uncreatable type.
inline constexpr const char *UncreatableReason = "Uncreatable";

// A singleton made by factory(engine) the first time an engine uses the name; the engine keeps
// that object for its own life, so every engine has one of its own.
template <class T, class Factory> void singleton(const char *uri, const char *name, Factory factory) {
	qmlRegisterSingletonType<T>(uri, VersionMajor, VersionMinor, name,
	                            [factory](QQmlEngine *engine, QJSEngine *) -> QObject * { return factory(engine); });
}

// A singleton alone in a module of its own name (`import UtilsCpp` gives `UtilsCpp`), a child
// of the engine and destroyed with it.
template <class T> void ownModuleSingleton(const char *name) {
	singleton<T>(name, name, [](QQmlEngine *engine) { return new T(engine); });
}

// A singleton the program owns: one instance for the whole run, made on first use without a
// parent; no engine deletes it.
template <class T> void programSingleton(const char *uri, const char *name) {
	singleton<T>(uri, name, [](QQmlEngine *) -> QObject * {
		static T *const instance = new T();
		QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
		return instance;
	});
}

template <class T> void creatable(const char *uri, const char *name) {
	qmlRegisterType<T>(uri, VersionMajor, VersionMinor, name);
}

// QML may name the type (enums, property and argument types) but creating one fails.
template <class T> void uncreatable(const char *uri, const char *name) {
	qmlRegisterUncreatableType<T>(uri, VersionMajor, VersionMinor, name, UncreatableReason);
}

// QML receives such objects from code and may name the type; without a default constructor the
// registration carries no way to create one.
template <class T> void named(const char *uri, const char *name) {
	static_assert(!std::is_default_constructible_v<T>, "a named type must not be creatable from QML");
	qmlRegisterType<T>(uri, VersionMajor, VersionMinor, name);
}

} // namespace QmlRegistration
