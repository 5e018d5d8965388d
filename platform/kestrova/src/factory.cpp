/*
 * Gives the application one shared entry point for making the library's objects and for the
 * directories they depend on. Most creators simply construct a fresh object; createCore also hands
 * the current data directory to the new core, so setDataDir must come before it to have effect
 * there. The directory properties share the factory's mutex, and getSoundResourcesDir derives its
 * result from one of them.
 */
#include "kestrova/factory.h"
#include "kestrova/address.h"
#include "kestrova/auth_info.h"
#include "kestrova/config.h"
#include "kestrova/core.h"
#include "kestrova/dial_plan.h"
#include "kestrova/error_info.h"
#include "kestrova/friend.h"
#include "kestrova/vcard.h"
#include "kestrova/video_source.h"
#include "locked.h"
#include "sim_state.h"

namespace kestrova {

std::shared_ptr<Factory> Factory::get() {
	// A function-local static is initialised once even when several threads make the first call.
	static const auto instance = std::make_shared<Factory>();
	return instance;
}

// The data directory is read at this moment; the unnamed last parameter is ignored.
std::shared_ptr<Core> Factory::createCore(const std::string &configPath, const std::string &factoryConfigPath, void *) {
	return std::make_shared<Core>(Config::newWithFactory(configPath, factoryConfigPath), getDataDir());
}

// The result is whatever Address::parse returns, so callers must check for null, as
// Friend::setVcard does.
std::shared_ptr<Address> Factory::createAddress(const std::string &text) const {
	return Address::parse(text);
}

std::shared_ptr<FriendPhoneNumber> Factory::createFriendPhoneNumber(const std::string &phoneNumber,
                                                                    const std::string &label) const {
	return std::make_shared<FriendPhoneNumber>(phoneNumber, label);
}

std::shared_ptr<Vcard> Factory::createVcard() const {
	return std::make_shared<Vcard>();
}

std::shared_ptr<ErrorInfo> Factory::createErrorInfo() const {
	return std::make_shared<ErrorInfo>();
}

std::shared_ptr<VideoSourceDescriptor> Factory::createVideoSourceDescriptor() const {
	return std::make_shared<VideoSourceDescriptor>();
}

std::shared_ptr<BearerToken> Factory::createBearerToken(const std::string &token, time_t expirationTime) const {
	return std::make_shared<BearerToken>(token, expirationTime);
}

std::list<std::shared_ptr<DialPlan>> Factory::getDialPlans() const {
	std::list<std::shared_ptr<DialPlan>> replaced;
	// When the simulation hook returns true, the list it filled replaces the built-in plans, even
	// if that list is empty.
	return sim::detail::dialPlans(replaced) ? replaced : DialPlan::all();
}

KESTROVA_LOCKED_PROPERTY(Factory, std::string, getFwpluginsDir, setFwpluginsDir, mFwpluginsDir)
KESTROVA_LOCKED_PROPERTY(Factory, std::string, getTopResourcesDir, setTopResourcesDir, mTopResourcesDir)
KESTROVA_LOCKED_PROPERTY(Factory, std::string, getDataDir, setDataDir, mDataDir)
KESTROVA_LOCKED_PROPERTY(Factory, std::string, getDownloadDir, setDownloadDir, mDownloadDir)
KESTROVA_LOCKED_PROPERTY(Factory, std::string, getConfigDir, setConfigDir, mConfigDir)

std::string Factory::getSoundResourcesDir() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mTopResourcesDir + "/sounds/kestrova";
}

std::shared_ptr<AuthInfo> Factory::createAuthInfo(const std::string &username, const std::string &userid,
                                                  const std::string &password, const std::string &ha1,
                                                  const std::string &realm, const std::string &domain,
                                                  const std::string &algorithm) const {
	auto authInfo = std::make_shared<AuthInfo>();
	authInfo->setUsername(username);
	authInfo->setUserid(userid);
	// An empty password is not passed on, whereas the other fields are set even when empty.
	if (!password.empty()) authInfo->setPassword(password);
	authInfo->setHa1(ha1);
	authInfo->setRealm(realm);
	authInfo->setDomain(domain);
	authInfo->setAlgorithm(algorithm);
	return authInfo;
}

} // namespace kestrova
