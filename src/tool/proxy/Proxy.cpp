#include "Proxy.h"

Proxy::Proxy(QObject *parent) : QAbstractListModel(parent) {
	connect(this, &Proxy::rowsInserted, this, &Proxy::countChanged);
	connect(this, &Proxy::rowsRemoved, this, &Proxy::countChanged);
	connect(this, &Proxy::modelReset, this, &Proxy::countChanged);
}

int Proxy::getCount() const {
	return rowCount();
}

bool Proxy::remove(QObject *) {
	return false;
}

void Proxy::clearData() {
}
