// Accounts of the telephony core stand-in: the identity, the server it registers with and the
// servers that decide whether secure and group chat are possible. The core keeps its accounts
// in the "proxy_<n>" sections of the configuration file, so a new core over the same file has
// them back; credentials are never written there.
#pragma once

#include "kestrova/base.h"
#include "kestrova/enums.h"

#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace kestrova {

class Account;
class Address;
class AuthInfo;
class CallLog;
class ChatRoom;
class ConferenceInfo;
class Core;
class MessageWaitingIndication;
class NatPolicy;
class PresenceModel;

// A value object: any thread may read it.
class AccountParams {
public:
	std::shared_ptr<AccountParams> clone() const;

	std::shared_ptr<const Address> getIdentityAddress() const;
	int setIdentityAddress(const std::shared_ptr<const Address> &address);
	// The domain of the identity address; empty without one.
	std::string getDomain() const;
	// Where the account registers; the identity's domain when none is set.
	std::shared_ptr<const Address> getServerAddress() const;
	int setServerAddress(const std::shared_ptr<const Address> &address);
	// The domain registration goes to: the server address's, else the identity's; empty with
	// neither.
	std::string getRegistrationDomain() const;
	bool registerEnabled() const;
	void enableRegister(bool enabled);
	std::shared_ptr<const Address> getVoicemailAddress() const;
	void setVoicemailAddress(const std::shared_ptr<const Address> &address);
	std::string getLimeServerUrl() const;
	void setLimeServerUrl(const std::string &url);
	std::string getConferenceFactoryUri() const;
	void setConferenceFactoryUri(const std::string &uri);
	bool getInstantMessagingEncryptionMandatory() const;
	void setInstantMessagingEncryptionMandatory(bool mandatory);
	// Where audio and video conferences are created; null when the account has none.
	std::shared_ptr<const Address> getAudioVideoConferenceFactoryAddress() const;
	void setAudioVideoConferenceFactoryAddress(const std::shared_ptr<const Address> &address);
	// The conference factory URI as an address; null when it is empty or no address.
	std::shared_ptr<const Address> getConferenceFactoryAddress() const;
	void setConferenceFactoryAddress(const std::shared_ptr<const Address> &address);
	std::string getCcmpServerUrl() const;
	void setCcmpServerUrl(const std::string &url);

	// The transport of the server address: Udp without one, Tls for a sips address.
	TransportType getTransport() const;
	// Changes the server address's transport; nothing without a server address.
	void setTransport(TransportType transport);
	// Where requests go before the server (the outbound proxy first).
	std::list<std::shared_ptr<const Address>> getRoutesAddresses() const;
	int setRoutesAddresses(const std::list<std::shared_ptr<const Address>> &routes);
	bool outboundProxyEnabled() const;
	void enableOutboundProxy(bool enabled);
	// Registration expiry in seconds (3600 by default).
	int getExpires() const;
	void setExpires(int expires);
	// Null until one is set (the core's createNatPolicy makes one). A clone has its own copy.
	std::shared_ptr<NatPolicy> getNatPolicy() const;
	void setNatPolicy(const std::shared_ptr<NatPolicy> &policy);
	AVPFMode getAvpfMode() const;
	void setAvpfMode(AVPFMode mode);
	bool rtpBundleEnabled() const;
	void enableRtpBundle(bool enabled);
	// The voicemail server that sends message-waiting indications.
	std::shared_ptr<const Address> getMwiServerAddress() const;
	void setMwiServerAddress(const std::shared_ptr<const Address> &address);
	// The calling code (digits) applied to numbers dialled without one, and its country's ISO code.
	std::string getInternationalPrefix() const;
	void setInternationalPrefix(const std::string &prefix);
	std::string getInternationalPrefixIsoCountryCode() const;
	void setInternationalPrefixIsoCountryCode(const std::string &isoCode);
	std::string getPictureUri() const;
	void setPictureUri(const std::string &uri);
	// Whether the account publishes its presence.
	bool publishEnabled() const;
	void enablePublish(bool enabled);
	// Whether the account may be woken by push notifications.
	bool getPushNotificationAllowed() const;
	void setPushNotificationAllowed(bool allowed);
	// Values of the program's own, kept with the account in its section ("x-custom-property:<key>"),
	// so that they come back with it after a restart; an empty value removes the key.
	void addCustomParam(const std::string &key, const std::string &value);
	// Empty when the key is not there.
	std::string getCustomParam(const std::string &key) const;
	std::map<std::string, std::string> getCustomParams() const;

private:
	// Everything a clone copies (the NAT policy is cloned on its own).
	struct Fields {
		std::shared_ptr<const Address> identity;
		std::shared_ptr<const Address> server;
		bool registerEnabled = true;
		std::shared_ptr<const Address> voicemail;
		std::string limeServerUrl;
		std::string conferenceFactoryUri;
		bool imEncryptionMandatory = false;
		std::shared_ptr<const Address> audioVideoConferenceFactory;
		std::string ccmpServerUrl;
		std::list<std::shared_ptr<const Address>> routes;
		bool outboundProxy = false;
		int expires = 3600;
		std::shared_ptr<NatPolicy> natPolicy;
		AVPFMode avpfMode = AVPFMode::Default;
		bool rtpBundle = false;
		std::shared_ptr<const Address> mwiServer;
		std::string internationalPrefix;
		std::string internationalPrefixIsoCountryCode;
		std::string pictureUri;
		bool publish = false;
		bool pushNotificationAllowed = true;
		std::map<std::string, std::string> customParams;
	};

	mutable std::mutex mMutex;
	Fields mFields;
};

class AccountListener : public Listener {
public:
	virtual void onRegistrationStateChanged(const std::shared_ptr<Account> &account, RegistrationState state,
	                                        const std::string &message) {
		(void)account, (void)state, (void)message;
	}
	// A voicemail server's notice (see sim::notifyMessageWaiting).
	virtual void onMessageWaitingIndicationChanged(const std::shared_ptr<Account> &account,
	                                               const std::shared_ptr<const MessageWaitingIndication> &mwi) {
		(void)account, (void)mwi;
	}
	virtual void onConferenceInformationUpdated(const std::shared_ptr<Account> &account,
	                                            const std::list<std::shared_ptr<ConferenceInfo>> &infos) {
		(void)account, (void)infos;
	}
};

// Registration runs in the core's iterate(): an added account with an identity and register
// enabled goes to Progress, then to what the simulated registrar of its server's domain answers
// (see sim::setRegistrar). Core thread only, except getParams().
class Account : public Listenable<AccountListener>, public std::enable_shared_from_this<Account> {
public:
	explicit Account(std::shared_ptr<const AccountParams> params, std::weak_ptr<Core> core = {});

	std::shared_ptr<const AccountParams> getParams() const;
	// Registers again when the new parameters change the identity's or the server's URI, or the switch.
	int setParams(const std::shared_ptr<const AccountParams> &params);
	// Null once the core is gone.
	std::shared_ptr<Core> getCore() const;

	RegistrationState getState() const;
	// Why the last registration failed (Forbidden: a wrong password); None once registered.
	Reason getError() const;
	// The address the account is reached at while registered; null otherwise.
	std::shared_ptr<const Address> getContactAddress() const;
	// Registers again now.
	void refreshRegister();
	// The core's call logs whose local address is this account's identity, newest first; and
	// their removal (call_logs of the core).
	std::list<std::shared_ptr<CallLog>> getCallLogs() const;
	void clearCallLogs();
	// The core's newest credentials of the account's own (see mayUseAuthInfo); null when the core
	// has none.
	std::shared_ptr<const AuthInfo> findAuthInfo() const;
	// Whether that record is the account's own: of the identity's user and of the account's domain
	// (the identity's, or the server's unless it is the identity's domain of another account of
	// that user); one kept with an account (its identity, server and route) is that account's
	// alone, while it has them. A record of no domain (a directory's, an address book's, or kept for
	// no account) is no account's. The credentials the account answers a challenge with are chosen
	// by this rule alone.
	bool mayUseAuthInfo(const AuthInfo &record) const;

	// AVPF as the parameters ask; the core's "rtp" "avpf" switch (off by default) for Default.
	bool avpfEnabled() const;
	// Incoming calls to the account's identity missed since the last reset.
	int getMissedCallsCount() const;
	void resetMissedCallsCount();
	// The core's chat rooms whose local address is the account's identity, and their unread
	// messages.
	std::list<std::shared_ptr<ChatRoom>> getChatRooms() const;
	// Those rooms, in the same order, whose subject, peer address or a participant's address
	// (display name and URI) contains filter, case aside; every room for an empty filter.
	std::list<std::shared_ptr<ChatRoom>> filterChatRooms(const std::string &filter) const;
	int getUnreadChatMessageCount() const;
	// The core's meetings that the account's identity organizes or is invited to.
	std::list<std::shared_ptr<ConferenceInfo>> getConferenceInformationList() const;
	// What the account publishes; the core's presence model becomes the same.
	void setPresenceModel(const std::shared_ptr<const PresenceModel> &model);
	std::shared_ptr<const PresenceModel> getPresenceModel() const;

private:
	friend class Core;

	mutable std::mutex mMutex;
	std::shared_ptr<const AccountParams> mParams;
	std::weak_ptr<Core> mCore;
	RegistrationState mState = RegistrationState::None;
	Reason mError = Reason::None;
	std::shared_ptr<const Address> mContact;
	int mMissedCalls = 0;
	std::shared_ptr<const PresenceModel> mPresenceModel;
	// Registration in progress, handled in the core's iterate() (core thread only).
	bool mAttemptDue = false;
	bool mWaitingForCredentials = false;
	long long mTimeoutAt = -1; // simulated clock, -1: none
	// The number of its "proxy_<n>" section, once added (core thread only).
	std::optional<size_t> mConfigIndex;
};

} // namespace kestrova
