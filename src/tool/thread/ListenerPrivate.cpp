#include "ListenerPrivate.h"

ListenerPrivate::ListenerPrivate() : QObject(nullptr) {
	connect(this, &ListenerPrivate::removeListener, this, &ListenerPrivate::onRemoveListener, Qt::QueuedConnection);
}

void ListenerPrivate::onRemoveListener() {
}
