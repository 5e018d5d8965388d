// Base of the sorting and filtering views over a list: a row count for QML, a free-form filter
// text and an integer filter type that subclasses read in filterAcceptsRow, and row access by
// proxy row. Which rows pass and their order belong to the subclass.
#pragma once

#include <QSortFilterProxyModel>

class SortFilterProxy : public QSortFilterProxyModel {
	Q_OBJECT
	Q_PROPERTY(int count READ getCount NOTIFY countChanged)
	Q_PROPERTY(int filterType READ getFilterType WRITE setFilterType NOTIFY filterTypeChanged)
	Q_PROPERTY(QString filterText READ getFilterText WRITE setFilterText NOTIFY filterTextChanged)
public:
	// No parent, no source and no count signal: a subclass built this way connects its own.
	SortFilterProxy();
	// The list is both parent and source.
	explicit SortFilterProxy(QAbstractItemModel *list);
	// Sorted on column 0 by the subclass's lessThan.
	SortFilterProxy(QAbstractItemModel *list, Qt::SortOrder order);
	~SortFilterProxy() override;

	virtual void deleteSourceModel();
	virtual int getCount() const;
	virtual int getFilterType() const;
	virtual void setFilterType(int filterType);

	// Drops this proxy's own connections into the previous source.
	void setSourceModel(QAbstractItemModel *source) override;
	// Subclasses decide; every row passes here once the proxy is built.
	bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

	// The source's role-0 value of the row shown at index; invalid outside the rows.
	Q_INVOKABLE QVariant getAt(int index) const;
	Q_INVOKABLE void setSortOrder(Qt::SortOrder order);
	Q_INVOKABLE void remove(int index, int count = 1);

	QString getFilterText() const;
	void setFilterText(const QString &filterText);

	// Filters every source row again; for subclasses whose filter reads other state.
	void invalidateFilter();

	bool deleteSourceOnDestruction = false;

signals:
	void countChanged();
	void filterTypeChanged(int filterType);
	void filterTextChanged();

private:
	bool mBuilding = false;
	int mFilterType = 0;
	QString mFilterText;
};
