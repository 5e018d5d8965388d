// Base of the system notification backends (the desktop's own toasts). The program has none of
// its own yet; the notification types and their display times are shared with Notifier.
#pragma once

#include "tool/AbstractObject.h"

#include <QHash>
#include <QObject>
#include <QVariantMap>

class AbstractNotificationBackend : public QObject, public AbstractObject {
	Q_OBJECT
public:
	enum NotificationType { ReceivedMessage = 0, ReceivedCall = 1 };
	Q_ENUM(NotificationType)

	struct Notification {
		int type;
		int timeout; // seconds
	};
	// Constants, so that Notifier's table, made at load like this one, can read them in any order.
	static constexpr Notification MessageNotification{ReceivedMessage, 10};
	static constexpr Notification CallNotification{ReceivedCall, 30};
	static const QHash<int, Notification> Notifications;

	explicit AbstractNotificationBackend(QObject *parent = nullptr);

	virtual void sendNotification(NotificationType type, const QVariantMap &data) = 0;

signals:
	// The user clicked a toast; args say what it was about.
	void toastActivated(const QString &args);

	DECLARE_ABSTRACT_OBJECT
};
