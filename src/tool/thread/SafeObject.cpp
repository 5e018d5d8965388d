/*
 * Holds one QVariant and remembers whether it was read, so that an object nobody fetched can be
 * deleted when the value is replaced or the holder dies.
 */
#include "SafeObject.h"

#include <QJSEngine>
#include <QThread>

DEFINE_ABSTRACT_OBJECT(SafeObject)

SafeObject::SafeObject(QObject *) : QObject(nullptr) {
}

SafeObject::SafeObject(const QVariant &defaultValue, QObject *) : QObject(nullptr), mValue(defaultValue) {
	followHandle();
}

SafeObject::~SafeObject() {
	// With mHoldsObject set and mHandle null, the object is gone or was null: mValue may keep a
	// stale address that must not be dereferenced.
	if (!mValueRead && (!mHoldsObject || mHandle)) discardUnreadHandle(mValue);
}

QVariant SafeObject::getValue() const {
	mValueRead = true;
	if (mHoldsObject && !mHandle) return QVariant(mValue.metaType());
	return mValue;
}

void SafeObject::setDefaultValue(const QVariant &value) {
	mValue = value;
	followHandle();
}

void SafeObject::followHandle() {
	mHoldsObject = bool(mValue.metaType().flags() & QMetaType::PointerToQObject);
	mHandle = mHoldsObject ? mValue.value<QObject *>() : nullptr;
}

void SafeObject::onSetValue(const QVariant &value) {
	if (value == mValue) return;
	if (!mValueRead && (!mHoldsObject || mHandle)) discardUnreadHandle(mValue);
	mValue = value;
	followHandle();
	// Cleared before the signal: a slot that reads the value sets it again, and clearing it later
	// would let the next answer delete an object in use.
	mValueRead = false;
	emit valueChanged(mValue);
}

bool SafeObject::isDeleted() const {
	return mDeleted.load();
}

void SafeObject::markDeleted() {
	mDeleted.store(true);
}

void SafeObject::discardUnreadHandle(const QVariant &value) {
	if (!(value.metaType().flags() & QMetaType::PointerToQObject)) return;
	QObject *handle = value.value<QObject *>();
	// Only a parentless object handed to the engine is an answer's own handle.
	if (!handle || handle->parent() || QJSEngine::objectOwnership(handle) != QJSEngine::JavaScriptOwnership) return;
	// An object living in another thread is left to that thread's event loop.
	if (handle->thread() == QThread::currentThread())
		delete handle;
	else
		handle->deleteLater();
}
