// UI-side mirror of one participant of a running conference or of a group chat: its address and
// names, administrator flag, whether it is the user, the contact's security level and its devices.
// Read once at construction in the core thread; afterwards it only follows the address book (a
// contact carrying its address renames it) and recomputes isMe when its address changes. A bare
// mirror (no participant, made in the UI thread) stands for a pending invitation.
#pragma once

#include "tool/AbstractObject.h"
#include "tool/KestrovaEnums.h"
#include "tool/thread/SafeConnection.h"

#include <QDateTime>
#include <QObject>
#include <QSharedPointer>
#include <QVariantList>
#include <memory>

class CoreModel;
class ParticipantModel;

namespace kestrova {
class Address;
class Participant;
} // namespace kestrova

class ParticipantCore : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(QString sipAddress READ getSipAddress WRITE setSipAddress NOTIFY sipAddressChanged)
	Q_PROPERTY(QString displayName READ getDisplayName WRITE setDisplayName NOTIFY displayNameChanged)
	Q_PROPERTY(QString username READ getUsername WRITE setUsername NOTIFY usernameChanged)
	Q_PROPERTY(bool isAdmin READ isAdmin WRITE setIsAdmin NOTIFY isAdminChanged)
	Q_PROPERTY(bool isMe READ isMe NOTIFY isMeChanged)
	Q_PROPERTY(QDateTime creationTime READ getCreationTime CONSTANT)
	Q_PROPERTY(bool focus READ isFocus CONSTANT)
	Q_PROPERTY(KestrovaEnums::SecurityLevel securityLevel READ getSecurityLevel NOTIFY securityLevelChanged)
	Q_PROPERTY(int deviceCount READ getDeviceCount NOTIFY deviceCountChanged)
	Q_PROPERTY(QVariantList devices READ getParticipantDevices NOTIFY deviceChanged)
public:
	// Core thread (any thread for a null participant): built, wired, then moved to the UI thread.
	static QSharedPointer<ParticipantCore> create(const std::shared_ptr<kestrova::Participant> &participant);
	// Direct construction gives a bare mirror: no bridges, living where it was made.
	explicit ParticipantCore(const std::shared_ptr<kestrova::Participant> &participant);
	~ParticipantCore() override;
	void setSelf(const QSharedPointer<ParticipantCore> &me);

	QString getSipAddress() const;
	void setSipAddress(const QString &address);
	QString getDisplayName() const;
	void setDisplayName(const QString &name);
	QString getUsername() const;
	void setUsername(const QString &username);
	bool isAdmin() const;
	void setIsAdmin(bool admin);
	bool isMe() const;
	void setIsMe(bool me);
	bool isFocus() const;
	QDateTime getCreationTime() const;
	KestrovaEnums::SecurityLevel getSecurityLevel() const;
	int getDeviceCount() const;
	QVariantList getParticipantDevices() const;
	// Recomputes isMe in the core thread from the current address.
	void updateIsMe();

signals:
	void securityLevelChanged();
	void deviceSecurityLevelChanged(std::shared_ptr<const kestrova::Address> device);
	void sipAddressChanged();
	void isAdminChanged();
	void isFocusChanged();
	void isMeChanged();
	void deviceCountChanged();
	void invitingChanged();
	void creationTimeChanged();
	void displayNameChanged();
	void usernameChanged();
	// Starts the invitation timer; invitationTimeout follows after secs seconds.
	void lStartInvitation(int secs = 30);
	void lSetIsAdmin(bool status);
	void invitationTimeout(ParticipantCore *model);
	void deviceChanged();

public slots:
	void onSecurityLevelChanged();
	void onDeviceSecurityLevelChanged(std::shared_ptr<const kestrova::Address> device);
	void onEndOfInvitation();

private:
	std::shared_ptr<ParticipantModel> mParticipantModel;
	QSharedPointer<SafeConnection<ParticipantCore, ParticipantModel>> mParticipantConnection;
	QSharedPointer<SafeConnection<ParticipantCore, CoreModel>> mCoreModelConnection;
	QVariantList mDevices;
	QString mDisplayName;
	QString mUsername;
	QString mSipAddress;
	QDateTime mCreationTime;
	bool mAdmin = false;
	bool mFocus = false;
	KestrovaEnums::SecurityLevel mSecurityLevel = KestrovaEnums::SecurityLevel::None;
	bool mMe = false;
	DECLARE_ABSTRACT_OBJECT
};
