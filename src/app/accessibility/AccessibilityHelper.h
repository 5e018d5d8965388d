// Screen-reader announcements ("AccessibilityHelperCpp" in QML; the notification windows use it
// from code).
#pragma once

#include "tool/AbstractObject.h"

#include <QObject>

class AccessibilityHelper : public QObject, public AbstractObject {
	Q_OBJECT
public:
	explicit AccessibilityHelper(QObject *parent = nullptr);

	// Announces message for context, or for the main window when there is no context; nothing
	// without either. Assertive announcements interrupt the screen reader, polite ones wait.
	Q_INVOKABLE static void announceMessage(const QString &message, QObject *context = nullptr, bool assertive = false);

	DECLARE_ABSTRACT_OBJECT
};
