// The QML view of the CardDAV address books ("CarddavProxy"): every address book, ordered by
// display name (case-sensitive, capitals first). Each proxy owns a list of its own, loaded once at
// construction and again on updateView().
#pragma once

#include "tool/AbstractObject.h"
#include "tool/proxy/LimitProxy.h"
#include "tool/proxy/SortFilterProxy.h"

#include <QSharedPointer>

class CarddavList;

class CarddavProxy : public LimitProxy, public AbstractObject {
	Q_OBJECT
public:
	class SortFilterList : public SortFilterProxy {
	public:
		SortFilterList(QAbstractItemModel *list, Qt::SortOrder order);
		bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
		bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
	};

	explicit CarddavProxy(QObject *parent = nullptr);
	~CarddavProxy() override;

	Q_INVOKABLE void removeAllEntries();
	// Removes the shown address books from the list and from the core.
	Q_INVOKABLE void removeEntriesWithFilter();
	Q_INVOKABLE void updateView();

private:
	QSharedPointer<CarddavList> mList;
	DECLARE_ABSTRACT_OBJECT
};
