// A command interpreter in the core thread over a fake telephony core that records what the
// handlers ask of it.
#pragma once

#include "../tool/CoreThreadHelpers.h"
#include "model/cli/CliCoreAccess.h"
#include "model/cli/CliModel.h"

#include <QStringList>
#include <kestrova/address.h>
#include <kestrova/factory.h>

namespace orvelle::test {

class FakeCoreAccess : public CliCoreAccess {
public:
	bool on = true;
	QStringList events;  // what the handlers did, in order
	QString currentCall; // remote address of the current call; empty: none
	QStringList calls;   // remote addresses that have a call

	bool isCoreOn() const override {
		return on;
	}
	// A core whose default domain is example.org.
	QString defaultDomain() const override {
		return "example.org";
	}
	void useFetchConfig(const QString &path, bool askForConfirmation) override {
		events << "fetch-config " + path + (askForConfirmation ? " ask" : "");
	}
	void createCall(const QString &address) override {
		events << "call " + address;
	}
	void terminateAllCalls() override {
		events << "terminate *";
	}
	bool actOnCurrentCall(CallAction action) override {
		if (currentCall.isEmpty()) return false;
		events << name(action) + " " + currentCall;
		return true;
	}
	bool actOnCallOf(const std::shared_ptr<const kestrova::Address> &remote, CallAction action) override {
		const QString uri = QString::fromStdString(remote->asStringUriOnly());
		if (!calls.contains(uri)) return false;
		events << name(action) + " " + uri;
		return true;
	}
	// A change of the core's global state, to the given one.
	void changeState(bool nowOn) {
		on = nowOn;
		emit globalStateChanged();
	}

private:
	static QString name(CallAction action) {
		switch (action) {
		case CallAction::Terminate:
			return "terminate";
		case CallAction::Accept:
			return "accept";
		case CallAction::Decline:
			return "decline";
		}
		return QString();
	}
};

// One interpreter and its fake core, made and used in the core thread; "show" is recorded as an
// event too.
struct CliFixture {
	std::shared_ptr<CliModel> cli;
	std::shared_ptr<FakeCoreAccess> core;

	CliFixture() {
		runInCoreThread([this] {
			cli = CliModel::create();
			core = std::shared_ptr<FakeCoreAccess>(new FakeCoreAccess, &ThreadHandoff::deleteLater);
			cli->setCoreAccess(core);
			FakeCoreAccess *fake = core.get();
			QObject::connect(cli.get(), &CliModel::showMainWindow, fake, [fake] { fake->events << "show"; });
		});
	}
	~CliFixture() {
		runInCoreThread([this] {
			cli.reset();
			core.reset();
		});
	}
	void execute(const QString &command) {
		runInCoreThread([&] { cli->executeCommand(command); });
	}
	void runProcess() {
		runInCoreThread([&] { cli->runProcess(); });
	}
	// Queues the table's entry for word, as the command line would.
	void addProcess(const QString &word, const CliModel::Arguments &arguments, int priority) {
		runInCoreThread([&] {
			cli->addProcess(CliModel::ProcessCommand(CliModel::mCommands[word], arguments, priority, cli.get(),
			                                         CliModel::Origin::CommandLine));
		});
	}
	void changeState(bool on) {
		runInCoreThread([&] { core->changeState(on); });
	}
	// The waiting entries as "word name=value… (priority)", in queue order.
	QStringList queue() {
		QStringList result;
		runInCoreThread([&] {
			for (const CliModel::ProcessCommand &entry : cli->getProcesses()) {
				QStringList arguments;
				for (auto it = entry.arguments.cbegin(); it != entry.arguments.cend(); ++it)
					arguments << it.key() + "=" + it.value();
				arguments.sort();
				const QString shown = arguments.isEmpty() ? QString() : " " + arguments.join(' ');
				result << QString("%1%2 (%3)").arg(entry.functionName, shown).arg(entry.priority);
			}
		});
		return result;
	}
};

} // namespace orvelle::test
