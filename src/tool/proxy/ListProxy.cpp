#include "ListProxy.h"

ListProxy::ListProxy(QObject *parent) : Base(parent) {
}

QVariant ListProxy::data(const QModelIndex &index, int role) const {
	if (!isValidRow(index) || role != 0) return QVariant();
	return QVariant::fromValue(mRows.at(index.row()).get());
}

bool ListProxy::remove(QObject *item) {
	if (!item) return false;
	const char *className = item->metaObject()->className();
	qInfo().noquote() << "Removing " << className << " : " << item;
	int row = 0;
	for (; row < mRows.size(); ++row) {
		if (mRows.at(row).get() != item) continue;
		if (removeRow(row)) return true;
		break;
	}
	qWarning() << QStringLiteral("Item not found. Unable to remove ") << className << QStringLiteral(" : ") << item
			   << ", Count=" << mRows.size() << ", index=" << row;
	return false;
}

bool ListProxy::remove(QSharedPointer<QObject> item) {
	return remove(item.get());
}

void ListProxy::resetData() {
	clearData();
}

QSharedPointer<QObject> ListProxy::get(QObject *item, int *index) const {
	for (int row = 0; row < mRows.size(); ++row) {
		if (mRows.at(row).get() != item) continue;
		if (index) *index = row;
		return mRows.at(row);
	}
	if (index) *index = -1;
	return nullptr;
}

bool ListProxy::isUpdating() const {
	return mIsUpdating;
}

void ListProxy::setIsUpdating(bool updating) {
	if (mIsUpdating == updating) return;
	mIsUpdating = updating;
	emit isUpdatingChanged();
}
