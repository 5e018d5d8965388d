// The QML view of the call history ("CallHistoryProxy"): the shared list (kept by the App),
// filtered by a search text and shown in pages; relays the list's deletions and reloads it when
// the calendar date changes.
#pragma once

#include "CallHistoryList.h"
#include "tool/AbstractObject.h"
#include "tool/proxy/LimitProxy.h"
#include "tool/proxy/SortFilterProxy.h"

class CallHistoryGui;

class CallHistoryProxy : public LimitProxy, public AbstractObject {
	Q_OBJECT
	Q_MOC_INCLUDE("core/call-history/CallHistoryGui.h")
public:
	// Keeps the list's order; filters by display name or remote address, literally and ignoring
	// case ("*" and the empty text show everything).
	class SortFilterList : public SortFilterProxy {
	public:
		explicit SortFilterList(QAbstractItemModel *list);
		bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
	};

	explicit CallHistoryProxy(QObject *parent = nullptr);
	~CallHistoryProxy() override;

	Q_INVOKABLE void removeAllEntries();
	Q_INVOKABLE void removeEntriesWithFilter(const QString &address);
	Q_INVOKABLE void reload();
	// The row that shows the same call as entry (whose rows a reload rebuilt), -1 when none does.
	Q_INVOKABLE int findRow(CallHistoryGui *entry) const;

signals:
	void listAboutToBeReset();

private:
	QSharedPointer<CallHistoryList> mList;
	DECLARE_ABSTRACT_OBJECT
};
