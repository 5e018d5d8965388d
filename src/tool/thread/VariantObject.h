// Asynchronous answer for QML: shows a default until the core thread's result arrives, and
// follows every later re-run of the request.
#pragma once

#include "SafeConnection.h"
#include "SafeObject.h"
#include "tool/AbstractObject.h"

#include <QObject>
#include <QSharedPointer>
#include <QVariant>
#include <type_traits>

class VariantObject : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(QVariant value READ getValue NOTIFY valueChanged)
public:
	using Bridge = SafeConnection<SafeObject, SafeObject>;

	explicit VariantObject(const QString &name, QObject *parent = nullptr);
	VariantObject(const QString &name, const QVariant &defaultValue, QObject *parent = nullptr);
	~VariantObject() override;

	QVariant getValue() const;
	void setDefaultValue(const QVariant &value);
	// UI thread: an answer worked out in more hops than one request.
	void setValue(const QVariant &value);

	// Fires the request in the calling thread (the UI thread).
	void requestValue();
	// Fires the request from any thread, through the bridge.
	void invokeRequestValue();

	// fn runs in the core thread; its result (a QVariant or convertible) becomes the value.
	template <typename Func> void makeRequest(Func fn) {
		QWeakPointer<Bridge> weakBridge = mBridge;
		connect(
		    mCoreObject.get(), &SafeObject::requestValue, mModelObject.get(),
		    [weakBridge, fn]() {
			    auto bridge = weakBridge.toStrongRef();
			    if (!bridge) return;
			    bridge->invokeToModel([model = bridge->mModel, fn]() { emit model->setValue(toVariant(fn())); });
		    },
		    Qt::DirectConnection);
	}

	// Re-runs the request each time sender emits signal (in any thread).
	template <typename Sender, typename Signal> void makeUpdate(Sender *sender, Signal signal) {
		connect(sender, signal, mCoreObject.get(), requestTrigger(), Qt::DirectConnection);
	}

	// Re-runs the request when cond, given the signal's arguments in the sender's thread,
	// returns true.
	template <typename Sender, typename Base, typename... Args, typename Cond>
	void makeUpdateCond(Sender *sender, void (Base::*signal)(Args...), Cond cond) {
		auto trigger = requestTrigger();
		connect(
		    sender, signal, mCoreObject.get(),
		    [trigger, cond](Args... args) {
			    if (cond(args...)) trigger();
		    },
		    Qt::DirectConnection);
	}

signals:
	void valueChanged(QVariant value);

private:
	template <typename R> static QVariant toVariant(R &&result) {
		if constexpr (std::is_same_v<std::decay_t<R>, QVariant>) return result;
		else return QVariant::fromValue(std::forward<R>(result));
	}
	// A callable that asks for a new value through the bridge; safe from any thread and after
	// this object is gone.
	std::function<void()> requestTrigger() const;

	QString mName;
	QSharedPointer<SafeObject> mCoreObject;
	QSharedPointer<SafeObject> mModelObject;
	QSharedPointer<Bridge> mBridge;
	DECLARE_ABSTRACT_OBJECT
};
