/*
 * Carries a request to the core thread and its answer back. mCoreObject stays in the creating
 * thread and keeps the value; mModelObject, moved to the core thread if there is one, emits the
 * result. The bridge passes closures between them, and mCoreObject's valueChanged is forwarded as
 * this object's own.
 */
#include "VariantObject.h"

#include "Thread.h"

#include <QQmlEngine>

DEFINE_ABSTRACT_OBJECT(VariantObject)

VariantObject::VariantObject(const QString &name, QObject *parent) : VariantObject(name, QVariant(), parent) {
}

VariantObject::VariantObject(const QString &name, const QVariant &defaultValue, QObject *) : QObject(nullptr) {
	mName = name;
	mCoreObject = QSharedPointer<SafeObject>(new SafeObject(defaultValue), &ThreadHandoff::deleteLater);
	mModelObject = QSharedPointer<SafeObject>(new SafeObject(), &ThreadHandoff::deleteLater);
	// The model side answers in the core thread.
	if (QThread *coreThread = Thread::getKestrovaThread()) mModelObject->moveToThread(coreThread);
	// The shared pointers own both objects, so QML's garbage collector must not.
	QQmlEngine::setObjectOwnership(mCoreObject.get(), QQmlEngine::CppOwnership);
	QQmlEngine::setObjectOwnership(mModelObject.get(), QQmlEngine::CppOwnership);

	mBridge = Bridge::create(mCoreObject, mModelObject);

	// The connection stores its lambda, so strong references there would keep the bridge and
	// mCoreObject alive with it.
	QWeakPointer<Bridge> weakBridge = mBridge;
	QWeakPointer<SafeObject> weakCore = mCoreObject;
	connect(
	    mModelObject.get(), &SafeObject::setValue, mCoreObject.get(),
	    [weakBridge, weakCore](QVariant value) {
		    auto core = weakCore.toStrongRef();
		    auto bridge = weakBridge.toStrongRef();
		    if (!core || !bridge || core->isDeleted()) return SafeObject::discardUnreadHandle(value);
		    bridge->invokeToCore([target = core.get(), value]() {
			    // Checked again because the flag may be set between posting and running.
			    if (target->isDeleted())
				    SafeObject::discardUnreadHandle(value);
			    else
				    target->onSetValue(value);
		    });
	    },
	    Qt::DirectConnection);
	connect(mCoreObject.get(), &SafeObject::valueChanged, this, &VariantObject::valueChanged);
}

VariantObject::~VariantObject() {
	// Marked before anything is released, so closures still queued see the flag and drop their
	// work.
	mCoreObject->markDeleted();
	mModelObject->markDeleted();
	mBridge.reset();
	mModelObject.reset();
	mCoreObject.reset();
}

QVariant VariantObject::getValue() const {
	return mCoreObject->getValue();
}

void VariantObject::setDefaultValue(const QVariant &value) {
	mCoreObject->setDefaultValue(value);
}

void VariantObject::setValue(const QVariant &value) {
	// Takes the same path as a core answer: an equal value emits nothing.
	mCoreObject->onSetValue(value);
}

void VariantObject::requestValue() {
	emit mCoreObject->requestValue();
}

void VariantObject::invokeRequestValue() {
	requestTrigger()();
}

std::function<void()> VariantObject::requestTrigger() const {
	QWeakPointer<Bridge> weakBridge = mBridge;
	// Captures the bridge weakly and not this, so a call after the bridge is gone does nothing.
	return [weakBridge]() {
		auto bridge = weakBridge.toStrongRef();
		if (!bridge) return;
		bridge->invokeToCore([core = bridge->mCore]() {
			if (!core->isDeleted()) emit core->requestValue();
		});
	};
}
