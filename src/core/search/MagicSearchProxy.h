// The QML view of a contact search ("MagicSearchProxy"). A main proxy owns its MagicSearchList
// and drives the search (text, sources, aggregation, limit, forceUpdate()); section proxies share
// the list of a main proxy (parentProxy) and keep the rows their filterType bits choose, sorted
// real contacts first, and may hide the contacts another proxy shows (hideListProxy).
#pragma once

#include "MagicSearchList.h"
#include "tool/proxy/LimitProxy.h"
#include "tool/proxy/SortFilterProxy.h"

#include <QPointer>
#include <QSharedPointer>

class FriendGui;

class MagicSearchProxy : public LimitProxy {
	Q_OBJECT
	Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")
	Q_PROPERTY(QString searchText READ getSearchText WRITE setSearchText NOTIFY searchTextChanged)
	Q_PROPERTY(int sourceFlags READ getSourceFlags WRITE setSourceFlags NOTIFY sourceFlagsChanged)
	Q_PROPERTY(int maxResults READ getMaxResults WRITE setMaxResults NOTIFY maxResultsChanged)
	Q_PROPERTY(bool showMe READ getShowMe WRITE setShowMe NOTIFY showMeChanged)
	Q_PROPERTY(KestrovaEnums::MagicSearchAggregation aggregationFlag READ getAggregationFlag WRITE setAggregationFlag
	               NOTIFY aggregationFlagChanged)
	Q_PROPERTY(MagicSearchProxy *parentProxy READ getParentProxy WRITE setParentProxy NOTIFY parentProxyChanged)
	Q_PROPERTY(MagicSearchProxy *hideListProxy READ getHideListProxy WRITE setHideListProxy NOTIFY hideListProxyChanged)
public:
	enum class FilteringTypes { None = 0, Favorites = 1, App = 2, Ldap = 4, CardDAV = 8, Other = 16 };
	Q_ENUM(FilteringTypes)

	// Filters by the FilteringTypes bits and sorts real contacts first; may hide what the
	// hide-list proxy shows.
	class SortFilterList : public SortFilterProxy {
	public:
		explicit SortFilterList(QAbstractItemModel *list);
		bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
		bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

		MagicSearchProxy *getHideListProxy() const;
		// Re-filters now and whenever the new proxy's rows change (filter only, or filter and
		// sort when resort).
		void setHideListProxy(MagicSearchProxy *proxy, bool resort = false);

	private:
		QSharedPointer<FriendCore> contactAt(int sourceRow) const;

		QPointer<MagicSearchProxy> mHideListProxy;
		QList<QMetaObject::Connection> mHideListConnections;
	};

	explicit MagicSearchProxy(QObject *parent = nullptr);
	~MagicSearchProxy() override;

	QString getSearchText() const;
	void setSearchText(const QString &search);
	int getSourceFlags() const;
	void setSourceFlags(int flags);
	int getMaxResults() const;
	void setMaxResults(int maxResults);
	bool getShowMe() const;
	void setShowMe(bool showMe);
	KestrovaEnums::MagicSearchAggregation getAggregationFlag() const;
	void setAggregationFlag(KestrovaEnums::MagicSearchAggregation flag);

	MagicSearchProxy *getParentProxy() const;
	// Shares that proxy's list; null, or a proxy without a list, changes nothing.
	Q_INVOKABLE void setParentProxy(MagicSearchProxy *proxy);
	MagicSearchProxy *getHideListProxy() const;
	void setHideListProxy(MagicSearchProxy *proxy);

	// Attaches a list (its own, or a parent's), carrying the filter over to a new inner list.
	void setList(QSharedPointer<MagicSearchList> list);
	QSharedPointer<MagicSearchList> getList() const;

	// Rows of the inner list (before the display limit); -1 when absent or filtered out.
	Q_INVOKABLE int findFriendIndexByAddress(const QString &address);
	// The same row, after widening the display so that it is shown.
	Q_INVOKABLE int loadUntil(const QString &address);
	// A new handle on the contact at that address; null when no row has it.
	Q_INVOKABLE FriendGui *findFriendByAddress(const QString &address);

signals:
	void searchTextChanged();
	void sourceFlagsChanged(int sourceFlags);
	void aggregationFlagChanged(KestrovaEnums::MagicSearchAggregation aggregationFlag);
	void maxResultsChanged(int maxResults);
	void showMeChanged(bool showMe);
	void forceUpdate();
	void localFriendCreated(int index);
	void parentProxyChanged();
	void hideListProxyChanged();
	void initialized();
	void resultsProcessed();

private:
	SortFilterList *getSortFilterList() const;
	void search();
	void onFriendCreated(int index, FriendGui *data);

	QPointer<MagicSearchProxy> mParentProxy;
	QString mSearchText;
	QSharedPointer<MagicSearchList> mList;
	QList<QMetaObject::Connection> mListConnections;
};
