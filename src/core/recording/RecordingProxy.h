// The QML view of the saved recordings ("RecordingProxy"): a list of its own, newest first,
// filtered by a search text on the display name or file name, shown in pages; loading while a
// scan runs.
#pragma once

#include "RecordingList.h"
#include "tool/AbstractObject.h"
#include "tool/proxy/LimitProxy.h"
#include "tool/proxy/SortFilterProxy.h"

class RecordingProxy : public LimitProxy, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(bool loading READ getLoading NOTIFY loadingChanged)
public:
	class SortFilterList : public SortFilterProxy {
	public:
		SortFilterList(QAbstractItemModel *list, Qt::SortOrder order);
		// Literal, case-insensitive; "*" and the empty text show everything.
		bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
		// By date, then by file name.
		bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
	};

	explicit RecordingProxy(QObject *parent = nullptr);
	~RecordingProxy() override;

	bool getLoading() const;
	Q_INVOKABLE void reload();
	Q_INVOKABLE void removeAll();
	RecordingList *getList() const;

signals:
	void listAboutToBeReset();
	void loadingChanged();

private:
	bool mLoading = true;
	QSharedPointer<RecordingList> mList;
	DECLARE_ABSTRACT_OBJECT
};
