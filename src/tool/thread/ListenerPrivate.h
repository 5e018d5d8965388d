// Non-template base of Listener<T, L>: carries the request to detach from the monitored object.
#pragma once

#include <QObject>

class ListenerPrivate : public QObject {
	Q_OBJECT
public:
	ListenerPrivate();

	// Runs in the model's own thread, at its next event-loop pass after removeListener().
	virtual void onRemoveListener();

signals:
	void removeListener();
};
