// The user's meetings, shared by every meeting list on screen: the default account's meetings that
// its identity organizes or is invited to, and one row without meeting (null) standing for today.
// Rebuilt as a whole from the core on every meeting event; requests made during a rebuild collapse
// into one more. Rows give QML a handle on the meeting and its month and week labels.
#pragma once

#include "ConferenceInfoCore.h"
#include "tool/AbstractObject.h"
#include "tool/proxy/ListProxy.h"
#include "tool/thread/SafeConnection.h"

#include <QSharedPointer>
#include <memory>

class AccountCore;
class CoreModel;
class SettingsModel;

class ConferenceInfoList : public ListProxy, public AbstractObject {
	Q_OBJECT
public:
	static QSharedPointer<ConferenceInfoList> create();
	explicit ConferenceInfoList(QObject *parent = nullptr);
	~ConferenceInfoList() override;

	void setSelf(QSharedPointer<ConferenceInfoList> me);
	// Core thread: a mirror of the meeting when the default account's identity organizes it or is
	// invited to it; null otherwise.
	QSharedPointer<ConferenceInfoCore> build(const std::shared_ptr<kestrova::ConferenceInfo> &conferenceInfo);
	void connectItem(QSharedPointer<ConferenceInfoCore> confInfoCore);

	void updateHaveCurrentDate();
	bool haveCurrentDate() const;
	bool getAccountConnected() const;
	// The row of today's first meeting, else of the current-date row; -1 for neither.
	int getCurrentDateIndex();
	QSharedPointer<ConferenceInfoCore> getCurrentDateConfInfo(bool enableCancelledConference = false);

	QHash<int, QByteArray> roleNames() const override;
	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
	// Core thread: one meeting appended without a rebuild.
	void addConference(const std::shared_ptr<kestrova::ConferenceInfo> &confInfo);

	// "1-5 Jan": the Monday-to-Sunday week of date, clipped to its month.
	static QString weekLabel(const QDate &date);
	// The number of rebuilds started, and whether one runs (tests).
	int rebuildCount() const;
	bool isRebuilding() const;

signals:
	void lUpdate();
	void haveCurrentDateChanged();
	void confInfoInserted(QSharedPointer<ConferenceInfoCore> data);
	void confInfoUpdated(QSharedPointer<ConferenceInfoCore> data);
	void accountConnectedChanged(bool connected);

private:
	void rebuild();
	void setAccountConnected(bool connected);
	void setCurrentAccount(QSharedPointer<AccountCore> account, bool update);
	void refreshCurrentDate();
	static bool startsToday(const QSharedPointer<ConferenceInfoCore> &meeting);

	QSharedPointer<SafeConnection<ConferenceInfoList, CoreModel>> mCoreModelConnection;
	QSharedPointer<SafeConnection<ConferenceInfoList, SettingsModel>> mSettingsConnection;
	QSharedPointer<AccountCore> mCurrentAccountCore;
	bool mHaveCurrentDate = false;
	bool mAccountConnected = false;
	int mRebuildCount = 0;
	DECLARE_ABSTRACT_OBJECT
};
