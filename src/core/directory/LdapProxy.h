// The QML view of the LDAP servers ("LdapProxy"): every server, ordered by SIP domain
// (case-sensitive, by character code; equal domains keep the core's order). Each proxy owns a
// list of its own, loaded once at construction and again on updateView().
#pragma once

#include "tool/AbstractObject.h"
#include "tool/proxy/LimitProxy.h"
#include "tool/proxy/SortFilterProxy.h"

#include <QSharedPointer>

class LdapList;

class LdapProxy : public LimitProxy, public AbstractObject {
	Q_OBJECT
public:
	class SortFilterList : public SortFilterProxy {
	public:
		SortFilterList(QAbstractItemModel *list, Qt::SortOrder order);
		bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
		bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
	};

	explicit LdapProxy(QObject *parent = nullptr);
	~LdapProxy() override;

	// Removes every server from the core too.
	Q_INVOKABLE void removeAllEntries();
	// Takes the shown rows out of the view only; the servers stay in the core.
	Q_INVOKABLE void removeEntriesWithFilter();
	Q_INVOKABLE void updateView();

private:
	QSharedPointer<LdapList> mList;
	DECLARE_ABSTRACT_OBJECT
};
