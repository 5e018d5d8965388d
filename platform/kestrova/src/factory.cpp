#include "kestrova/factory.h"
#include "kestrova/core.h"

namespace kestrova {

std::shared_ptr<Factory> Factory::get() {
	static const auto instance = std::make_shared<Factory>();
	return instance;
}

std::shared_ptr<Core> Factory::createCore(const std::string &, const std::string &, void *) {
	return std::make_shared<Core>();
}

} // namespace kestrova
