#include "CliCoreAccess.h"

#include <kestrova/address.h>

bool CliCoreAccess::isCoreOn() const {
	return false;
}

// Without a core there is no default domain: only complete addresses are read.
QString CliCoreAccess::defaultDomain() const {
	return QString();
}

AddressReading CliCoreAccess::readAddress(const QString &address) const {
	return AddressReader::read(address, defaultDomain());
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
