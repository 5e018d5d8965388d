/*
 * Answers each question from the current core or settings object, fetched anew per call and held
 * for its duration. While there is no core the counts are 0, and without settings chat counts as
 * disabled.
 */
#include "CoreEventCountSource.h"

#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"

#include <kestrova/core.h>

int CoreEventCountSource::getMissedCallsCount() const {
	const auto core = CoreModel::currentCore();
	return core ? core->getMissedCallsCount() : 0;
}

int CoreEventCountSource::getUnreadChatMessageCount() const {
	const auto core = CoreModel::currentCore();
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
