/*
 * Follows focus through two channels of the application object: an event filter sees FocusIn
 * events and keeps whether the reason was Tab or back-tab, while focusObjectChanged names the
 * object. onFocusObjectChanged then reports the item together with the flag as the latest FocusIn
 * left it.
 */
#include "FocusNavigator.h"

#include <QFocusEvent>
#include <QGuiApplication>

bool FocusNavigator::isKeyboardReason(Qt::FocusReason reason) {
	return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
}

FocusNavigator::FocusNavigator(QObject *parent) : QObject(parent) {
	// Without a QGuiApplication the cast gives null and nothing is followed, so the application
	// object must exist first.
	if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
		connect(application, &QGuiApplication::focusObjectChanged, this, &FocusNavigator::onFocusObjectChanged);
		application->installEventFilter(this);
	}
}

bool FocusNavigator::doesLastFocusWasKeyboard() const {
	return mKeyboardFocus;
}

QQuickItem *FocusNavigator::getLastFocusItem() const {
	return mLastFocusItem;
}

bool FocusNavigator::eventFilter(QObject *watched, QEvent *event) {
	if (event->type() == QEvent::FocusIn)
		mKeyboardFocus = isKeyboardReason(static_cast<QFocusEvent *>(event)->reason());
	return QObject::eventFilter(watched, event);
}

void FocusNavigator::onFocusObjectChanged(QObject *focusObject) {
	auto *item = qobject_cast<QQuickItem *>(focusObject);
	mLastFocusItem = item;
	if (!item) return;
	emit focusChanged(item, mKeyboardFocus);
	emit lastFocusItemChanged();
}
