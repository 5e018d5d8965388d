// Ann's and bob's cores of the process, each started over its own folder with its account: what the
// chat tests of the stand-in share. start() in a test's init, stop() in its cleanup.
#pragma once

#include "PlatformTestHelpers.h"

#include <QTemporaryDir>
#include <kestrova/kestrova.h>
#include <kestrova/sim.h>

namespace platform_test {

struct TwoCores {
	QTemporaryDir dir;
	std::shared_ptr<kestrova::Core> ann;
	std::shared_ptr<kestrova::Core> bob;
	// Each core's from its start.
	std::shared_ptr<kestrova::CoreListener> listener;

	// Fresh folders, and the simulation as at its start.
	void start() {
		kestrova::sim::reset();
		QVERIFY(dir.isValid());
		removeSubfolders(dir.path());
		startAgain();
	}
	void stop() {
		for (auto *core : {&ann, &bob}) {
			if (*core) (*core)->stop();
			core->reset();
		}
	}
	// Both stop, and new cores start over their folders.
	void restart() {
		stop();
		startAgain();
	}
	// Enough turns of both cores for anything that travels between them to arrive.
	void pump(int rounds = 8) {
		for (int i = 0; i < rounds; ++i) {
			if (ann) ann->iterate();
			if (bob) bob->iterate();
		}
	}

private:
	static constexpr const char *Factory = "sip:factory@conference.example.org";
	void startAgain() {
		ann = startCoreWithAccount(dir.filePath("ann"), "sip:ann@example.org", Factory, listener);
		bob = startCoreWithAccount(dir.filePath("bob"), "sip:bob@example.org", Factory, listener);
	}
};

} // namespace platform_test
