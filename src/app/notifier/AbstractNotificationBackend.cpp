#include "AbstractNotificationBackend.h"

DEFINE_ABSTRACT_OBJECT(AbstractNotificationBackend)

const QHash<int, AbstractNotificationBackend::Notification> AbstractNotificationBackend::Notifications = {
    {ReceivedMessage, {ReceivedMessage, 10}},
    {ReceivedCall, {ReceivedCall, 30}},
};

AbstractNotificationBackend::AbstractNotificationBackend(QObject *parent) : QObject(parent) {
}
