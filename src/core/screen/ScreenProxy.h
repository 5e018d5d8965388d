// The QML view of the screen-sharing choices ("ScreenProxy"): owns its ScreenList, shows every
// row, screens in index order and windows in the window list's order.
#pragma once

#include "ScreenList.h"
#include "tool/AbstractObject.h"
#include "tool/proxy/LimitProxy.h"
#include "tool/proxy/SortFilterProxy.h"

class ScreenProxy : public LimitProxy, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(ScreenList::Mode mode READ getMode WRITE setMode NOTIFY modeChanged)
public:
	// Accepts every row; orders by "screenIndex" (0 when absent, so windows keep their order).
	class SortFilterList : public SortFilterProxy {
	public:
		explicit SortFilterList(QAbstractItemModel *list);
		bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
		bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
	};

	explicit ScreenProxy(QObject *parent = nullptr);

	ScreenList::Mode getMode() const;
	void setMode(ScreenList::Mode mode);
	Q_INVOKABLE void update();

signals:
	void modeChanged();

private:
	ScreenList *mList;
	DECLARE_ABSTRACT_OBJECT
};
