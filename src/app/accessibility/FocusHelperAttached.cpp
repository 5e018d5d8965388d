/*
 * Filters the events of the item it is attached to and turns its focus changes into two flags for
 * QML bindings. Gaining focus sets them from the reason, losing it clears both, and the event
 * still goes on to the item.
 */
#include "FocusHelperAttached.h"

#include "FocusNavigator.h"

#include <QFocusEvent>

FocusHelperAttached::FocusHelperAttached(QObject *parent) : QObject(parent) {
	mItem = qobject_cast<QQuickItem *>(parent);
	// An object that is no QQuickItem gets no filter, so its flags never change.
	if (mItem) mItem->installEventFilter(this);
}

bool FocusHelperAttached::getKeyboardFocus() const {
	return mKeyboardFocus;
}

bool FocusHelperAttached::getOtherFocus() const {
	return mOtherFocus;
}

bool FocusHelperAttached::eventFilter(QObject *watched, QEvent *event) {
	if (!mItem || watched != mItem) return QObject::eventFilter(watched, event);
	if (event->type() == QEvent::FocusIn) {
		const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
		mKeyboardFocus = FocusNavigator::isKeyboardReason(reason);
		// This is the reason a plain setFocus or forceActiveFocus call gives; a mouse click has
		// its own and leaves the flag false.
		mOtherFocus = reason == Qt::OtherFocusReason;
	} else if (event->type() == QEvent::FocusOut) {
		mKeyboardFocus = false;
		mOtherFocus = false;
	} else {
		return QObject::eventFilter(watched, event);
	}
	// Both are announced after every focus change, so bindings re-read the pair together.
	emit keyboardFocusChanged();
	emit otherFocusChanged();
	return QObject::eventFilter(watched, event);
}
