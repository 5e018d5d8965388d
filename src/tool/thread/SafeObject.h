// A value holder used on both sides of a VariantObject.
#pragma once

#include "tool/AbstractObject.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <atomic>

class SafeObject : public QObject, public AbstractObject {
	Q_OBJECT
public:
	// A SafeObject never has a parent: it is held by a shared pointer and may change thread.
	explicit SafeObject(QObject *parent = nullptr);
	explicit SafeObject(const QVariant &defaultValue, QObject *parent = nullptr);
	~SafeObject() override;

	QVariant getValue() const;
	void setDefaultValue(const QVariant &value);
	void onSetValue(const QVariant &value);

	// Written once by the owner in the UI thread, read by the result relay in both threads.
	bool isDeleted() const;
	void markDeleted();

	// An answer can be a fresh QML handle (a …Gui the engine is to own). The engine takes it only
	// when QML reads it; one replaced, dropped or left behind unread has no owner, so it goes here.
	static void discardUnreadHandle(const QVariant &value);

signals:
	void requestValue();
	void setValue(QVariant value);
	void valueChanged(QVariant value);

private:
	// Follows an object held in mValue: a handle the engine owns goes with its garbage collection,
	// and a read afterwards must give null rather than a dangling pointer.
	void followHandle();

	std::atomic<bool> mDeleted{false};
	QVariant mValue;
	QPointer<QObject> mHandle;
	bool mHoldsObject = false;
	// Whether mValue has been read since it was set (defaults count as read: they are not ours).
	mutable bool mValueRead = true;
	DECLARE_ABSTRACT_OBJECT
};
