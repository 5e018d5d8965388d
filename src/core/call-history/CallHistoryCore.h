// The UI-thread mirror of one call-history entry: built once in the core thread from its call
// log, then read-only but for the remote party's name, which follows the user's contacts.
#pragma once

#include "tool/AbstractObject.h"
#include "tool/KestrovaEnums.h"
#include "tool/thread/SafeConnection.h"

#include <QDateTime>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <memory>

class CallHistoryModel;
class ConferenceInfoCore;
class ConferenceInfoGui;
class CoreModel;
class FriendModel;

namespace kestrova {
class CallLog;
class Friend;
} // namespace kestrova

class CallHistoryCore : public QObject, public AbstractObject {
	Q_OBJECT
	Q_MOC_INCLUDE("core/conference/ConferenceInfoGui.h")
	// The party as the program names it: a contact's name the user keeps, else the address reached
	// (ToolModel::getPartyName); what the party called itself only as claimedName, beside it.
	Q_PROPERTY(QString displayName READ getDisplayName WRITE setDisplayName NOTIFY displayNameChanged)
	Q_PROPERTY(QString claimedName READ getClaimedName NOTIFY claimedNameChanged)
	Q_PROPERTY(QString remoteAddress READ getRemoteAddress CONSTANT)
	Q_PROPERTY(bool isOutgoing READ isOutgoing CONSTANT)
	Q_PROPERTY(bool isConference READ isConference CONSTANT)
	Q_PROPERTY(bool hasChat READ hasChat CONSTANT)
	Q_PROPERTY(ConferenceInfoGui *conferenceInfo READ getConferenceInfoGui CONSTANT)
	Q_PROPERTY(QDateTime date READ getDate CONSTANT)
	Q_PROPERTY(KestrovaEnums::CallStatus status READ getStatus CONSTANT)
	Q_PROPERTY(int duration READ getDuration NOTIFY durationChanged)
public:
	// Core thread: the entry, wired, then moved to the UI thread.
	static QSharedPointer<CallHistoryCore> create(const std::shared_ptr<kestrova::CallLog> &callLog);
	~CallHistoryCore() override;

	QString getDisplayName() const;
	void setDisplayName(const QString &name);
	QString getClaimedName() const;
	// UI thread: what the party called itself, as another of its calls gave it; shown while no
	// contact names the entry.
	void setOutsideName(const QString &name);
	QString getRemoteAddress() const;
	bool isOutgoing() const;
	bool isConference() const;
	bool hasChat() const;
	// A new handle at every read, owned by the QML engine; null without conference info.
	ConferenceInfoGui *getConferenceInfoGui() const;
	QDateTime getDate() const;
	KestrovaEnums::CallStatus getStatus() const;
	int getDuration() const;
	std::shared_ptr<CallHistoryModel> getModel() const;

	// Deletes the entry's log in the core; removed() follows.
	Q_INVOKABLE void remove();

signals:
	void durationChanged(int duration);
	void displayNameChanged();
	void claimedNameChanged();
	void friendUpdated();
	void removed();

private:
	explicit CallHistoryCore(const std::shared_ptr<kestrova::CallLog> &callLog);
	void setSelf(const QSharedPointer<CallHistoryCore> &me);
	// UI thread: holds the contact (null: none) and follows its name.
	void setFriendModel(const std::shared_ptr<FriendModel> &contact, const QSharedPointer<CallHistoryCore> &me);
	void followFriendName();
	void setClaimedName(const QString &name);

	QString mRemoteAddress;
	QString mDisplayName;
	// What the party called itself (PartyName::claimed), shown while no contact names it.
	QString mOutsideName;
	QString mClaimedName;
	QDateTime mDate;
	bool mIsOutgoing = false;
	bool mIsConference = false;
	KestrovaEnums::CallStatus mStatus = KestrovaEnums::CallStatus::Success;
	int mDuration = 0;
	QSharedPointer<ConferenceInfoCore> mConferenceInfo;
	bool mHasChat = false;
	std::shared_ptr<CallHistoryModel> mCallHistoryModel;
	std::shared_ptr<FriendModel> mFriendModel;
	QSharedPointer<SafeConnection<CallHistoryCore, FriendModel>> mFriendModelConnection;
	QSharedPointer<SafeConnection<CallHistoryCore, CallHistoryModel>> mHistoryModelConnection;
	QSharedPointer<SafeConnection<CallHistoryCore, CoreModel>> mCoreModelConnection;
	QWeakPointer<CallHistoryCore> mSelf;
	DECLARE_ABSTRACT_OBJECT
};
