// The one place where the application installs itself behind an interface a lower layer
// defines (ToolHost, ModelHost, CoreHost): the lower layer reaches the application through the
// interface only, never through the application's own class. Null before the application
// installs itself, once it has taken itself out, and in a process without one. Any thread.
#pragma once

#include <atomic>

template <class Host> class HostSlot {
public:
	static Host *get() {
		return gHost.load(std::memory_order_acquire);
	}
	static void install(Host *host) {
		gHost.store(host, std::memory_order_release);
	}

protected:
	~HostSlot() = default;

private:
	static inline std::atomic<Host *> gHost{nullptr};
};
