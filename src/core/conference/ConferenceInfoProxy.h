// The meeting list on screen: the shared ConferenceInfoList filtered (search in subjects, no
// meeting without duration, past meetings only when the setting shows them, optionally only those
// not ended), sorted by start in UTC with the current-date row at today's place, and paged.
#pragma once

#include "ConferenceInfoGui.h"
#include "ConferenceInfoList.h"
#include "tool/AbstractObject.h"
#include "tool/proxy/LimitProxy.h"
#include "tool/proxy/SortFilterProxy.h"

class ConferenceInfoProxy : public LimitProxy, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(bool haveCurrentDate READ haveCurrentDate NOTIFY haveCurrentDateChanged)
	Q_PROPERTY(bool accountConnected READ getAccountConnected NOTIFY accountConnectedChanged)
public:
	enum ConferenceInfoFiltering { None = 0, Future = 1 };
	Q_ENUM(ConferenceInfoFiltering)

	class SortFilterList : public SortFilterProxy {
	public:
		SortFilterList(QAbstractItemModel *list, Qt::SortOrder order);
		bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
		bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
	};

	explicit ConferenceInfoProxy(QObject *parent = nullptr);
	~ConferenceInfoProxy() override;

	bool haveCurrentDate() const;
	bool getAccountConnected() const;

	Q_INVOKABLE void clear();
	Q_INVOKABLE void invalidate();
	Q_INVOKABLE ConferenceInfoGui *getCurrentDateConfInfo(bool enableCancelledConference = false);
	Q_INVOKABLE int loadUntil(ConferenceInfoGui *confInfo);
	// The shown row of the meeting (null: today's place), growing the paged window to reach it;
	// -1 when it is not shown.
	int loadUntil(QSharedPointer<ConferenceInfoCore> confInfo);

signals:
	void haveCurrentDateChanged();
	void conferenceInfoCreated(ConferenceInfoGui *confInfo);
	void conferenceInfoUpdated(ConferenceInfoGui *confInfo);
	void accountConnectedChanged(bool connected);

private:
	QSharedPointer<ConferenceInfoList> mList;
	DECLARE_ABSTRACT_OBJECT
};
