#include "CliCoreAccess.h"

#include "tool/UtilsBase.h"

#include <kestrova/address.h>
#include <kestrova/factory.h>

bool CliCoreAccess::isCoreOn() const {
	return false;
}

// Without a core there is no default domain: only complete addresses interpret.
std::shared_ptr<kestrova::Address> CliCoreAccess::interpretUrl(const QString &address) const {
	if (address.isEmpty()) return nullptr;
	const auto factory = kestrova::Factory::get();
	if (auto parsed = factory->createAddress(UtilsBase::appStringToCoreString(address))) return parsed;
	return factory->createAddress(UtilsBase::appStringToCoreString(QStringLiteral("sip:") + address));
}

void CliCoreAccess::useFetchConfig(const QString &, bool) {
}

void CliCoreAccess::createCall(const QString &) {
}

void CliCoreAccess::terminateAllCalls() {
}

bool CliCoreAccess::actOnCurrentCall(CallAction) {
	return false;
}

bool CliCoreAccess::actOnCallOf(const std::shared_ptr<const kestrova::Address> &, CallAction) {
	return false;
}
