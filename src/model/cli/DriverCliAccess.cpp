/*
 * Carries out what the command interpreter asks of the telephony core: it tells whether the core
 * is on, places calls, ends or answers them, and passes provisioning to the driver. install() puts
 * an instance on the interpreter's thread and hands it to CliModel; the driver's state changes
 * then reach the interpreter as the access's own signal. The driver is held weakly and the core is
 * fetched at each use, so an access that outlives its driver reports no core and finds no call to
 * act on.
 */
#include "DriverCliAccess.h"

#include "model/cli/CliModel.h"
#include "model/core/CoreModel.h"
#include "model/tool/ToolModel.h"
#include "tool/thread/ThreadHandoff.h"

#include <QCoreApplication>
#include <kestrova/call.h>
#include <kestrova/core.h>

namespace {
// False when there is no call. The library's results are not read: a call in the wrong state for
// the action is left as it is.
bool act(const std::shared_ptr<kestrova::Call> &call, CliCoreAccess::CallAction action) {
	if (!call) return false;
	switch (action) {
	case CliCoreAccess::CallAction::Terminate:
		call->terminate();
		break;
	case CliCoreAccess::CallAction::Accept:
		call->accept();
		break;
	case CliCoreAccess::CallAction::Decline:
		call->decline(kestrova::Reason::Declined);
		break;
	}
	return true;
}
} // namespace

DriverCliAccess::DriverCliAccess(CoreModel *driver) : mDriver(driver) {
	connect(driver, &CoreModel::globalStateChanged, this, &CliCoreAccess::globalStateChanged);
}

void DriverCliAccess::install(CoreModel *driver) {
	const auto cli = CliModel::getInstance();
	const auto current = std::dynamic_pointer_cast<DriverCliAccess>(cli->getCoreAccess());
	// The weak pointer reads null once its driver is destroyed, so a new driver does not match an
	// old access, even when it is allocated at the same address.
	if (current && current->getDriver() == driver) return;
	auto *access = new DriverCliAccess(driver);
	// Moved before it is shared: moveToThread() must be called from the thread the object lives
	// in, here the one that has just created it.
	access->moveToThread(cli->thread());
	cli->setCoreAccess(std::shared_ptr<CliCoreAccess>(access, &ThreadHandoff::deleteLater));
}

CoreModel *DriverCliAccess::getDriver() const {
	return mDriver;
}

std::shared_ptr<kestrova::Core> DriverCliAccess::core() const {
	return mDriver ? mDriver->getCore() : nullptr;
}

bool DriverCliAccess::isCoreOn() const {
	const auto current = core();
	return current && current->getGlobalState() == kestrova::GlobalState::On;
}

QString DriverCliAccess::defaultDomain() const {
	return ToolModel::defaultDomain();
}

void DriverCliAccess::useFetchConfig(const QString &path, bool askForConfirmation) {
	if (mDriver) mDriver->useFetchConfig(path, askForConfirmation);
}

void DriverCliAccess::createCall(const QString &address) {
	QString error;
	if (ToolModel::createCall(address, {}, {}, {}, kestrova::MediaEncryption::None, &error) !=
	    ToolModel::CallCreation::Failed)
		return;
	// A call the core did not place says so, as one asked for in the window does.
	CliModel::showError(
	    error.isEmpty() ? QCoreApplication::translate("Utils", "information_popup_call_not_created_message") : error);
}

void DriverCliAccess::terminateAllCalls() {
	if (const auto current = core()) current->terminateAllCalls();
}

bool DriverCliAccess::actOnCurrentCall(CallAction action) {
	const auto current = core();
	return act(current ? current->getCurrentCall() : nullptr, action);
}

bool DriverCliAccess::actOnCallOf(const std::shared_ptr<const kestrova::Address> &remote, CallAction action) {
	const auto current = core();
	// False stands alike for no core, no address and no call with that address.
	return act(current && remote ? current->getCallByRemoteAddress2(remote) : nullptr, action);
}
