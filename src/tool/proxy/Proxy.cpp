#include "Proxy.h"

#include <QMetaMethod>

Proxy::Proxy(QObject *parent) : QAbstractListModel(parent) {
}

// The row signals are forwarded to countChanged from its first receiver on: a signal with a
// receiver costs a full dispatch on every change, which a list nobody counts (filled row by row
// before a view exists, or read only through proxies) should not pay. Qt calls this after
// releasing its connection locks, in the connecting thread; unique connections keep it single.
void Proxy::connectNotify(const QMetaMethod &signal) {
	QAbstractListModel::connectNotify(signal);
	if (signal != QMetaMethod::fromSignal(&Proxy::countChanged)) return;
	connect(this, &Proxy::rowsInserted, this, &Proxy::countChanged, Qt::UniqueConnection);
	connect(this, &Proxy::rowsRemoved, this, &Proxy::countChanged, Qt::UniqueConnection);
	connect(this, &Proxy::modelReset, this, &Proxy::countChanged, Qt::UniqueConnection);
}

int Proxy::getCount() const {
	return rowCount();
}

bool Proxy::remove(QObject *) {
	return false;
}

void Proxy::clearData() {
}
