// libFuzzer entry: any bytes as a remote provisioning document (read into the core's
// configuration) and as the service's enrollment document. Neither may crash, and an enrollment
// without a running core must end in a failure sentence, never in a line.
#include "QuietApplication.h"
#include "ServiceTestSupport.h"

#include <kestrova/config.h>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
	return startQuietApplication(argc, argv);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
	const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
	const auto config = kestrova::Config::newEmpty();
	config->loadFromXmlString(bytes.toStdString());

	static Tovik7Service service;
	service.installEnrollment(bytes);
	if (service.property("signedIn").toBool() || service.property("error").toString().isEmpty()) std::abort();
	service.fail(QString());
	return 0;
}
