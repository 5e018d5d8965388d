/*
 * Leaves its arguments untouched and answers false, on which Qt carries on with its own handling.
 */
#include "LockEventFilter.h"

LockEventFilter::LockEventFilter(QObject *parent) : QObject(parent) {
}

bool LockEventFilter::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) {
	Q_UNUSED(eventType)
	Q_UNUSED(message)
	Q_UNUSED(result)
	return false;
}
