// Paged view for scrolling lists: shows the first maxDisplayItems rows of an inner sorting and
// filtering proxy (all of them at -1) and grows by displayItemsStep on displayMore(). Insertions
// and removals in the list keep the window full; the inner proxy's filter is forwarded.
#pragma once

#include "SortFilterProxy.h"

#include <QSharedPointer>
#include <QSortFilterProxyModel>

class LimitProxy : public QSortFilterProxyModel {
	Q_OBJECT
	Q_PROPERTY(int count READ getCount NOTIFY countChanged)
	Q_PROPERTY(int initialDisplayItems READ getInitialDisplayItems WRITE setInitialDisplayItems NOTIFY
	               initialDisplayItemsChanged)
	Q_PROPERTY(int maxDisplayItems READ getMaxDisplayItems WRITE setMaxDisplayItems NOTIFY maxDisplayItemsChanged)
	Q_PROPERTY(int displayItemsStep READ getDisplayItemsStep WRITE setDisplayItemsStep NOTIFY displayItemsStepChanged)
	Q_PROPERTY(bool haveMore READ getHaveMore NOTIFY haveMoreChanged)
	Q_PROPERTY(QString filterText READ getFilterText WRITE setFilterText NOTIFY filterTextChanged)
	Q_PROPERTY(int filterType READ getFilterType WRITE setFilterType NOTIFY filterTypeChanged)
public:
	explicit LimitProxy(QObject *parent = nullptr);
	~LimitProxy() override;

	// Installs the inner proxy; a replacement keeps the filter type and text of the previous one.
	void setSourceModels(SortFilterProxy *inner);

	bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

	// The rows shown out of count for the limit max (any negative max: no limit).
	static int getDisplayCount(int count, int max);
	int getDisplayCount(int count) const;

	// Applies the window to every inner row again.
	virtual void invalidateFilter();
	Q_INVOKABLE virtual void displayMore();
	virtual int getCount() const;
	virtual int getFilterType() const;
	virtual void setFilterType(int filterType);

	bool getHaveMore() const;
	int getInitialDisplayItems() const;
	void setInitialDisplayItems(int initialDisplayItems);
	int getMaxDisplayItems() const;
	void setMaxDisplayItems(int maxDisplayItems);
	int getDisplayItemsStep() const;
	void setDisplayItemsStep(int displayItemsStep);
	QString getFilterText() const;
	void setFilterText(const QString &filterText);

	// The list's item of the shown row; invalid outside the view.
	Q_INVOKABLE QVariant getAt(int index) const;
	Q_INVOKABLE QVariantList getAll() const;

	// The typed item of the inner proxy's row, read from its list; null for a row it lacks.
	template <class SortFilterList, class List, class Core> QSharedPointer<Core> getItemAt(const int &row) const {
		auto *inner = dynamic_cast<SortFilterList *>(sourceModel());
		if (!inner) return nullptr;
		auto *list = dynamic_cast<List *>(inner->sourceModel());
		if (!list) return nullptr;
		return list->template getAt<Core>(inner->mapToSource(inner->index(row, 0)).row());
	}

	// Handlers of the list's insertions and removals.
	void onAdded();
	void onRemoved();

signals:
	void countChanged();
	void initialDisplayItemsChanged();
	void maxDisplayItemsChanged();
	void displayItemsStepChanged();
	void haveMoreChanged();
	void filterTypeChanged(int filterType);
	void filterTextChanged();

protected:
	SortFilterProxy *getInner() const;

private:
	int innerCount() const;
	// Moves the window's end from before to after shown rows.
	void refilterBetween(int before, int after);
	// Re-applies the window when the inner proxy's own changes left it with gaps or too many rows.
	void fitWindow();

	int mInitialDisplayItems = -1;
	int mMaxDisplayItems = -1;
	int mDisplayItemsStep = 5;
	// Between a list change being announced and onAdded/onRemoved taking it in.
	bool mListChanging = false;
	QList<QMetaObject::Connection> mInnerConnections;
};
