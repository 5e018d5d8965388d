#include "kestrova/factory.h"
#include "kestrova/address.h"
#include "kestrova/config.h"
#include "kestrova/core.h"

namespace kestrova {

std::shared_ptr<Factory> Factory::get() {
	static const auto instance = std::make_shared<Factory>();
	return instance;
}

std::shared_ptr<Core> Factory::createCore(const std::string &configPath, const std::string &factoryConfigPath, void *) {
	return std::make_shared<Core>(Config::newWithFactory(configPath, factoryConfigPath), getDataDir());
}

std::shared_ptr<Address> Factory::createAddress(const std::string &text) const {
	return Address::parse(text);
}

#define KESTROVA_FACTORY_DIR(Name, member)                                                                             \
	void Factory::set##Name(const std::string &path) {                                                                 \
		std::lock_guard<std::mutex> guard(mMutex);                                                                     \
		member = path;                                                                                                 \
	}                                                                                                                  \
	std::string Factory::get##Name() const {                                                                           \
		std::lock_guard<std::mutex> guard(mMutex);                                                                     \
		return member;                                                                                                 \
	}

KESTROVA_FACTORY_DIR(FwpluginsDir, mFwpluginsDir)
KESTROVA_FACTORY_DIR(TopResourcesDir, mTopResourcesDir)
KESTROVA_FACTORY_DIR(DataDir, mDataDir)
KESTROVA_FACTORY_DIR(DownloadDir, mDownloadDir)
KESTROVA_FACTORY_DIR(ConfigDir, mConfigDir)

std::string Factory::getSoundResourcesDir() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mTopResourcesDir + "/sounds/kestrova";
}

} // namespace kestrova
