// The QML view of a conference's participants ("ParticipantProxy"): owns its ParticipantList and
// shows every row, newest participant first; on equal creation times the user comes after the
// other; invitation rows (no creation time yet) last, in the order they were made.
#pragma once

#include "ParticipantList.h"
#include "tool/AbstractObject.h"
#include "tool/proxy/LimitProxy.h"
#include "tool/proxy/SortFilterProxy.h"

class CallGui;
class ParticipantCore;

class ParticipantProxy : public LimitProxy, public AbstractObject {
	Q_OBJECT
	Q_MOC_INCLUDE("core/call/CallGui.h")
	Q_PROPERTY(CallGui *currentCall READ getCurrentCall WRITE setCurrentCall NOTIFY currentCallChanged)
	Q_PROPERTY(bool showMe READ getShowMe WRITE setShowMe NOTIFY showMeChanged)
public:
	class SortFilterList : public SortFilterProxy {
	public:
		explicit SortFilterList(QAbstractItemModel *list);
		bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
		bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
		bool mShowMe = false;
	};

	explicit ParticipantProxy(QObject *parent = nullptr);
	~ParticipantProxy() override;

	CallGui *getCurrentCall() const;
	void setCurrentCall(CallGui *call);
	bool getShowMe() const;
	void setShowMe(bool show);
	ParticipantList *getList() const;

	Q_INVOKABLE void addAddress(const QString &address);
	Q_INVOKABLE void addAddresses(const QStringList &addresses);
	Q_INVOKABLE void removeParticipant(ParticipantCore *participant);
	Q_INVOKABLE void setParticipantAdminStatus(ParticipantCore *participant, bool status);

signals:
	void chatRoomModelChanged();
	void conferenceModelChanged();
	void participantListChanged();
	void countChanged();
	void showMeChanged();
	void addressAdded(QString sipAddress);
	void addressRemoved(QString sipAddress);
	void currentCallChanged();

private:
	QSharedPointer<ParticipantList> mList;
	SortFilterList *mSortFilterList = nullptr;
	DECLARE_ABSTRACT_OBJECT
};
