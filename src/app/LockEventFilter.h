// Hook for the desktop session's lock state. Nothing reports it on this platform yet: every
// native event passes through and the signal never fires.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

class LockEventFilter : public QObject, public QAbstractNativeEventFilter {
	Q_OBJECT
public:
	explicit LockEventFilter(QObject *parent = nullptr);

	bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

signals:
	void sessionLockedChanged(bool locked);
};
