// The participants of the conference one call belongs to: one mirror per participant, then the
// user, rebuilt in the core thread whenever the conference reports a participant added, removed
// or given or denied administrator rights. Carries the user's requests to the conference: invite
// addresses, remove a participant, change an administrator status. Invitation rows (bare mirrors)
// wait until the conference answers or their timer ends.
#pragma once

#include "tool/AbstractObject.h"
#include "tool/proxy/ListProxy.h"
#include "tool/thread/SafeConnection.h"

#include <QPointer>
#include <QSharedPointer>
#include <QStringList>

class CallCore;
class CallGui;
class ConferenceCore;
class CoreModel;
class ParticipantCore;

namespace kestrova {
class Address;
}

class ParticipantList : public ListProxy, public AbstractObject {
	Q_OBJECT
public:
	static QSharedPointer<ParticipantList> create();
	~ParticipantList() override;
	void setSelf(QSharedPointer<ParticipantList> me);

	void setCurrentCall(CallGui *call);
	CallGui *getCurrentCall() const;
	void setConferenceCore(QSharedPointer<ConferenceCore> conference);
	// Invites the address unless a row or a pending invitation already designates it; the row
	// appears once the core thread has checked.
	void addAddress(const QString &address);
	Q_INVOKABLE void remove(ParticipantCore *participant);
	// Seconds an invitation row waits for the conference (30; tests shorten it).
	void setInvitationSeconds(int seconds);

	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

signals:
	void securityLevelChanged();
	void deviceSecurityLevelChanged(std::shared_ptr<const kestrova::Address> device);
	void participantsChanged();
	void lUpdateParticipants();
	void lSetParticipantAdminStatus(ParticipantCore *participant, bool status);
	void currentCallChanged();

private:
	ParticipantList();
	void updateParticipants();
	void setParticipantAdminStatus(ParticipantCore *participant, bool status);
	void followConference();

	QPointer<CallGui> mCurrentCall;
	QSharedPointer<CallCore> mCallCore;
	QSharedPointer<ConferenceCore> mConferenceCore;
	QSharedPointer<SafeConnection<ParticipantList, CoreModel>> mModelConnection;
	QStringList mPending; // invitations posted, not yet answered
	int mInvitationSeconds = 30;
	QList<QMetaObject::Connection> mConferenceConnections;
	DECLARE_ABSTRACT_OBJECT
};
