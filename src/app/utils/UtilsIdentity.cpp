// Addresses answered by the core: display names, local accounts, interpretation and own
// addresses, each an asynchronous answer computed by ToolModel in the core thread.
#include "Utils.h"

#include "core/account/AccountGui.h"
#include "model/core/CoreModel.h"
#include "model/tool/ToolModel.h"

#include <kestrova/address.h>
#include <kestrova/core.h>

// The plain questions go through answerLater, which takes a value to show meanwhile and a function
// run in the core thread. haveAccount and interpretUrl build their answers step by step instead:
// the first to be asked again when accounts change, the second to skip the request when the text
// can be read directly.
VariantObject *Utils::getDisplayName(const QString &address) {
	const auto placeholder = getDisplayNamePlaceholder(address);
	if (!placeholder) return nullptr;
	return answerLater(QStringLiteral("getDisplayName"), *placeholder,
	                   [address] { return ToolModel::getDisplayName(address); });
}

VariantObject *Utils::findLocalAccountByAddress(const QString &address) {
	return answerLater(QStringLiteral("findLocalAccountByAddress"), QVariant(), [address]() -> QVariant {
		const auto account = ToolModel::findAccount(address);
		if (!account) return QVariant();
		return QVariant::fromValue(new AccountGui(AccountCore::create(account)));
	});
}

VariantObject *Utils::haveAccount() {
	VariantObject *answer = createAnswer(QStringLiteral("haveAccount"));
	if (!answer) return nullptr;
	answer->makeRequest([] {
		const auto core = CoreModel::currentCore();
		// No running core counts as having no account.
		return core && !core->getAccountList().empty();
	});
	if (const auto driver = CoreModel::getInstance()) {
		// Connected before the first request, so an account added while it is pending is not
		// missed.
		answer->makeUpdate(driver.get(), &CoreModel::accountAdded);
		answer->makeUpdate(driver.get(), &CoreModel::accountRemoved);
	}
	answer->requestValue();
	return answer;
}

VariantObject *Utils::interpretUrl(QString uri) {
	VariantObject *answer = createAnswer(QStringLiteral("interpretUrl"), uri);
	if (!answer) return nullptr;
	// Settled at once when the reading needs no default domain: it is then the core thread's too.
	if (const AddressReading read = AddressReader::read(uri, QString())) {
		// Sets the value directly and returns without a request, sparing the trip to the core
		// thread.
		answer->setDefaultValue(coreStringToAppString(read.address->asStringUriOnly()));
		return answer;
	}
	answer->makeRequest([uri] {
		const auto address = ToolModel::interpretUrl(uri);
		// Text that cannot be interpreted comes back unchanged, the same value the answer started
		// with.
		return address ? coreStringToAppString(address->asStringUriOnly()) : uri;
	});
	answer->requestValue();
	return answer;
}

VariantObject *Utils::isMe(const QString &address) {
	return answerLater(QStringLiteral("isMe"), false, [address] { return ToolModel::isMe(address); });
}

VariantObject *Utils::isLocal(const QString &address) {
	return answerLater(QStringLiteral("isLocal"), false, [address] { return ToolModel::isLocal(address); });
}
