/*
 * Sends a message to assistive tools as a Qt accessibility event raised on an object.
 */
#include "AccessibilityHelper.h"

#include "app/App.h"

#include <QAccessible>
#include <QQuickWindow>

DEFINE_ABSTRACT_OBJECT(AccessibilityHelper)

AccessibilityHelper::AccessibilityHelper(QObject *parent) : QObject(parent) {
}

void AccessibilityHelper::announceMessage(const QString &message, QObject *context, bool assertive) {
	// The application object may not exist yet, so it is tested first; a main window that is still
	// null ends in the return below.
	if (!context && App::getInstance()) context = App::getInstance()->getMainWindow();
	if (!context) return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
	// The event can live on the stack, as updateAccessibility is done with it when it returns.
	QAccessibleAnnouncementEvent event(context, message);
	event.setPoliteness(assertive ? QAccessible::AnnouncementPoliteness::Assertive
	                              : QAccessible::AnnouncementPoliteness::Polite);
	QAccessible::updateAccessibility(&event);
#else
	// Announcement events arrive with Qt 6.8; until then there is nothing to send them with.
	Q_UNUSED(message)
	Q_UNUSED(assertive)
#endif
}
