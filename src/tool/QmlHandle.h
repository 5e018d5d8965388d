// Base of the QML handles of UI-side mirrors (CallGui, ConferenceGui …): keeps its mirror alive,
// is owned by the QML engine from its construction on, and moves itself to the application's
// thread when made elsewhere (the core thread).
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QQmlEngine>
#include <QSharedPointer>
#include <QThread>

// Marks the constructor of a handle that QML itself makes (a declaration in a form).
struct MadeByQml {};

template <class T> class QmlHandle : public QObject {
public:
	explicit QmlHandle(QSharedPointer<T> core) : mCore(std::move(core)) {
		QQmlEngine::setObjectOwnership(this, QQmlEngine::JavaScriptOwnership);
		const QCoreApplication *app = QCoreApplication::instance();
		if (app && thread() != app->thread()) moveToThread(app->thread());
	}
	// Made by QML, in its own thread: the engine owns it already, and an ownership set here would
	// be data of the engine's own that it then replaces and leaks.
	QmlHandle(QSharedPointer<T> core, MadeByQml) : mCore(std::move(core)) {
	}

	QSharedPointer<T> getCore() const {
		return mCore;
	}
	T *getCoreRaw() const {
		return mCore.get();
	}

private:
	QSharedPointer<T> mCore;
};
