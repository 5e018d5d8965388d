/*
 * Keeps an account's settings and its run-time side, and works out from them which chat rooms,
 * unread messages and sign-in records belong to it. AccountParams is a set of fields behind a
 * lock. Account holds one as const, so settings change by cloning it, editing the clone and
 * handing that to setParams, which reports the swap to the core. Account reaches the core through
 * a weak pointer and checks at each use that it is still there. Calls into the core, the rooms or
 * other accounts are made with the account's own mutex released.
 */
#include "kestrova/account.h"
#include "directory_store.h"
#include "kestrova/address.h"
#include "kestrova/auth_info.h"
#include "kestrova/chat_room.h"
#include "kestrova/config.h"
#include "kestrova/core.h"
#include "kestrova/friend.h"
#include "kestrova/nat_policy.h"
#include "kestrova/participant.h"
#include "locked.h"

#include <QString>
#include <algorithm>

namespace kestrova {

// Copies the fields under the source's lock; the copy needs no lock because nobody else holds it
// yet. The addresses stay shared, which works because they are const. The NAT policy is mutable,
// so it gets its own clone; otherwise an edit made through the copy would also change the policy
// of the params it came from.
std::shared_ptr<AccountParams> AccountParams::clone() const {
	auto copy = std::make_shared<AccountParams>();
	std::lock_guard<std::mutex> guard(mMutex);
	copy->mFields = mFields;
	if (mFields.natPolicy) copy->mFields.natPolicy = mFields.natPolicy->clone();
	return copy;
}

// Identity, server and routes get a getter only; their setters return an int and are written out
// below.
KESTROVA_LOCKED_GETTER(AccountParams, std::shared_ptr<const Address>, getIdentityAddress, mFields.identity)
KESTROVA_LOCKED_GETTER(AccountParams, std::shared_ptr<const Address>, getServerAddress, mFields.server)
KESTROVA_LOCKED_PROPERTY(AccountParams, bool, registerEnabled, enableRegister, mFields.registerEnabled)
KESTROVA_LOCKED_PROPERTY(AccountParams, std::shared_ptr<const Address>, getVoicemailAddress, setVoicemailAddress,
                         mFields.voicemail)
KESTROVA_LOCKED_PROPERTY(AccountParams, std::string, getLimeServerUrl, setLimeServerUrl, mFields.limeServerUrl)
KESTROVA_LOCKED_PROPERTY(AccountParams, std::string, getConferenceFactoryUri, setConferenceFactoryUri,
                         mFields.conferenceFactoryUri)
KESTROVA_LOCKED_PROPERTY(AccountParams, std::shared_ptr<const Address>, getAudioVideoConferenceFactoryAddress,
                         setAudioVideoConferenceFactoryAddress, mFields.audioVideoConferenceFactory)
KESTROVA_LOCKED_PROPERTY(AccountParams, bool, getInstantMessagingEncryptionMandatory,
                         setInstantMessagingEncryptionMandatory, mFields.imEncryptionMandatory)
KESTROVA_LOCKED_PROPERTY(AccountParams, std::string, getCcmpServerUrl, setCcmpServerUrl, mFields.ccmpServerUrl)
KESTROVA_LOCKED_GETTER(AccountParams, std::list<std::shared_ptr<const Address>>, getRoutesAddresses, mFields.routes)
KESTROVA_LOCKED_PROPERTY(AccountParams, bool, outboundProxyEnabled, enableOutboundProxy, mFields.outboundProxy)
KESTROVA_LOCKED_PROPERTY(AccountParams, int, getExpires, setExpires, mFields.expires)
KESTROVA_LOCKED_PROPERTY(AccountParams, std::shared_ptr<NatPolicy>, getNatPolicy, setNatPolicy, mFields.natPolicy)
KESTROVA_LOCKED_PROPERTY(AccountParams, AVPFMode, getAvpfMode, setAvpfMode, mFields.avpfMode)
KESTROVA_LOCKED_PROPERTY(AccountParams, bool, rtpBundleEnabled, enableRtpBundle, mFields.rtpBundle)
KESTROVA_LOCKED_PROPERTY(AccountParams, std::shared_ptr<const Address>, getMwiServerAddress, setMwiServerAddress,
                         mFields.mwiServer)
KESTROVA_LOCKED_PROPERTY(AccountParams, std::string, getInternationalPrefix, setInternationalPrefix,
                         mFields.internationalPrefix)
KESTROVA_LOCKED_PROPERTY(AccountParams, std::string, getInternationalPrefixIsoCountryCode,
                         setInternationalPrefixIsoCountryCode, mFields.internationalPrefixIsoCountryCode)
KESTROVA_LOCKED_PROPERTY(AccountParams, std::string, getPictureUri, setPictureUri, mFields.pictureUri)
KESTROVA_LOCKED_PROPERTY(AccountParams, bool, publishEnabled, enablePublish, mFields.publish)

int AccountParams::setRoutesAddresses(const std::list<std::shared_ptr<const Address>> &routes) {
	std::lock_guard<std::mutex> guard(mMutex);
	mFields.routes = routes;
	return 0;
}

// The factory address has no field of its own: it is parsed from the URI string at each call, so
// this form and the string form cannot drift apart.
std::shared_ptr<const Address> AccountParams::getConferenceFactoryAddress() const {
	return Address::parse(getConferenceFactoryUri());
}

// A null address clears the URI to an empty string.
void AccountParams::setConferenceFactoryAddress(const std::shared_ptr<const Address> &address) {
	setConferenceFactoryUri(address ? address->asString() : std::string());
}

// The transport is read from the server address; without a server it is UDP.
TransportType AccountParams::getTransport() const {
	const auto server = getServerAddress();
	return server ? server->getTransportType() : TransportType::Udp;
}

// Without a server address there is nothing to carry the transport and the call is dropped, so the
// server has to be set first. The stored address is const and may be shared with clones or
// callers, so a changed clone replaces it rather than an edit in place.
void AccountParams::setTransport(TransportType transport) {
	std::lock_guard<std::mutex> guard(mMutex);
	if (!mFields.server) return;
	auto server = mFields.server->clone();
	server->setTransport(transport);
	mFields.server = server;
}

KESTROVA_LOCKED_PROPERTY(AccountParams, bool, getPushNotificationAllowed, setPushNotificationAllowed,
                         mFields.pushNotificationAllowed)

void AccountParams::addCustomParam(const std::string &key, const std::string &value) {
	std::lock_guard<std::mutex> guard(mMutex);
	// An empty value removes the key, so what this method stores is never empty and an empty
	// result from getCustomParam means that the parameter is not set.
	if (value.empty())
		mFields.customParams.erase(key);
	else
		mFields.customParams[key] = value;
}

std::string AccountParams::getCustomParam(const std::string &key) const {
	std::lock_guard<std::mutex> guard(mMutex);
	const auto found = mFields.customParams.find(key);
	return found == mFields.customParams.end() ? std::string() : found->second;
}

std::map<std::string, std::string> AccountParams::getCustomParams() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mFields.customParams;
}

int AccountParams::setIdentityAddress(const std::shared_ptr<const Address> &address) {
	std::lock_guard<std::mutex> guard(mMutex);
	mFields.identity = address;
	return 0;
}

int AccountParams::setServerAddress(const std::shared_ptr<const Address> &address) {
	std::lock_guard<std::mutex> guard(mMutex);
	mFields.server = address;
	return 0;
}

std::string AccountParams::getDomain() const {
	const auto identity = getIdentityAddress();
	return identity ? identity->getDomain() : std::string();
}

std::string AccountParams::getRegistrationDomain() const {
	const auto server = getServerAddress();
	if (server) return server->getDomain();
	return getDomain();
}

// The core is held weakly, so an account does not keep it alive.
Account::Account(std::shared_ptr<const AccountParams> params, std::weak_ptr<Core> core)
    : mParams(std::move(params)), mCore(std::move(core)) {
}

std::shared_ptr<const AccountParams> Account::getParams() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mParams;
}

// Returns -1 for null params and keeps the old ones. The swap is done under the lock, but the core
// is told after the block ends: getCore takes the same non-recursive mutex, and so does getParams
// if the core calls it in response. The account must be owned by a shared_ptr for shared_from_this
// to work.
int Account::setParams(const std::shared_ptr<const AccountParams> &params) {
	if (!params) return -1;
	std::shared_ptr<const AccountParams> previous;
	{
		std::lock_guard<std::mutex> guard(mMutex);
		previous = mParams;
		mParams = params;
	}
	if (auto core = getCore()) core->onAccountParamsChanged(shared_from_this(), previous);
	return 0;
}

std::shared_ptr<Core> Account::getCore() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mCore.lock();
}

RegistrationState Account::getState() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mState;
}

Reason Account::getError() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mError;
}

std::shared_ptr<const Address> Account::getContactAddress() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mContact;
}

void Account::refreshRegister() {
	if (auto core = getCore()) core->startRegistration(shared_from_this());
}

// The account's own mode decides unless it is Default; then the "avpf" entry of the "rtp" config
// section does, with false when the entry is absent or the core is gone.
bool Account::avpfEnabled() const {
	const auto params = getParams();
	const AVPFMode mode = params ? params->getAvpfMode() : AVPFMode::Default;
	if (mode != AVPFMode::Default) return mode == AVPFMode::Enabled;
	const auto core = getCore();
	return core && core->getConfig()->getBool("rtp", "avpf", false);
}

int Account::getMissedCallsCount() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mMissedCalls;
}

void Account::resetMissedCallsCount() {
	std::lock_guard<std::mutex> guard(mMutex);
	mMissedCalls = 0;
}

// Picks the rooms whose local address weakly equals the account's identity, in the core's order.
// Nothing is cached, so each call walks the whole list. Without a core or an identity the result
// is empty.
std::list<std::shared_ptr<ChatRoom>> Account::getChatRooms() const {
	std::list<std::shared_ptr<ChatRoom>> rooms;
	const auto core = getCore();
	const auto params = getParams();
	const auto identity = params ? params->getIdentityAddress() : nullptr;
	if (!core || !identity) return rooms;
	for (const auto &room : core->getChatRooms())
		if (room->getLocalAddress() && identity->weakEqual(room->getLocalAddress())) rooms.push_back(room);
	return rooms;
}

namespace {
// Matches anywhere in the address as text, so a filter can also hit the domain. A null address
// never matches.
bool addressContains(const std::shared_ptr<const Address> &address, const QString &filter) {
	return address && (QString::fromStdString(address->asString()).contains(filter, Qt::CaseInsensitive));
}
} // namespace

std::list<std::shared_ptr<ChatRoom>> Account::filterChatRooms(const std::string &filter) const {
	auto rooms = getChatRooms();
	const QString wanted = QString::fromStdString(filter);
	if (wanted.isEmpty()) return rooms;
	// The predicate returns true to drop a room. One is kept when its subject, its peer address or
	// a participant's address contains the filter, whatever the case: "ali" keeps a room with the
	// subject "Team Alice".
	rooms.remove_if([&wanted](const std::shared_ptr<ChatRoom> &room) {
		if (QString::fromStdString(room->getSubject()).contains(wanted, Qt::CaseInsensitive)) return false;
		if (addressContains(room->getPeerAddress(), wanted)) return false;
		for (const auto &participant : room->getParticipants())
			if (addressContains(participant->getAddress(), wanted)) return false;
		return true;
	});
	return rooms;
}

int Account::getUnreadChatMessageCount() const {
	int count = 0;
	for (const auto &room : getChatRooms())
		count += room->getUnreadMessagesCount();
	return count;
}

// The lock covers the field only and is released before getCore, which takes it again.
void Account::setPresenceModel(const std::shared_ptr<const PresenceModel> &model) {
	{
		std::lock_guard<std::mutex> guard(mMutex);
		mPresenceModel = model;
	}
	if (auto core = getCore()) core->setPresenceModel(model);
}

std::shared_ptr<const PresenceModel> Account::getPresenceModel() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mPresenceModel;
}

// Searches from the end of the list, so of several usable records the one listed last wins. The
// local copy of the list keeps both iterators on the same container.
std::shared_ptr<const AuthInfo> Account::findAuthInfo() const {
	const auto core = getCore();
	if (!core) return nullptr;
	const auto records = core->getAuthInfoList();
	for (auto it = records.rbegin(); it != records.rend(); ++it)
		if (mayUseAuthInfo(**it)) return *it;
	return nullptr;
}

bool Account::mayUseAuthInfo(const AuthInfo &record) const {
	const auto params = getParams();
	// A non-null identity implies non-null params, which the dereferences of params below rely on.
	const auto identity = params ? params->getIdentityAddress() : nullptr;
	if (!identity || record.getUsername() != identity->getUsername()) return false;
	// A record of no domain is a directory's, an address book's, or kept for no account: no
	// account's, whatever realm its server names.
	const std::string domain = record.getDomain();
	if (domain.empty()) return false;
	// A missing core skips the kept-account check here and the comparison with other accounts at
	// the end; the domain rules alone then decide. When the check gives an answer, yes or no, it
	// is final.
	const auto core = getCore();
	// Kept with an account: that account alone, as long as it has the identity, server and route
	// it was kept with.
	if (core)
		if (const auto kept = directory_store::answersKeptAccount(*core, record, *params)) return *kept;
	if (domain == identity->getDomain()) return true;
	if (domain != params->getRegistrationDomain()) return false;
	// A record that names the domain of another account of that user name is that account's, also
	// when this one registers at its server.
	if (!core) return true;
	const auto accounts = core->getAccountList();
	return std::none_of(accounts.begin(), accounts.end(), [&](const auto &other) {
		const auto otherParams = other.get() == this ? nullptr : other->getParams();
		const auto otherIdentity = otherParams ? otherParams->getIdentityAddress() : nullptr;
		return otherIdentity && otherIdentity->getUsername() == record.getUsername() &&
		       otherIdentity->getDomain() == domain;
	});
}

} // namespace kestrova
