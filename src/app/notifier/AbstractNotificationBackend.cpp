/*
 * Fills the lookup from notification type to its constant, so each display time is written down
 * only once.
 */
#include "AbstractNotificationBackend.h"

DEFINE_ABSTRACT_OBJECT(AbstractNotificationBackend)

const QHash<int, AbstractNotificationBackend::Notification> AbstractNotificationBackend::Notifications = {
    {ReceivedMessage, MessageNotification},
    {ReceivedCall, CallNotification},
};

AbstractNotificationBackend::AbstractNotificationBackend(QObject *parent) : QObject(parent) {
}
