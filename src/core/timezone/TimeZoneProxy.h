// The time-zone chooser's model: its own TimeZoneList, shown in the list's order.
#pragma once

#include "TimeZoneList.h"
#include "tool/proxy/LimitProxy.h"
#include "tool/proxy/SortFilterProxy.h"

class TimeZoneProxy : public LimitProxy {
	Q_OBJECT
	Q_PROPERTY(int defaultIndex READ getDefaultIndex CONSTANT)
public:
	class SortFilterList : public SortFilterProxy {
	public:
		explicit SortFilterList(QAbstractItemModel *list);
		bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
		bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
	};

	explicit TimeZoneProxy(QObject *parent = nullptr);
	~TimeZoneProxy() override;

	// The shown row of model's zone (the system's when null); -1 while the list is empty.
	Q_INVOKABLE int getIndex(TimeZoneModel *model = nullptr) const;
	int getDefaultIndex() const;

private:
	QSharedPointer<TimeZoneList> mList;
};
