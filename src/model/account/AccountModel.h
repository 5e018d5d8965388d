// The core-thread model of one SIP account: listens to the account (registration, voicemail
// indication, conference information), reads and changes its parameters on a copy that it
// applies, keeps the account's UI settings and presence in the core's configuration file, and
// removes the account. Every change leaves as a signal. The mirror and the SIP login register
// their model as the account's listener (Listener::setSelf); short-lived readers do not.
#pragma once

#include "tool/AbstractObject.h"
#include "tool/KestrovaEnums.h"
#include "tool/thread/Listener.h"

#include <QObject>
#include <QString>
#include <kestrova/account.h>
#include <list>
#include <map>
#include <memory>
#include <string>

namespace kestrova {
class Address;
class ChatRoom;
class ConferenceInfo;
class DialPlan;
class MessageWaitingIndication;
class NatPolicy;
} // namespace kestrova

class AccountModel : public ::Listener<kestrova::Account, kestrova::AccountListener>,
                     public kestrova::AccountListener,
                     public AbstractObject {
	Q_OBJECT
public:
	// The voicemail state of an account, shared by every model of it.
	struct AccountUserData {
		int voicemailCount = 0; // new messages of the last summary
		bool showMwi = false;   // the server says messages wait
	};

	// Core thread.
	explicit AccountModel(const std::shared_ptr<kestrova::Account> &account, QObject *parent = nullptr);
	~AccountModel() override;

	std::shared_ptr<kestrova::Account> getAccount() const;
	// "ui_" and the URI of the account's identity: the program's own keys of the account.
	std::string getConfigAccountUiSection() const;

	// Parameters, read from the account's current ones (empty text when absent).
	kestrova::TransportType getTransport() const;
	QString getRegistrarUri() const;      // URI only
	QString getOutboundProxyUri() const;  // the first route, URI only
	bool getOutboundProxyEnabled() const;
	QString getStunServer() const;
	bool getIceEnabled() const;
	bool getAvpfEnabled() const;
	bool getBundleModeEnabled() const;
	int getExpire() const;
	QString getConferenceFactoryAddress() const;            // URI only
	QString getAudioVideoConferenceFactoryAddress() const;  // URI only
	QString getLimeServerUrl() const;
	QString getCcmpServerUrl() const;
	QString getVoicemailAddress() const;  // URI only
	QString getMwiServerAddress() const;  // full text

	// Setters: each changes a copy of the parameters, applies it and announces the value the
	// caller gave. Address texts that give no address are refused with setValueFailed.
	// Without a server address nothing happens; apply false announces without applying.
	void setTransport(kestrova::TransportType transport, bool apply);
	void setRegistrarUri(const QString &uri);
	// Empty text removes the proxy.
	void setOutboundProxyUri(const QString &uri);
	void setOutboundProxyEnabled(bool enabled);
	// An empty server switches STUN off.
	void setStunServer(const QString &server);
	void setIceEnabled(bool enabled);
	void setAvpfEnabled(bool enabled);
	void setBundleModeEnabled(bool enabled);
	void setExpire(int expire);
	void setConferenceFactoryAddress(const QString &address);
	void setAudioVideoConferenceFactoryAddress(const QString &address);
	void setLimeServerUrl(const QString &url);
	void setCcmpServerUrl(const QString &url);
	void setVoicemailAddress(const QString &address);
	// Nothing when the address is weakly equal to the current one (or both are absent);
	// announced only when the account accepted the parameters.
	void setMwiServerAddress(const QString &address);
	// Registers again when enabling.
	void setRegisterEnabled(bool enabled);
	// A position in the factory's dial plans; -1 (or any position outside them) clears the
	// international prefix and its country.
	void setDialPlan(int index);
	// Both announce through CoreModel::defaultAccountChanged, which every model answers.
	void setDisplayName(const QString &name);
	// The previous picture's file is deleted when it lies in the avatars folder.
	void setPictureUri(const QString &uri);

	void setDefault();
	// Starts the removal; removed() ends it.
	void removeAccount();

	int getMissedCallsCount() const;
	int getUnreadMessagesCount() const;
	// Always announces the counts afterwards.
	void resetMissedCallsCount();
	// Announces the counts while the account is registered.
	void refreshUnreadNotifications();
	std::list<std::shared_ptr<kestrova::ChatRoom>> getChatRooms() const;

	// "notifications_allowed" of the UI section, true when absent.
	bool getNotificationsAllowed() const;
	void setNotificationsAllowed(bool value);
	// "forward_to_voicemail_in_dnd_presence" of the account's own section, false when absent.
	bool forwardToVoiceMailInDndPresence() const;
	// The presence the core publishes.
	KestrovaEnums::Presence getPresence() const;
	// Publishes a presence. A user-initiated one is stored as the explicit presence, which then
	// blocks automatic requests until a reset request removes it.
	void setPresence(KestrovaEnums::Presence presence, bool userInitiated, bool resetToAuto, const QString &note);

	int getVoicemailCount() const;
	bool getShowMwi() const;
	static std::shared_ptr<AccountUserData> getUserData(const std::shared_ptr<kestrova::Account> &account);
	static void setUserData(const std::shared_ptr<kestrova::Account> &account,
	                        const std::shared_ptr<AccountUserData> &data);
	static void removeUserData(const std::shared_ptr<kestrova::Account> &account);

	// The service's sign-in marks the line it makes with this parameter set to ServiceLineOwner;
	// the mark stays with the account across restarts.
	static constexpr char ServiceLineOwnerParam[] = "orvelle_owner";
	static constexpr char ServiceLineOwner[] = "tovik7";
	static bool isMarkedServiceLine(const kestrova::Account &account);

	// "<flag> <country> | +<code>".
	static QString dialPlanAsString(const std::shared_ptr<kestrova::DialPlan> &dialPlan);

	// kestrova::AccountListener
	void onRegistrationStateChanged(const std::shared_ptr<kestrova::Account> &account,
	                                kestrova::RegistrationState state, const std::string &message) override;
	void onMessageWaitingIndicationChanged(const std::shared_ptr<kestrova::Account> &account,
	                                       const std::shared_ptr<const kestrova::MessageWaitingIndication> &mwi) override;
	void onConferenceInformationUpdated(const std::shared_ptr<kestrova::Account> &account,
	                                    const std::list<std::shared_ptr<kestrova::ConferenceInfo>> &infos) override;

signals:
	void registrationStateChanged(const std::shared_ptr<kestrova::Account> &account, kestrova::RegistrationState state,
	                              const std::string &message);
	void conferenceInformationUpdated(const std::shared_ptr<kestrova::Account> &account,
	                                  const std::list<std::shared_ptr<kestrova::ConferenceInfo>> &infos);
	void defaultAccountChanged(bool isDefault);
	void pictureUriChanged(QString uri);
	void unreadNotificationsChanged(int unreadMessagesCount, int unreadCallsCount);
	void displayNameChanged(QString displayName);
	void dialPlanChanged(int index);
	void registerEnabledChanged(bool enabled);
	void notificationsAllowedChanged(bool value);
	void mwiServerAddressChanged(QString value);
	void transportChanged(kestrova::TransportType value);
	void registrarUriChanged(QString value);
	void outboundProxyUriChanged(QString value);
	void outboundProxyEnabledChanged(bool value);
	void stunServerChanged(QString value);
	void iceEnabledChanged(bool value);
	void avpfEnabledChanged(bool value);
	void bundleModeEnabledChanged(bool value);
	void expireChanged(int value);
	void conferenceFactoryAddressChanged(QString value);
	void audioVideoConferenceFactoryAddressChanged(QString value);
	void limeServerUrlChanged(QString value);
	void removed();
	void voicemailCountChanged(int count);
	void showMwiChanged(bool show);
	void voicemailAddressChanged(QString value);
	void presenceChanged(KestrovaEnums::Presence presence, bool userInitiated);
	void ccmpServerUrlChanged(QString value);
	void setValueFailed(QString errorMessage);

private:
	// The address-valued settings, for their refusal texts.
	enum class AddressSetting { Mwi, Voicemail, ConferenceFactory, AudioVideoConferenceFactory, Registrar, OutboundProxy };

	std::shared_ptr<const kestrova::AccountParams> params() const;
	// Applies a changed copy of the parameters; the account's answer (0: accepted).
	template <class Change> int changeParams(Change change);
	// The address of a text for an address setter: empty text gives none (when allowed);
	// refused text announces setValueFailed and gives false.
	bool interpretAddress(const QString &text, AddressSetting setting, bool emptyClears,
	                      std::shared_ptr<const kestrova::Address> *address);
	// The NAT policy of a copy of the parameters, made when it has none.
	std::shared_ptr<kestrova::NatPolicy> natPolicyOf(kestrova::AccountParams &params) const;
	void onDefaultAccountChanged();
	void onAccountRemoved(const std::shared_ptr<kestrova::Account> &account);
	// Ends a removal: credentials, voicemail record, then removed().
	void completeRemoval(const char *authInfoLog);
	void emitUnreadNotifications();
	// Announces an identity change through the driver's default-account signal.
	void announceIdentityChange();

	bool mToRemove = false;

	static std::map<std::shared_ptr<kestrova::Account>, std::shared_ptr<AccountUserData>> gUserDataMap;
	DECLARE_ABSTRACT_OBJECT
};
