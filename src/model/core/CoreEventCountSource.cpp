#include "CoreEventCountSource.h"

#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"

#include <kestrova/core.h>

namespace {
std::shared_ptr<kestrova::Core> currentCore() {
	const auto model = CoreModel::getInstance();
	return model ? model->getCore() : nullptr;
}
} // namespace

int CoreEventCountSource::getMissedCallsCount() const {
	const auto core = currentCore();
	return core ? core->getMissedCallsCount() : 0;
}

int CoreEventCountSource::getUnreadChatMessageCount() const {
	const auto core = currentCore();
	return core ? core->getUnreadChatMessageCountFromActiveLocals() : 0;
}

bool CoreEventCountSource::getStandardChatEnabled() const {
	const auto settings = SettingsModel::getInstance();
	return settings && settings->getStandardChatEnabled();
}

bool CoreEventCountSource::getSecureChatEnabled() const {
	const auto settings = SettingsModel::getInstance();
	return settings && settings->getSecureChatEnabled();
}
