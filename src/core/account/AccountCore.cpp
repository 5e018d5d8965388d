#include "AccountCore.h"

#include "app/App.h"
#include "tool/Utils.h"
#include "tool/thread/ThreadHandoff.h"

#include <kestrova/account.h>
#include <kestrova/address.h>

QSharedPointer<AccountCore> AccountCore::create(const std::shared_ptr<kestrova::Account> &account) {
	auto *core = new AccountCore();
	const auto params = account ? account->getParams() : nullptr;
	const auto identity = params ? params->getIdentityAddress() : nullptr;
	if (identity) core->mIdentityAddress = Utils::coreStringToAppString(identity->asStringUriOnly());
	if (const App *app = App::getInstance()) core->moveToThread(app->thread());
	return QSharedPointer<AccountCore>(core, &ThreadHandoff::deleteLater);
}
