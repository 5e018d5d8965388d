// The UI-thread mirror of one SIP account. Built in the core thread from the account, with the
// account's AccountModel, then moved to the UI thread and joined to its model by setSelf().
// QML reads its properties and asks for changes: request properties only emit their l-signal
// and change when the model reports back; the edited server settings change here at once, mark
// the mirror unsaved and reach the account through save(); undo() reloads them.
#pragma once

#include "tool/AbstractObject.h"
#include "tool/KestrovaEnums.h"
#include "tool/thread/SafeConnection.h"

#include <QColor>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <memory>

class AccountModel;
class CoreModel;

namespace kestrova {
class Account;
}

// The edited settings: type, property, capitalised name. The model has a getter get<Name> and a
// setter set<Name> of each, and announces it with <property>Changed(value); only the transport
// differs in type there (see mirrorValue).
// clang-format off
#define ACCOUNT_CORE_EDITED(X) \
	X(QString, mwiServerAddress, MwiServerAddress) \
	X(QString, transport, Transport) \
	X(QString, registrarUri, RegistrarUri) \
	X(QString, outboundProxyUri, OutboundProxyUri) \
	X(QString, stunServer, StunServer) \
	X(bool, iceEnabled, IceEnabled) \
	X(bool, avpfEnabled, AvpfEnabled) \
	X(bool, bundleModeEnabled, BundleModeEnabled) \
	X(int, expire, Expire) \
	X(QString, conferenceFactoryAddress, ConferenceFactoryAddress) \
	X(QString, audioVideoConferenceFactoryAddress, AudioVideoConferenceFactoryAddress) \
	X(QString, limeServerUrl, LimeServerUrl) \
	X(QString, ccmpServerUrl, CcmpServerUrl) \
	X(QString, voicemailAddress, VoicemailAddress)

#define ACCOUNT_CORE_EDITED_PROPERTY(Type, name, Name) Q_PROPERTY(Type name READ get##Name WRITE set##Name NOTIFY name##Changed)
#define ACCOUNT_CORE_EDITED_ACCESSORS(Type, name, Name) Type get##Name() const; void set##Name(Type value); void on##Name##Changed(Type value);
#define ACCOUNT_CORE_EDITED_SIGNAL(Type, name, Name) void name##Changed();
#define ACCOUNT_CORE_EDITED_MEMBER(Type, name, Name) Type m##Name{};
// clang-format on

class AccountCore : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(QString contactAddress READ getContactAddress CONSTANT)
	Q_PROPERTY(QString identityAddress READ getIdentityAddress CONSTANT)
	Q_PROPERTY(QString pictureUri READ getPictureUri WRITE lSetPictureUri NOTIFY pictureUriChanged)
	Q_PROPERTY(KestrovaEnums::RegistrationState registrationState READ getRegistrationState NOTIFY
	               registrationStateChanged)
	Q_PROPERTY(bool isDefaultAccount READ getIsDefaultAccount NOTIFY defaultAccountChanged)
	Q_PROPERTY(int unreadNotifications READ getUnreadNotifications NOTIFY unreadNotificationsChanged)
	Q_PROPERTY(int unreadCallNotifications READ getUnreadCallNotifications NOTIFY unreadCallNotificationsChanged)
	Q_PROPERTY(
	    int unreadMessageNotifications READ getUnreadMessageNotifications NOTIFY unreadMessageNotificationsChanged)
	Q_PROPERTY(QString displayName READ getDisplayName WRITE lSetDisplayName NOTIFY displayNameChanged)
	Q_PROPERTY(QVariantList dialPlans READ getDialPlans CONSTANT)
	Q_PROPERTY(QVariantMap dialPlan READ getDialPlan WRITE lSetDialPlan NOTIFY dialPlanChanged)
	Q_PROPERTY(QString humaneReadableRegistrationState READ getHumanReadableRegistrationState NOTIFY
	               registrationStateChanged)
	Q_PROPERTY(QString humaneReadableRegistrationStateExplained READ getHumanReadableRegistrationStateExplained
	               NOTIFY registrationStateChanged)
	Q_PROPERTY(bool registerEnabled READ getRegisterEnabled WRITE lSetRegisterEnabled NOTIFY registerEnabledChanged)
	Q_PROPERTY(QVariantList devices MEMBER mDevices NOTIFY devicesChanged)
	Q_PROPERTY(bool notificationsAllowed READ getNotificationsAllowed WRITE lSetNotificationsAllowed NOTIFY
	               notificationsAllowedChanged)
	Q_PROPERTY(QStringList transports READ getTransports CONSTANT)
	ACCOUNT_CORE_EDITED(ACCOUNT_CORE_EDITED_PROPERTY)
	Q_PROPERTY(bool isSaved READ isSaved WRITE setIsSaved NOTIFY isSavedChanged)
	Q_PROPERTY(KestrovaEnums::Presence presence READ getPresence WRITE requestPresence NOTIFY presenceChanged)
	Q_PROPERTY(QColor presenceColor READ getPresenceColor NOTIFY presenceChanged)
	Q_PROPERTY(QUrl presenceIcon READ getPresenceIcon NOTIFY presenceChanged)
	Q_PROPERTY(QString presenceStatus READ getPresenceStatus NOTIFY presenceChanged)
	Q_PROPERTY(QColor registrationColor READ getRegistrationColor NOTIFY registrationStateChanged)
	Q_PROPERTY(QUrl registrationIcon READ getRegistrationIcon NOTIFY registrationStateChanged)
	Q_PROPERTY(KestrovaEnums::Presence explicitPresence READ getExplicitPresence WRITE setExplicitPresence NOTIFY
	               presenceChanged)
	Q_PROPERTY(QString presenceNote READ getPresenceNote WRITE setPresenceNote NOTIFY presenceChanged)
	Q_PROPERTY(int maxPresenceNoteSize MEMBER mMaxPresenceNoteSize CONSTANT)
	Q_PROPERTY(bool publishEnabled MEMBER mPublishEnabled CONSTANT)
	Q_PROPERTY(int voicemailCount MEMBER mVoicemailCount NOTIFY voicemailCountChanged)
	Q_PROPERTY(bool showMwi MEMBER mShowMwi NOTIFY showMwiChanged)

public:
	// Core thread: built from the account, moved to the UI thread, joined to its model.
	static QSharedPointer<AccountCore> create(const std::shared_ptr<kestrova::Account> &account);

	// Core thread: reads the account and makes its model (see create).
	explicit AccountCore(const std::shared_ptr<kestrova::Account> &account);
	// A mirror without account or model: nothing it asks for reaches a core.
	AccountCore();
	// A snapshot for a save or an undo: the identity, counts and settings without model,
	// connections or presence; saved.
	AccountCore(const AccountCore &other);
	~AccountCore() override;

	// Joins the mirror to its model and to the driver (core thread, once, by create).
	void setSelf(QSharedPointer<AccountCore> me);

	std::shared_ptr<AccountModel> getModel() const;
	QString getContactAddress() const;
	QString getIdentityAddress() const;
	QString getPictureUri() const;
	KestrovaEnums::RegistrationState getRegistrationState() const;
	bool getIsDefaultAccount() const;
	int getUnreadNotifications() const;
	int getUnreadCallNotifications() const;
	int getUnreadMessageNotifications() const;
	QString getDisplayName() const;
	// The blank entry first, then one per dial plan of the core's factory.
	QVariantList getDialPlans() const;
	QVariantMap getDialPlan() const;
	// The first entry of the dial plans equal to the map, -1 when none is.
	int getDialPlanIndex(const QVariantMap &dialPlan) const;
	bool getRegisterEnabled() const;
	bool getNotificationsAllowed() const;
	QStringList getTransports() const;
	QString getHumanReadableRegistrationState() const;
	QString getHumanReadableRegistrationStateExplained() const;
	// UI thread (the style singletons).
	QColor getRegistrationColor() const;
	QUrl getRegistrationIcon() const;

	KestrovaEnums::Presence getPresence() const;
	QColor getPresenceColor() const;
	QUrl getPresenceIcon() const;
	QString getPresenceStatus() const;
	KestrovaEnums::Presence getExplicitPresence() const;
	void setExplicitPresence(KestrovaEnums::Presence presence);
	QString getPresenceNote() const;
	// A different note republishes the current presence with it.
	void setPresenceNote(const QString &note);
	int getVoicemailCount() const;
	bool getShowMwi() const;

	// The edited settings: a different value is stored and announced and marks the mirror
	// unsaved; on<Name>Changed applies a value the model reports, without touching the flag.
	ACCOUNT_CORE_EDITED(ACCOUNT_CORE_EDITED_ACCESSORS)
	bool isSaved() const;
	void setIsSaved(bool saved);

	// Updates from the model (UI thread): a different value is stored and announced.
	void onPictureUriChanged(const QString &uri);
	void onDisplayNameChanged(const QString &name);
	void onDialPlanChanged(const QVariantMap &dialPlan);
	void onRegisterEnabledChanged(bool enabled);
	void onNotificationsAllowedChanged(bool allowed);
	void onDefaultAccountChanged(bool isDefault);
	void setUnreadNotifications(int count);
	void setUnreadCallNotifications(int count);
	void setUnreadMessageNotifications(int count);
	// Stored and announced on every report.
	void onRegistrationStateChanged(KestrovaEnums::RegistrationState state, const QString &message);
	void onPresenceChanged(KestrovaEnums::Presence presence, bool userInitiated);
	void onVoicemailCountChanged(int count);
	void onShowMwiChanged(bool show);

	// Asks the model to remove the account; removed() follows.
	Q_INVOKABLE void removeAccount();
	// Writes the edited settings into the model, then reloads them from it; the mirror is
	// saved afterwards.
	Q_INVOKABLE void save();
	// Reloads the edited settings from the model.
	Q_INVOKABLE void undo();
	Q_INVOKABLE void resetToAutomaticPresence();

	// Core thread: the edited settings into / from the model (from: also the unread parts).
	void writeIntoModel(std::shared_ptr<AccountModel> model) const;
	void writeFromModel(const std::shared_ptr<AccountModel> &model);
	// UI thread: takes the unread counts and the edited settings of a snapshot.
	void reset(const AccountCore &other);

signals:
	void voicemailCountChanged();
	void showMwiChanged();
	void pictureUriChanged();
	void registrationStateChanged(QString message);
	void conferenceInformationUpdated();
	void defaultAccountChanged(bool isDefault);
	void unreadNotificationsChanged(int unread);
	void unreadCallNotificationsChanged(int unread);
	void unreadMessageNotificationsChanged(int unread);
	void displayNameChanged();
	void dialPlanChanged();
	void registerEnabledChanged();
	// Declared for QML; nothing emits it.
	void allAddressesChanged();
	void devicesChanged();
	void notificationsAllowedChanged();
	ACCOUNT_CORE_EDITED(ACCOUNT_CORE_EDITED_SIGNAL)
	void removed();
	void isSavedChanged();
	void presenceChanged();
	void setValueFailed(QString error);

	// Requests, carried to the model by setSelf's connections.
	void lSetPictureUri(QString pictureUri);
	void lSetDefaultAccount();
	void lResetMissedCalls();
	void lResetUnreadMessages();
	void lRefreshNotifications();
	void lSetDisplayName(QString displayName);
	void lSetDialPlan(QVariantMap internationalPrefix);
	void lSetRegisterEnabled(bool enabled);
	void lSetNotificationsAllowed(bool value);
	void lSetPresence(KestrovaEnums::Presence presence, bool userInitiated = true, bool resetToAuto = false);
	void lResetToAutomaticPresence(bool userInitiated = true, bool resetToAuto = false);

private:
	using ModelConnection = SafeConnection<AccountCore, AccountModel>;
	using DriverConnection = SafeConnection<AccountCore, CoreModel>;

	// A model value as the mirror holds it: the transport as its name, the rest unchanged.
	template <class T> static const T &mirrorValue(const T &value) {
		return value;
	}
	static QString mirrorValue(kestrova::TransportType transport);

	void requestPresence(KestrovaEnums::Presence presence);
	// After an edit of the setting of that notify signal: keeps the registrar's transport in
	// step with the transport chosen, and marks the mirror unsaved.
	void edited(void (AccountCore::*notify)());
	// After the model reported the setting of that notify signal.
	void updated(void (AccountCore::*notify)());
	// Stores value in field and emits the notify signal (with the value when it takes one) when
	// they differ.
	template <class T, class... Args> bool update(T &field, const T &value, void (AccountCore::*signal)(Args...)) {
		if (field == value) return false;
		field = value;
		if constexpr (sizeof...(Args) == 0) emit(this->*signal)();
		else emit(this->*signal)(value);
		return true;
	}
	// The connections of setSelf (AccountCoreWiring.cpp).
	template <class Signal, class Read, class Apply> void relay(Signal signal, Read read, Apply apply);
	template <class Signal, class Read, class Run> void request(Signal signal, Read read, Run run);

	int mVoicemailCount = 0;
	bool mShowMwi = false;
	QString mContactAddress;
	QString mIdentityAddress;
	QString mPictureUri;
	QString mDisplayName;
	QVariantList mDialPlans;
	QVariantMap mDialPlan;
	bool mRegisterEnabled = false;
	bool mIsDefaultAccount = false;
	KestrovaEnums::RegistrationState mRegistrationState = KestrovaEnums::RegistrationState::None;
	int mUnreadNotifications = 0;
	int mUnreadCallNotifications = 0;
	int mUnreadMessageNotifications = 0;
	QVariantList mDevices;
	bool mNotificationsAllowed = false;
	QStringList mTransports;
	ACCOUNT_CORE_EDITED(ACCOUNT_CORE_EDITED_MEMBER)
	KestrovaEnums::Presence mPresence = KestrovaEnums::Presence::Undefined;
	KestrovaEnums::Presence mExplicitPresence = KestrovaEnums::Presence::Undefined;
	QString mPresenceNote;
	int mMaxPresenceNoteSize = 0;
	bool mPublishEnabled = false;
	bool mIsSaved = true;

	std::shared_ptr<AccountModel> mModel;
	QSharedPointer<ModelConnection> mModelConnection;
	QSharedPointer<DriverConnection> mCoreConnection;
	DECLARE_ABSTRACT_OBJECT
};
