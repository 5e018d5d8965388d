// Process-wide factory of the telephony core stand-in.
#pragma once

#include <memory>
#include <string>

namespace kestrova {

class Core;

class Factory {
public:
	static std::shared_ptr<Factory> get();

	std::shared_ptr<Core> createCore(const std::string &configPath, const std::string &factoryConfigPath,
	                                 void *systemContext);
};

} // namespace kestrova
