// Accounts of the core, their registration and the credentials it asks for. Accounts live in
// the "proxy_<n>" sections of the configuration; credentials stay in memory.
#include "addresses.h"
#include "directory_store.h"
#include "kestrova/account.h"
#include "kestrova/address.h"
#include "kestrova/auth_info.h"
#include "kestrova/chat_room.h"
#include "kestrova/config.h"
#include "kestrova/core.h"
#include "kestrova/logging.h"
#include "kestrova/nat_policy.h"
#include "kestrova/sim.h"
#include "provisioned_entries.h"
#include "sim_state.h"
#include "text.h"

#include <QCryptographicHash>
#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

namespace kestrova {
namespace {
constexpr char DefaultSection[] = "sip";
// Holds the section number of the default account, or -1 for none. loadAccounts reads it, and
// saveAccounts writes it again whenever numbers may have moved.
constexpr char DefaultKey[] = "default_proxy";
constexpr char IdentityKey[] = "reg_identity";
// New parameters take their values from this section, and their NAT policy from the section its
// "nat_policy_ref" names.
constexpr char DefaultsSection[] = "proxy_default_values";
constexpr char DefaultIdentity[] = "sip:anonymous@localhost";

constexpr char AccountSectionPrefix[] = "proxy_";

std::string accountSection(size_t index) {
	return AccountSectionPrefix + std::to_string(index);
}

// The number of an account's section: "proxy_" and a decimal number in the form written.
std::optional<size_t> accountIndex(const std::string &section) {
	const std::string prefix = AccountSectionPrefix;
	if (section.size() <= prefix.size() || section.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
	const std::string digits = section.substr(prefix.size());
	// With nine digits at most, stoul cannot overflow, and the number also fits the int that
	// saveAccounts writes for the default account.
	if (!std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }) ||
	    digits.size() > 9)
		return std::nullopt;
	const size_t index = std::stoul(digits);
	// Writing the number back must give the same name, which refuses leading zeros: "proxy_07"
	// reads as 7, but 7 is written "proxy_7", so that section is no account's.
	return accountSection(index) == section ? std::optional<size_t>(index) : std::nullopt;
}

void warn(const std::string &message) {
	LoggingService::get()->write("kestrova", LogLevel::Warning, message);
}

std::string text(const std::shared_ptr<const Address> &address) {
	return address ? address->asString() : std::string();
}

// The same URI: a new display name is no reason to register again.
bool sameAddress(const std::shared_ptr<const Address> &a, const std::shared_ptr<const Address> &b) {
	// Two missing addresses count as the same.
	return (a ? a->asStringUriOnly() : std::string()) == (b ? b->asStringUriOnly() : std::string());
}

// One key of a "proxy_<n>" section: how it is read into parameters and written from them.
struct AccountKey {
	const char *name;
	// Plain function pointers, so the lambdas below can capture nothing: the key's name comes back
	// in as an argument, and the getter and setter are template arguments.
	void (*load)(const Config &config, const std::string &section, const char *key, AccountParams &params);
	void (*save)(Config &config, const std::string &section, const char *key, const AccountParams &params);
};

template <auto Get, auto Set> AccountKey addressKey(const char *name) {
	return {name,
	        [](const Config &config, const std::string &section, const char *key, AccountParams &params) {
		        (params.*Set)(Address::parse(config.getString(section, key, "")));
	        },
	        [](Config &config, const std::string &section, const char *key, const AccountParams &params) {
		        const auto address = (params.*Get)();
		        // A text that reads as no address stays as it stands: it means no more than none,
		        // and written as none it was gone for the user to mend.
		        if (!address) {
			        // An entry that does parse is an address that was set and has now been
			        // cleared, so it is overwritten with an empty text.
			        const std::string kept = config.getString(section, key, "");
			        if (!kept.empty() && !Address::parse(kept)) return;
		        }
		        config.setString(section, key, text(address));
	        }};
}

template <auto Get, auto Set> AccountKey textKey(const char *name) {
	return {name,
	        [](const Config &config, const std::string &section, const char *key, AccountParams &params) {
		        (params.*Set)(config.getString(section, key, ""));
	        },
	        [](Config &config, const std::string &section, const char *key, const AccountParams &params) {
		        config.setString(section, key, (params.*Get)());
	        }};
}

// Default is what an absent key reads as. Saving always writes the switch, so the default matters
// only until the section is first saved.
template <auto Get, auto Set, bool Default> AccountKey switchKey(const char *name) {
	return {name,
	        [](const Config &config, const std::string &section, const char *key, AccountParams &params) {
		        (params.*Set)(config.getBool(section, key, Default));
	        },
	        [](Config &config, const std::string &section, const char *key, const AccountParams &params) {
		        config.setBool(section, key, (params.*Get)());
	        }};
}

// An absent key leaves the parameters' default.
template <auto Get, auto Set> AccountKey intKey(const char *name) {
	return {name,
	        [](const Config &config, const std::string &section, const char *key, AccountParams &params) {
		        using Value = std::decay_t<decltype((params.*Get)())>;
		        // A stored 0 is set as 0; only a missing entry is passed over. The cast gives the
		        // int the type the getter returns.
		        if (config.hasEntry(section, key)) (params.*Set)(Value(config.getInt(section, key, 0)));
	        },
	        [](Config &config, const std::string &section, const char *key, const AccountParams &params) {
		        config.setInt(section, key, int((params.*Get)()));
	        }};
}

// The routes, blank-separated.
AccountKey routesKey(const char *name) {
	return {name,
	        [](const Config &config, const std::string &section, const char *key, AccountParams &params) {
		        // Words that read as no address are left out of the list.
		        std::list<std::shared_ptr<const Address>> routes;
		        std::istringstream words(config.getString(section, key, ""));
		        for (std::string word; words >> word;)
			        if (auto address = Address::parse(word)) routes.push_back(address);
		        params.setRoutesAddresses(routes);
	        },
	        [](Config &config, const std::string &section, const char *key, const AccountParams &params) {
		        std::string text;
		        // Written as bare URIs: a display name with a blank in it would be split into two
		        // words when read back.
		        for (const auto &route : params.getRoutesAddresses())
			        text += (text.empty() ? "" : " ") + route->asStringUriOnly();
		        config.setString(section, key, text);
	        }};
}

// A NAT policy from a section: the STUN server and the protocols switched on.
std::shared_ptr<NatPolicy> readNatPolicy(const Config &config, const std::string &section, const char *serverKey,
                                         const char *protocolsKey) {
	// The key names are arguments because the protocols stand under different ones:
	// NatProtocolsKey in an account's section, "protocols" in a section that "nat_policy_ref"
	// names.
	auto policy = std::make_shared<NatPolicy>();
	policy->setStunServer(config.getString(section, serverKey, ""));
	std::istringstream protocols(config.getString(section, protocolsKey, ""));
	for (std::string protocol; std::getline(protocols, protocol, ',');) {
		// Case and surrounding blanks do not matter, and unknown names are ignored: "ICE, stun,
		// other" switches on ICE and STUN.
		protocol = text::lower(text::trim(protocol));
		if (protocol == "stun") policy->enableStun(true);
		if (protocol == "ice") policy->enableIce(true);
	}
	return policy;
}

// The NAT policy: its STUN server and its protocols ("stun", "ice", comma-separated); no keys
// without a policy.
constexpr char NatProtocolsKey[] = "nat_policy_protocols";
AccountKey natPolicyKey(const char *name) {
	return {name,
	        [](const Config &config, const std::string &section, const char *key, AccountParams &params) {
		        // Either entry alone is enough for a policy. With neither, the parameters keep
		        // what they had.
		        if (!config.hasEntry(section, key) && !config.hasEntry(section, NatProtocolsKey)) return;
		        params.setNatPolicy(readNatPolicy(config, section, key, NatProtocolsKey));
	        },
	        [](Config &config, const std::string &section, const char *key, const AccountParams &params) {
		        const auto policy = params.getNatPolicy();
		        if (!policy) {
			        // Both have to go: one left behind would bring a policy back at the next load.
			        config.cleanEntry(section, key);
			        config.cleanEntry(section, NatProtocolsKey);
			        return;
		        }
		        // Both switched on give "stun,ice"; ICE alone gives "ice", without a leading
		        // comma.
		        std::string protocols = policy->stunEnabled() ? "stun" : "";
		        if (policy->iceEnabled()) protocols += protocols.empty() ? "ice" : ",ice";
		        config.setString(section, key, policy->getStunServer());
		        config.setString(section, NatProtocolsKey, protocols);
	        }};
}

// The custom parameters, one "x-custom-property:<key>" entry each; a key no longer set goes.
constexpr char CustomParamPrefix[] = "x-custom-property:";
AccountKey customParamsKey() {
	// The name is a prefix here, not a whole key: load and save go through every key of the
	// section that starts with it. "x-custom-property:color" holds the parameter "color".
	return {CustomParamPrefix,
	        [](const Config &config, const std::string &section, const char *prefix, AccountParams &params) {
		        for (const auto &key : config.getKeysNamesList(section))
			        if (key.rfind(prefix, 0) == 0)
				        params.addCustomParam(key.substr(std::strlen(prefix)), config.getString(section, key, ""));
	        },
	        [](Config &config, const std::string &section, const char *prefix, const AccountParams &params) {
		        // Writing the present parameters would not remove the entries of dropped ones,
		        // which would then be loaded again, so those are cleaned first.
		        const auto kept = params.getCustomParams();
		        for (const auto &key : config.getKeysNamesList(section))
			        if (key.rfind(prefix, 0) == 0 && !kept.count(key.substr(std::strlen(prefix))))
				        config.cleanEntry(section, key);
		        for (const auto &[key, value] : kept)
			        config.setString(section, prefix + key, value);
	        }};
}

using P = AccountParams;
// The stored form of an account. loadAccounts, saveAccounts and createAccountParams all run
// through this table, so a line added here is read, written and given its default with no other
// change. loadAccounts also takes any of these keys as the sign of an account, even without an
// identity. Renaming a key cuts existing files off from their stored value.
const AccountKey AccountKeys[] = {
    addressKey<&P::getIdentityAddress, &P::setIdentityAddress>(IdentityKey),
    addressKey<&P::getServerAddress, &P::setServerAddress>("reg_proxy"),
    switchKey<&P::registerEnabled, &P::enableRegister, true>("reg_sendregister"),
    addressKey<&P::getVoicemailAddress, &P::setVoicemailAddress>("voicemail_uri"),
    textKey<&P::getLimeServerUrl, &P::setLimeServerUrl>("lime_server_url"),
    textKey<&P::getConferenceFactoryUri, &P::setConferenceFactoryUri>("conference_factory_uri"),
    switchKey<&P::getInstantMessagingEncryptionMandatory, &P::setInstantMessagingEncryptionMandatory, false>(
        "im_encryption_mandatory"),
    addressKey<&P::getAudioVideoConferenceFactoryAddress, &P::setAudioVideoConferenceFactoryAddress>(
        "audio_video_conference_factory_uri"),
    textKey<&P::getCcmpServerUrl, &P::setCcmpServerUrl>("ccmp_server_url"),
    routesKey("reg_route"),
    switchKey<&P::outboundProxyEnabled, &P::enableOutboundProxy, false>("reg_outbound_proxy"),
    intKey<&P::getExpires, &P::setExpires>("reg_expires"),
    natPolicyKey("stun_server"),
    intKey<&P::getAvpfMode, &P::setAvpfMode>("avpf"),
    switchKey<&P::rtpBundleEnabled, &P::enableRtpBundle, false>("rtp_bundle"),
    addressKey<&P::getMwiServerAddress, &P::setMwiServerAddress>("mwi_server_uri"),
    textKey<&P::getInternationalPrefix, &P::setInternationalPrefix>("dial_prefix"),
    textKey<&P::getInternationalPrefixIsoCountryCode, &P::setInternationalPrefixIsoCountryCode>("dial_prefix_iso"),
    textKey<&P::getPictureUri, &P::setPictureUri>("picture_uri"),
    switchKey<&P::publishEnabled, &P::enablePublish, false>("publish"),
    customParamsKey(),
};

} // namespace

// Tells whether a password kept here belongs with this section. It looks at the section as a
// directory before the document, as a directory after it, and last as an account by its former
// user name; the first yes ends the search.
bool Core::passwordKeptFor(const std::string &section,
                           const std::map<std::pair<std::string, std::string>, std::string> &before,
                           const std::map<std::pair<std::string, std::string>, std::string> &after) const {
	const auto configOf = [](const std::map<std::pair<std::string, std::string>, std::string> &entries,
	                         const std::string &only) {
		// The directory functions read a Config, so the entries are copied into a scratch one. An
		// empty only copies every section.
		const auto config = Config::newEmpty();
		for (const auto &[name, value] : entries)
			if (only.empty() || name.first == only) config->setString(name.first, name.second, value);
		return config;
	};
	// The section as it stood before the document.
	if (directory_store::keepsBindPassword(*configOf(before, section), section, mDirectorySecrets)) return true;
	// A password goes by server and bind DN: another section given those of a kept one would bind
	// with it, as the document has it.
	if (directory_store::takesKeptBindPassword(*configOf(after, section), section, *configOf(before, ""),
	                                           mDirectorySecrets))
		return true;
	if (!accountIndex(section)) return false;
	// Taken from before, not after: what counts is the user the section had, whatever identity the
	// document gives it now.
	const auto identity = before.find({section, IdentityKey});
	const auto address = identity == before.end() ? nullptr : Address::parse(identity->second);
	// Without a readable former identity and a user name there is nobody to look up credentials
	// for.
	if (!address || address->getUsername().empty()) return false;
	const std::string username = address->getUsername();
	// The keychain's document not read, its credentials for that user may be there.
	if (!mDirectorySecretsRead) return true;
	// Compares user names alone, so a record for the same name in another domain also gives a yes.
	// Both the records in memory and the kept directory secrets are searched.
	return std::any_of(mAuthInfos.begin(), mAuthInfos.end(),
	                   [&username](const auto &record) { return record->getUsername() == username; }) ||
	       directory_store::keepsCredentialsOf(mDirectorySecrets, username);
}

void Core::noteAccountsAddressedByDocument(const std::map<std::pair<std::string, std::string>, std::string> &before) {
	// Built anew at each call, so sections of an earlier document do not linger.
	mDocumentAccountSections.clear();
	// What addresses the account: where its registration goes, and as whom.
	static const std::set<std::string> AddressKeys = {IdentityKey, "reg_proxy", "reg_route"};
	for (const auto &[name, value] : provisioned_entries::of(*mConfig)) {
		if (!accountIndex(name.first) || !AddressKeys.count(name.second)) continue;
		// An entry the document repeats with its old value does not count. If "reg_proxy" is the
		// same as before the section is left out; if it is new or different the section goes in.
		const auto previous = before.find(name);
		if (previous == before.end() || previous->second != value) mDocumentAccountSections.insert(name.first);
	}
}

bool Core::accountAddressedByDocument(const Account &account) const {
	// Goes by the account's present section number. One not yet saved, or since removed, has none
	// and gives false.
	return account.mConfigIndex && mDocumentAccountSections.count(accountSection(*account.mConfigIndex));
}

std::shared_ptr<AccountParams> Core::createAccountParams() const {
	auto params = std::make_shared<AccountParams>();
	// Set before anything else, so the parameters have an identity even when the configuration has
	// no defaults section.
	params->setIdentityAddress(Address::parse(DefaultIdentity));
	if (mConfig->hasSection(DefaultsSection)) {
		// Only entries that exist are loaded. Most loaders also act on an absent key, and the
		// identity set above would be lost to one.
		for (const auto &key : AccountKeys)
			if (mConfig->hasEntry(DefaultsSection, key.name)) key.load(*mConfig, DefaultsSection, key.name, *params);
		// A value that is no address leaves the identity as it was.
		if (!params->getIdentityAddress()) params->setIdentityAddress(Address::parse(DefaultIdentity));
		// Read after the table, so the policy named here replaces one made from the defaults
		// section's own "stun_server". A name without a section is ignored.
		const std::string natPolicy = mConfig->getString(DefaultsSection, "nat_policy_ref", "");
		if (!natPolicy.empty() && mConfig->hasSection(natPolicy))
			params->setNatPolicy(readNatPolicy(*mConfig, natPolicy, "stun_server", "protocols"));
	}
	return params;
}

std::shared_ptr<Account> Core::createAccount(const std::shared_ptr<AccountParams> &params) {
	// The account is in no list and has no section until addAccount is called with it.
	return params ? std::make_shared<Account>(params, weak_from_this()) : nullptr;
}

// Fills the account list from the configuration, once. getAccountList, getDefaultAccount and the
// methods that change the list call it first, so accounts can be used before the core starts; that
// is also why it is const yet changes members.
void Core::loadAccounts() const {
	if (mAccountsLoaded) return;
	// Set before the reading, so that a call arriving here meanwhile returns at once and does not
	// load the accounts twice.
	mAccountsLoaded = true;
	const std::weak_ptr<Core> self = const_cast<Core *>(this)->weak_from_this();
	// Sections whose number is in this set give no account, and saveAccounts gives their numbers
	// to no other one, so their text is not overwritten.
	mUnreadAccountSections.clear();
	// A header that could not be read keeps its number, unless a section of that name was read:
	// that one is the account, as it always was.
	for (const auto &section : mConfig->getUnreadHeadersNames())
		if (const auto index = accountIndex(section); index && !mConfig->hasSection(section)) {
			mUnreadAccountSections.insert(*index);
			warn("The account of section [" + section + "] could not be read; the section is kept as it stands");
		}
	// A set of numbers puts the accounts in numeric order whatever the order in the file: 9 comes
	// before 10, where sorted names would put "proxy_10" first. saveAccounts relies on that order.
	std::set<size_t> indexes;
	for (const auto &section : mConfig->getSectionsNamesList())
		if (const auto index = accountIndex(section); index && !mUnreadAccountSections.count(*index))
			indexes.insert(*index);
	for (const size_t index : indexes) {
		const std::string section = accountSection(index);
		if (!mConfig->hasEntry(section, IdentityKey)) {
			// The program's own keys alone wait for an account; an account's keys without its
			// identity are an account that cannot be read.
			const bool accountKeys =
			    std::any_of(std::begin(AccountKeys), std::end(AccountKeys),
			                [&](const AccountKey &key) { return mConfig->hasEntry(section, key.name); });
			if (accountKeys) {
				mUnreadAccountSections.insert(index);
				warn("The account of section [" + section + "] has no identity; the section is kept as it stands");
			}
			// A section with only the program's own keys ends here unmarked, so its number stays
			// free for an account.
			continue;
		}
		// An identity that reads as no address is no account either.
		if (!Address::parse(mConfig->getString(section, IdentityKey, ""))) {
			// Marked as unread, so that saveAccounts does not give the number away and write
			// another account over this section.
			mUnreadAccountSections.insert(index);
			warn("The account of section [" + section +
			     "] has an identity that cannot be read; the section is kept "
			     "as it stands");
			continue;
		}
		// Starts from plain parameters and not from createAccountParams: the defaults section is
		// for new accounts and does not fill gaps in stored ones.
		auto params = std::make_shared<AccountParams>();
		for (const auto &key : AccountKeys)
			key.load(*mConfig, section, key.name, *params);
		auto account = std::make_shared<Account>(params, self);
		// Ties the account to its section; the default account below and later saves are found by
		// this number.
		account->mConfigIndex = index;
		mAccounts.push_back(account);
	}
	const int defaultIndex = mConfig->getInt(DefaultSection, DefaultKey, -1);
	// The sign is tested before the cast, as -1, the value for no default, would become a huge
	// size_t.
	for (const auto &account : mAccounts)
		if (defaultIndex >= 0 && account->mConfigIndex == size_t(defaultIndex)) mDefaultAccount = account;
}

// Writes all accounts and closes gaps in their numbers. If accounts 0, 1 and 2 are loaded and 1 is
// removed, 2 moves to 1 when neither number is fixed. released holds the numbers of removed
// accounts; a number that was taken again, like 1 here, is not cleaned.
void Core::saveAccounts(const std::set<size_t> &released) {
	std::set<size_t> taken;
	size_t next = 0;
	int defaultIndex = -1;
	// A section the provisioning document named keeps its number: renumbered, it would be made
	// again by the document's next start, beside the account it became.
	std::set<size_t> fixed = mUnreadAccountSections;
	for (const auto &section : mProvisionedSections)
		if (const auto index = accountIndex(section)) fixed.insert(*index);
	// In the order of the list, which is that of the numbers (fixed ones apart): a section only
	// ever moves to a lower number, never onto one that another account still has to leave.
	for (const auto &account : mAccounts) {
		// An account in a fixed section keeps its number and does not move next on.
		const bool stays = account->mConfigIndex && fixed.count(*account->mConfigIndex);
		// Steps over numbers that are spoken for: with 1 fixed, accounts that need a number get 0,
		// 2, 3 and so on.
		while (!stays && fixed.count(next))
			++next;
		const size_t index = stays ? *account->mConfigIndex : next++;
		// Renaming takes along the keys the table does not know, such as the program's own;
		// writing a new section would leave them behind.
		if (account->mConfigIndex && *account->mConfigIndex != index)
			mConfig->renameSection(accountSection(*account->mConfigIndex), accountSection(index));
		account->mConfigIndex = index;
		taken.insert(index);
		const auto params = account->getParams();
		for (const auto &key : AccountKeys)
			key.save(*mConfig, accountSection(index), key.name, *params);
		if (account == mDefaultAccount) defaultIndex = int(index);
	}
	// The sections of removed accounts go, with whatever else was kept there.
	for (const size_t index : released)
		if (!taken.count(index)) mConfig->cleanSection(accountSection(index));
	mConfig->setInt(DefaultSection, DefaultKey, defaultIndex);
}

// The name holds only until the next save: removing an account can renumber those after it. Ask
// again instead of keeping the result. It is "" for an account that is not in the list.
std::string Core::getAccountConfigSection(const std::shared_ptr<Account> &account) const {
	loadAccounts();
	if (!account || std::find(mAccounts.begin(), mAccounts.end(), account) == mAccounts.end()) return {};
	return account->mConfigIndex ? accountSection(*account->mConfigIndex) : std::string();
}

int Core::addAccount(const std::shared_ptr<Account> &account) {
	loadAccounts();
	const auto params = account ? account->getParams() : nullptr;
	const auto identity = params ? params->getIdentityAddress() : nullptr;
	// Refuses a null account, one without an identity or a user name, and one that is already in
	// the list.
	if (!identity || identity->getUsername().empty() ||
	    std::find(mAccounts.begin(), mAccounts.end(), account) != mAccounts.end())
		return -1;
	{
		// Let go before startRegistration, which locks the same mutex through
		// resetRegistrationAttempt.
		std::lock_guard<std::mutex> guard(account->mMutex);
		account->mCore = weak_from_this();
	}
	mAccounts.push_back(account);
	// Saved before the listeners are told, so the account has its section by the time
	// onAccountAdded is heard.
	saveAccounts();
	notify([account](const auto &listener, const auto &core) { listener->onAccountAdded(core, account); });
	// Has no effect while the core is not on; start registers every account of the list itself.
	startRegistration(account);
	return 0;
}

void Core::removeAccount(const std::shared_ptr<Account> &account) {
	loadAccounts();
	const auto it = std::find(mAccounts.begin(), mAccounts.end(), account);
	if (!account || it == mAccounts.end()) return;
	std::set<size_t> released;
	// Noted before the account gives it up: once off the list, the account is not seen by
	// saveAccounts, which needs the number to clean the section.
	if (account->mConfigIndex) released.insert(*account->mConfigIndex);
	// Added again later, the account gets a fresh number and not one that may be another's by
	// then.
	account->mConfigIndex.reset();
	mAccounts.erase(it);
	// An account that never tried to register, or is already cleared, has no change to tell of.
	if (account->getState() != RegistrationState::None && account->getState() != RegistrationState::Cleared)
		setRegistrationState(account, RegistrationState::Cleared, "Unregistration done");
	resetRegistrationAttempt(account, false);
	const bool wasDefault = mDefaultAccount == account;
	// No other account takes its place: the default stays empty, and listeners are told of null.
	if (wasDefault) mDefaultAccount.reset();
	saveAccounts(released);
	if (wasDefault)
		notify([](const auto &listener, const auto &core) { listener->onDefaultAccountChanged(core, nullptr); });
	notify([account](const auto &listener, const auto &core) { listener->onAccountRemoved(core, account); });
}

void Core::removeAccountWithData(const std::shared_ptr<Account> &account) {
	// Read before the removal, because the chat rooms are matched by it afterwards.
	const auto identity = detail::identityOf(account);
	if (account) account->clearCallLogs();
	removeAccount(account);
	// Without an identity no room can be matched, so the rooms are left alone.
	if (!identity) return;
	mChatRooms.remove_if(
	    [&](const auto &room) { return room->getLocalAddress() && identity->weakEqual(room->getLocalAddress()); });
	storeChanged(StoreKind::ChatRooms);
}

std::shared_ptr<NatPolicy> Core::createNatPolicy() const {
	return std::make_shared<NatPolicy>();
}

bool Core::accountsReadWhole() const {
	// Has to come first, as loading fills the set of unread sections tested below.
	loadAccounts();
	// A configuration that could not be read holds every account it has unread; a section with a
	// line the reader could not read, or a second section of its name, shows its account but was
	// not read whole.
	if (!mConfig->wasRead() || !mUnreadAccountSections.empty()) return false;
	const auto unread = mConfig->getUnreadSectionsNames();
	return std::none_of(unread.begin(), unread.end(),
	                    [](const std::string &section) { return accountIndex(section).has_value(); });
}

std::list<std::shared_ptr<Account>> Core::getAccountList() const {
	loadAccounts();
	// A copy of the list with the same account objects: a caller may add or remove accounts while
	// walking it.
	return mAccounts;
}

void Core::setDefaultAccount(const std::shared_ptr<Account> &account) {
	loadAccounts();
	// Naming the present default again neither saves nor tells anyone. A null account clears the
	// default.
	if (account == mDefaultAccount) return;
	mDefaultAccount = account;
	saveAccounts();
	notify([account](const auto &listener, const auto &core) { listener->onDefaultAccountChanged(core, account); });
}

std::shared_ptr<Account> Core::getDefaultAccount() const {
	loadAccounts();
	return mDefaultAccount;
}

void Core::onAccountParamsChanged(const std::shared_ptr<Account> &account,
                                  const std::shared_ptr<const AccountParams> &previous) {
	// An account not yet added, or already removed, can change its parameters without being saved
	// or registered.
	if (std::find(mAccounts.begin(), mAccounts.end(), account) == mAccounts.end()) return;
	saveAccounts();
	const auto params = account->getParams();
	// A changed server address drops the password kept for the one before.
	if (previous) {
		const auto dropped = directory_store::keptWithFormer(*this, *previous, *params);
		// Compares pointers, so the very records found go, not others with equal contents.
		for (const auto &record : dropped)
			mAuthInfos.remove(record);
		if (!dropped.empty()) directoriesChanged();
	}
	// Only the identity's URI, the server's URI and the register switch call for a new
	// registration. A changed voicemail address, for instance, is saved and nothing more. Without
	// previous parameters everything counts as changed.
	const bool changed = !previous || !sameAddress(previous->getIdentityAddress(), params->getIdentityAddress()) ||
	                     !sameAddress(previous->getServerAddress(), params->getServerAddress()) ||
	                     previous->registerEnabled() != params->registerEnabled();
	if (!changed) return;
	if (!params->registerEnabled()) {
		// Withdraws a due attempt, a running timeout and a wait for credentials, so a later
		// iterate cannot register the account after all.
		resetRegistrationAttempt(account, false);
		if (account->getState() == RegistrationState::Ok)
			setRegistrationState(account, RegistrationState::Cleared, "Unregistration done");
		return;
	}
	startRegistration(account);
}

// Registration ------------------------------------------------------------------------------

void Core::refreshRegisters() {
	sim::detail::recordOperation("Core::refreshRegisters");
	for (const auto &account : getAccountList())
		startRegistration(account);
}

// Only marks an attempt as due and tells of the progress; the attempt itself runs from
// processRegistrations, which iterate calls. Nothing happens while the core is not on, without an
// identity, or with registering switched off.
void Core::startRegistration(const std::shared_ptr<Account> &account) {
	const auto params = account->getParams();
	if (mGlobalState != GlobalState::On || !params || !params->getIdentityAddress() || !params->registerEnabled())
		return;
	resetRegistrationAttempt(account, true);
	setRegistrationState(account, RegistrationState::Progress, "Registration in progress");
}

// Sets all three fields under one lock, so that a timeout or a wait left from an earlier attempt
// cannot end the new one. A mTimeoutAt of -1 means that none is running.
void Core::resetRegistrationAttempt(const std::shared_ptr<Account> &account, bool attemptDue) {
	std::lock_guard<std::mutex> guard(account->mMutex);
	account->mAttemptDue = attemptDue;
	account->mWaitingForCredentials = false;
	account->mTimeoutAt = -1;
}

void Core::processRegistrations() {
	if (mGlobalState != GlobalState::On) return;
	const long long now = sim::detail::nowMs();
	// Walks a copy, so the loop holds even if mAccounts changes while an account is handled.
	for (const auto &account : std::list<std::shared_ptr<Account>>(mAccounts)) {
		// Decided under the mutex and acted on after it is released, as attemptRegistration and
		// setRegistrationState lock it themselves.
		bool due, timedOut;
		{
			std::lock_guard<std::mutex> guard(account->mMutex);
			due = account->mAttemptDue;
			timedOut = account->mTimeoutAt >= 0 && now >= account->mTimeoutAt;
			// Cleared at once, so the timeout is reported a single time and not at every iterate.
			if (timedOut) account->mTimeoutAt = -1;
		}
		if (due)
			attemptRegistration(account);
		else if (timedOut)
			setRegistrationState(account, RegistrationState::Failed, "Request Timeout");
	}
}

namespace {
// A digest answer of these credentials passes a registrar that knows the password: the password
// itself, or its MD5 HA1 ("user:realm:password", hexadecimal in either case).
bool digestAccepted(const AuthInfo &credentials, const std::string &realm, const std::string &password) {
	const std::string ha1 = credentials.getHa1();
	// Once there is an HA1 it alone is compared; a password beside it is not looked at.
	if (ha1.empty()) return credentials.getPassword() == password;
	const std::string algorithm = credentials.getAlgorithm();
	// Only an MD5 digest is computed here, so any other named algorithm fails. No algorithm stands
	// for MD5.
	if (!algorithm.empty() && algorithm != "MD5") return false;
	const QByteArray expected =
	    QCryptographicHash::hash(QByteArray::fromStdString(credentials.getUsername() + ':' + realm + ':' + password),
	                             QCryptographicHash::Md5)
	        .toHex();
	return QByteArray::fromStdString(ha1).toLower() == expected;
}
} // namespace

// Settles a challenge with a record the core holds, or asks the listeners for one. Passed and
// Refused are final for this attempt; Asked leaves the account waiting for addAuthInfo.
Core::ChallengeOutcome Core::answerChallenge(const std::shared_ptr<Account> &account, const sim::Registrar &registrar) {
	const auto params = account->getParams();
	const std::string domain = params->getRegistrationDomain();
	const std::string username = params->getIdentityAddress()->getUsername();
	const bool bearer = registrar.mode == sim::Registrar::Mode::RequireBearer;
	const std::string realm = registrar.realm.empty() ? domain : registrar.realm;
	// The newest record wins: a later answer replaces an earlier one. The realm only tells the
	// account's own records apart: it never makes another's the account's.
	std::shared_ptr<const AuthInfo> credentials;
	for (auto it = mAuthInfos.rbegin(); it != mAuthInfos.rend() && !credentials; ++it)
		if (((*it)->getRealm().empty() || (*it)->getRealm() == realm) && account->mayUseAuthInfo(**it))
			credentials = *it;
	const auto token = credentials ? credentials->getAccessToken() : nullptr;
	// A record without what the mode needs, a token for bearer and a password or an HA1 for
	// digest, counts as none, and the listeners are asked.
	const bool present =
	    credentials && (bearer ? bool(token) : !credentials->getPassword().empty() || !credentials->getHa1().empty());
	if (present)
		return (bearer ? token->getToken() == registrar.token : digestAccepted(*credentials, realm, registrar.password))
		           ? ChallengeOutcome::Passed
		           : ChallengeOutcome::Refused;
	// Says who is asked and for which realm and domain, but holds no secret.
	auto request = std::make_shared<AuthInfo>();
	request->setUsername(username);
	request->setRealm(realm);
	request->setDomain(domain);
	if (bearer) request->setAuthorizationServer(registrar.authorizationServer);
	const AuthMethod method = bearer ? AuthMethod::Bearer : AuthMethod::HttpDigest;
	notify([request, method](const auto &listener, const auto &core) {
		listener->onAuthenticationRequested(core, request, method);
	});
	return ChallengeOutcome::Asked;
}

void Core::attemptRegistration(const std::shared_ptr<Account> &account) {
	{
		std::lock_guard<std::mutex> guard(account->mMutex);
		// Cleared before the attempt: left set, it would start another one at every iterate.
		account->mAttemptDue = false;
	}
	const auto params = account->getParams();
	const auto identity = params->getIdentityAddress();
	const std::string domain = params->getRegistrationDomain();
	sim::Registrar registrar;
	if (!sim::detail::registrar(domain, registrar)) {
		setRegistrationState(account, RegistrationState::Failed, "Service Unavailable");
		return;
	}
	using Mode = sim::Registrar::Mode;
	// Cases that settle or suspend the attempt return. Accepting, or passing the challenge, breaks
	// out to the success at the end.
	switch (registrar.mode) {
	case Mode::Accept:
		break;
	case Mode::Reject:
		setRegistrationState(account, RegistrationState::Failed, registrar.reason);
		return;
	case Mode::NoAnswer: {
		std::lock_guard<std::mutex> guard(account->mMutex);
		// The account stays in progress for now; processRegistrations reports the failure once
		// this time has come.
		account->mTimeoutAt = sim::detail::nowMs() + sim::RegistrationTimeoutMs;
		return;
	}
	case Mode::RequireDigest:
	case Mode::RequireBearer:
		switch (answerChallenge(account, registrar)) {
		case ChallengeOutcome::Passed:
			break;
		case ChallengeOutcome::Refused:
			// A wrong password is forbidden; a wrong token is not authorized.
			setRegistrationState(account, RegistrationState::Failed,
			                     registrar.mode == Mode::RequireBearer ? "Unauthorized" : "Forbidden");
			return;
		case ChallengeOutcome::Asked: {
			std::lock_guard<std::mutex> guard(account->mMutex);
			// addAuthInfo turns this into a new attempt, and abortAuthentication ends it as a
			// failure. No timeout runs meanwhile.
			account->mWaitingForCredentials = true;
			return;
		}
		}
		break;
	}
	// A clone, so that clearing the display name leaves the account's identity as it is.
	auto contact = identity->clone();
	contact->setDisplayName("");
	{
		std::lock_guard<std::mutex> guard(account->mMutex);
		// Set before the state, so the contact is there for listeners told of the success.
		account->mContact = contact;
	}
	setRegistrationState(account, RegistrationState::Ok, "Registration successful");
}

namespace {
// The reason of a failure, by the registrar's text.
Reason reasonOf(const std::string &message) {
	// Texts are compared whole and by case, so the messages given with a failure in this code have
	// to match them letter for letter. Anything else, a registrar's own wording included, becomes
	// Reason::Unknown.
	static const std::pair<const char *, Reason> Reasons[] = {
	    {"Forbidden", Reason::Forbidden},
	    {"Unauthorized", Reason::Unauthorized},
	    {"Not Found", Reason::NotFound},
	    {"Request Timeout", Reason::NoResponse},
	    {"Service Unavailable", Reason::TemporarilyUnavailable},
	};
	for (const auto &[text, reason] : Reasons)
		if (message == text) return reason;
	return Reason::Unknown;
}
} // namespace

void Core::setRegistrationState(const std::shared_ptr<Account> &account, RegistrationState state,
                                const std::string &message) {
	{
		std::lock_guard<std::mutex> guard(account->mMutex);
		account->mState = state;
		// Progress and Cleared leave the error alone, so the last failure can still be read until
		// a registration succeeds or fails anew.
		if (state == RegistrationState::Failed)
			account->mError = reasonOf(message);
		else if (state == RegistrationState::Ok)
			account->mError = Reason::None;
		// A contact is kept only while the account is registered.
		if (state != RegistrationState::Ok) account->mContact.reset();
	}
	notifyObjectAndCore(
	    account,
	    [account, state, message](const auto &listener) {
		    listener->onRegistrationStateChanged(account, state, message);
	    },
	    [account, state, message](const auto &listener, const auto &core) {
		    listener->onAccountRegistrationStateChanged(core, account, state, message);
	    });
}

// Credentials -------------------------------------------------------------------------------

void Core::addAuthInfo(const std::shared_ptr<const AuthInfo> &authInfo) {
	sim::detail::recordOperation("Core::addAuthInfo");
	if (!authInfo) return;
	// A clone is kept, so later changes to the caller's object do not reach the core.
	mAuthInfos.push_back(authInfo->clone());
	// Every waiting account tries again, whoever the record is for: answerChallenge finds out
	// whether it fits and asks anew if not.
	for (const auto &account : mAccounts) {
		std::lock_guard<std::mutex> guard(account->mMutex);
		if (!account->mWaitingForCredentials) continue;
		account->mWaitingForCredentials = false;
		account->mAttemptDue = true;
	}
}

void Core::removeAuthInfo(const std::shared_ptr<const AuthInfo> &authInfo) {
	if (!authInfo) return;
	// Counted before and after: a different number shows that a directory's credentials were among
	// the records removed, and only then are the directories marked as changed.
	const auto before = directory_store::credentials(*this).size();
	mAuthInfos.remove_if([&](const auto &kept) { return kept->isEqualButAlgorithms(authInfo); });
	// A kept directory secret goes with the record.
	if (directory_store::credentials(*this).size() != before) directoriesChanged();
}

std::list<std::shared_ptr<const AuthInfo>> Core::getAuthInfoList() const {
	return mAuthInfos;
}

// Takes the realm first, while matches takes the username first; mind the order when changing
// either call.
std::shared_ptr<const AuthInfo> Core::findAuthInfo(const std::string &realm, const std::string &username,
                                                   const std::string &domain) const {
	// The newest record wins: a later answer replaces an earlier one.
	for (auto it = mAuthInfos.rbegin(); it != mAuthInfos.rend(); ++it)
		if ((*it)->matches(username, realm, domain)) return *it;
	return nullptr;
}

void Core::clearAllAuthInfo() {
	mAuthInfos.clear();
}

void Core::abortAuthentication(const std::shared_ptr<const AuthInfo> &authInfo) {
	if (!authInfo) return;
	sim::detail::recordAbortedAuthentication(authInfo->getUsername());
	for (const auto &account : std::list<std::shared_ptr<Account>>(mAccounts)) {
		const auto identity = account->getParams()->getIdentityAddress();
		bool waiting;
		{
			std::lock_guard<std::mutex> guard(account->mMutex);
			// Only accounts that wait for credentials under this user name are ended; any others
			// go on waiting.
			waiting = account->mWaitingForCredentials && identity && identity->getUsername() == authInfo->getUsername();
			if (waiting) account->mWaitingForCredentials = false;
		}
		// Called with the mutex released, as it locks it again. reasonOf does not list this text,
		// so the error becomes Reason::Unknown.
		if (waiting) setRegistrationState(account, RegistrationState::Failed, "Authentication aborted");
	}
}

} // namespace kestrova
