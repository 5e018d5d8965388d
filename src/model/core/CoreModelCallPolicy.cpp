// What happens to a call the moment the core reports it: automatic answering, the incoming-call
// notification and the configured command for a new incoming call, one do-not-disturb rule at
// the end of a call, and the presence of the accounts on every change.
#include "CoreModel.h"

#include "ModelHost.h"

#include "model/account/AccountModel.h"
#include "model/call/CallModel.h"
#include "model/setting/SettingsModel.h"
#include "model/tool/ToolModel.h"
#include "tool/UtilsBase.h"
#include "tool/thread/ThreadHandoff.h"

#include <QCoreApplication>
#include <QDebug>
#include <kestrova/address.h>
#include <kestrova/call.h>
#include <kestrova/conference.h>
#include <kestrova/config.h>

void CoreModel::onCallStateChanged(const CorePtr &core, const std::shared_ptr<kestrova::Call> &call,
                                   kestrova::Call::State state, const std::string &message) {
	qInfo().noquote() << log().arg("Call state changed") << call.get() << int(state);
	if (state == kestrova::Call::State::End) {
		if (SettingsModel::dndEnabled(core->getConfig()) && core->getCallsNb() == 0)
			SettingsModel::setCallToneIndicationsEnabled(core, false);
	} else if (state == kestrova::Call::State::IncomingReceived) {
		if (!autoAnswer(core, call)) notifyIncomingCall(call);
		runConfiguredCommand(core, call);
	}
	// Counted now: by the time the closure runs the core may have moved on.
	const int callCount = core->getCallsNb();
	ThreadHandoff::post(QCoreApplication::instance(), [callCount] {
		if (ModelHost *host = ModelHost::get()) host->publishCallPresence(callCount);
	});
	emit callStateChanged(core, call, state, message);
}

bool CoreModel::autoAnswer(const CorePtr &core, const std::shared_ptr<kestrova::Call> &call) {
	if (!SettingsModel::getAutoAnswerEnabled(core->getConfig())) return false;
	const auto account = ToolModel::findAccount(call->getToAddress());
	if (account && !UtilsBase::makeQObject_ptr<AccountModel>(account)->getNotificationsAllowed()) {
		qInfo().noquote() << log().arg("Auto answer is enabled but notifications are disabled for the called account "
		                               ": let the account settings handle the call");
		return false;
	}
	// Do-not-disturb means nobody answers: the notifier's rules take the call.
	if (SettingsModel::dndEnabled(core->getConfig())) {
		qInfo().noquote() << log().arg("Auto answer is enabled but do not disturb is on : let the notifier handle "
		                               "the call");
		return false;
	}
	if (core->getCallsNb() >= 2) {
		qInfo().noquote() << log().arg("Auto answer is enabled but another call is running : let the user choose");
		return false;
	}
	qInfo().noquote() << log().arg("Auto answer is enabled, accepting incoming call");
	call->acceptWithParams(CallModel::createAcceptParams(call, false));
	const QString callId = UtilsBase::coreStringToAppString(call->getCallLog()->getCallId());
	ThreadHandoff::post(QCoreApplication::instance(), [callId] {
		if (ModelHost *host = ModelHost::get()) host->openAutoAnsweredCallView(callId);
	});
	return true;
}

void CoreModel::notifyIncomingCall(const std::shared_ptr<kestrova::Call> &call) {
	ModelHost *host = ModelHost::get();
	if (!host) {
		qWarning().noquote() << log().arg("No application to display the call notification");
		return;
	}
	host->notifyIncomingCall(call);
}

void CoreModel::runConfiguredCommand(const CorePtr &core, const std::shared_ptr<kestrova::Call> &call) {
	const auto config = core->getConfig();
	if (SettingsModel::getDisableCommandLine(config)) return;
	const QString command = SettingsModel::getCommandLine(config);
	if (command.isEmpty()) return;
	const auto remote = call->getRemoteAddress();
	const QString username = UtilsBase::coreStringToAppString(remote->getUsername());
	const auto callLog = call->getCallLog();
	const auto meeting = callLog ? callLog->getConferenceInfo() : nullptr;
	const QString name = UtilsBase::coreStringToAppString(meeting ? meeting->getSubject() : remote->getDisplayName());
	// No shell: the caller's names fill "$1" and "$2" within their arguments, as text alone; a line
	// that would let them choose what runs is not run.
	const QString refusal = UtilsBase::runCommandLine(command, {username, name});
	if (!refusal.isEmpty())
		qWarning().noquote() << log().arg("Incoming call command not run for this call: " + refusal);
}
