// The one list of call-history entries: one CallHistoryCore per call log of the default account,
// rebuilt when the default account changes or one of its logs is updated, a row dropped when its
// log is deleted. The view shows the core's order. A party without a contact bears one name in all
// its entries: the latest one its calls gave. UI thread.
#pragma once

#include "tool/AbstractObject.h"
#include "tool/proxy/ListProxy.h"
#include "tool/thread/SafeConnection.h"

#include <QSharedPointer>

class CallHistoryCore;
class CoreModel;

class CallHistoryList : public ListProxy, public AbstractObject {
	Q_OBJECT
public:
	// The list, wired and loading.
	static QSharedPointer<CallHistoryList> create();

	explicit CallHistoryList(QObject *parent = nullptr);
	~CallHistoryList() override;

	void setSelf(const QSharedPointer<CallHistoryList> &me);
	// Deletes every entry now and every log of the default account in the core.
	void removeAllEntries();
	// Deletes the entries whose remote address is exactly address, here and in the core; an
	// empty address deletes nothing.
	void removeEntriesWithFilter(const QString &address);

	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

signals:
	void lUpdate(bool signalReset = true);
	void lRemoveEntriesForAddress(QString address);
	void lRemoveAllEntries();
	void listAboutToBeReset();

private:
	QSharedPointer<SafeConnection<CallHistoryList, CoreModel>> mModelConnection;
	DECLARE_ABSTRACT_OBJECT
};
