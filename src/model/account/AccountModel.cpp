#include "AccountModel.h"

#include "model/tool/ToolModel.h"
#include "tool/thread/Thread.h"

#include <kestrova/account.h>
#include <kestrova/address.h>
#include <kestrova/config.h>
#include <kestrova/core.h>

DEFINE_ABSTRACT_OBJECT(AccountModel)

namespace {
std::shared_ptr<kestrova::Config> configOf(const std::shared_ptr<kestrova::Account> &account) {
	const auto core = account ? account->getCore() : nullptr;
	return core ? core->getConfig() : nullptr;
}
} // namespace

AccountModel::AccountModel(const std::shared_ptr<kestrova::Account> &account, QObject *parent)
    : QObject(parent), mAccount(account) {
	Thread::mustBeInKestrovaThread(getClassName());
}

std::shared_ptr<kestrova::Account> AccountModel::getAccount() const {
	return mAccount;
}

std::string AccountModel::getConfigAccountUiSection() const {
	const auto params = mAccount ? mAccount->getParams() : nullptr;
	const auto identity = params ? params->getIdentityAddress() : nullptr;
	return "ui_" + (identity ? identity->asStringUriOnly() : std::string());
}

bool AccountModel::getNotificationsAllowed() const {
	const auto config = configOf(mAccount);
	return !config || config->getBool(getConfigAccountUiSection(), "notifications_allowed", true);
}

bool AccountModel::forwardToVoiceMailInDndPresence() const {
	const auto config = configOf(mAccount);
	return config &&
	       config->getBool(ToolModel::configAccountSection(mAccount), "forward_to_voicemail_in_dnd_presence", false);
}

QString AccountModel::getVoicemailAddress() const {
	const auto params = mAccount ? mAccount->getParams() : nullptr;
	return ToolModel::uriOnly(params ? params->getVoicemailAddress() : nullptr);
}
