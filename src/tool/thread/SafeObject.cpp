#include "SafeObject.h"

DEFINE_ABSTRACT_OBJECT(SafeObject)

SafeObject::SafeObject(QObject *) : QObject(nullptr) {
}

SafeObject::SafeObject(const QVariant &defaultValue, QObject *) : QObject(nullptr), mValue(defaultValue) {
}

QVariant SafeObject::getValue() const {
	return mValue;
}

void SafeObject::setDefaultValue(const QVariant &value) {
	mValue = value;
}

void SafeObject::onSetValue(const QVariant &value) {
	if (value == mValue) return;
	mValue = value;
	emit valueChanged(mValue);
}

bool SafeObject::isDeleted() const {
	return mDeleted.load();
}

void SafeObject::markDeleted() {
	mDeleted.store(true);
}
