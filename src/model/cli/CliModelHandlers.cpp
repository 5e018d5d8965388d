// The handlers of the command table. Those that need the telephony core wait for it to be On.
#include "CliModel.h"

#include "model/cli/LogText.h"

#include <QCoreApplication>
#include <QDebug>
#include <kestrova/address.h>

namespace {
const QString SipAddress = QStringLiteral("sip-address");
// To cliBye this ends every call; in actOnCall it counts as no address, so accept and decline turn
// to the current call.
const QString AllCalls = QStringLiteral("*");
} // namespace

// False means the core is On and the handler goes on; true means it must return at once, as it
// will be called again. The lambda keeps copies of the arguments, since the caller's are gone by
// then. It fires on the next state change, whichever that is: if the core is still not On, the
// handler comes back here and waits for one more change.
bool CliModel::waitForCore(Handler handler, const Arguments &arguments, Origin origin) {
	if (mCoreAccess->isCoreOn()) return false;
	connect(
	    mCoreAccess.get(), &CliCoreAccess::globalStateChanged, this,
	    [this, handler, arguments, origin] { (this->*handler)(arguments, origin); }, Qt::SingleShotConnection);
	return true;
}

void CliModel::cliShow(Arguments, Origin) {
	emit showMainWindow();
}

void CliModel::cliFetchConfig(Arguments arguments, Origin origin) {
	const QString url = arguments.value(QStringLiteral("fetch-config"));
	qInfo().noquote() << "Execute fetch-config with arg" << LogText::provisioning(url);
	if (url.isEmpty()) {
		qWarning().noquote() << "Fetch config has no url to process, return";
		showError(QCoreApplication::translate("CoreModel", "fetching_config_invalid_address_error_message"));
		return;
	}
	// The empty address is refused before this wait, so the user sees that error even while the
	// core is starting.
	if (waitForCore(&CliModel::cliFetchConfig, arguments, origin)) return;
	// Only the user's own command line applies a configuration without asking.
	mCoreAccess->useFetchConfig(url, origin == Origin::Uri);
}

void CliModel::cliCall(Arguments arguments, Origin origin) {
	if (!arguments.contains(SipAddress)) return;
	if (waitForCore(&CliModel::cliCall, arguments, origin)) return;
	mCoreAccess->createCall(arguments.value(SipAddress));
}

void CliModel::cliBye(Arguments arguments, Origin origin) {
	if (waitForCore(&CliModel::cliBye, arguments, origin)) return;
	if (arguments.value(SipAddress) == AllCalls) {
		mCoreAccess->terminateAllCalls();
		return;
	}
	actOnCall(arguments, CliCoreAccess::CallAction::Terminate, QStringLiteral("Cannot find a call to bye."));
}

// An empty address means the current call, so "bye" alone ends that one. An address that cannot be
// read leaves found false and ends in the same warning as a call that does not exist.
void CliModel::actOnCall(const Arguments &arguments, CliCoreAccess::CallAction action, const QString &notFound) {
	const QString address = arguments.value(SipAddress);
	bool found = false;
	if (address.isEmpty() || address == AllCalls) {
		found = mCoreAccess->actOnCurrentCall(action);
	} else if (const auto remote = mCoreAccess->readAddress(address).address) {
		found = mCoreAccess->actOnCallOf(remote, action);
	}
	if (!found) qWarning().noquote() << log().arg(notFound);
}

void CliModel::cliAccept(Arguments arguments, Origin origin) {
	if (waitForCore(&CliModel::cliAccept, arguments, origin)) return;
	actOnCall(arguments, CliCoreAccess::CallAction::Accept, QStringLiteral("Cannot find a call to accept."));
}

void CliModel::cliDecline(Arguments arguments, Origin origin) {
	if (waitForCore(&CliModel::cliDecline, arguments, origin)) return;
	actOnCall(arguments, CliCoreAccess::CallAction::Decline, QStringLiteral("Cannot find a call to decline."));
}

void CliModel::cliUseSips(Arguments, Origin) {
}
