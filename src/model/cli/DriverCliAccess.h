// The command handlers' access to the running telephony core: the driver's global state, its
// address interpretation, provisioning and call creation, and the core's calls. Core thread.
#pragma once

#include "model/cli/CliCoreAccess.h"

#include <QPointer>

class CoreModel;

namespace kestrova {
class Core;
}

class DriverCliAccess : public CliCoreAccess {
	Q_OBJECT
public:
	explicit DriverCliAccess(CoreModel *driver);

	// Gives the process-wide interpreter an access to this driver, once per driver; commands
	// that waited on its previous access test again against the new one.
	static void install(CoreModel *driver);

	CoreModel *getDriver() const;

	bool isCoreOn() const override;
	QString defaultDomain() const override;
	void useFetchConfig(const QString &path, bool askForConfirmation) override;
	void createCall(const QString &address) override;
	void terminateAllCalls() override;
	bool actOnCurrentCall(CallAction action) override;
	bool actOnCallOf(const std::shared_ptr<const kestrova::Address> &remote, CallAction action) override;

private:
	std::shared_ptr<kestrova::Core> core() const;

	QPointer<CoreModel> mDriver;
};
