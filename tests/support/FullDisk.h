#pragma once

#include <csignal>
#include <sys/resource.h>

namespace orvelle::test {

// A disk with no room left for more than bytes in a file (the process's own file size limit), while
// this object lives: a write past it fails as on a full disk.
class FullDisk {
public:
	explicit FullDisk(rlim_t bytes) {
		mSignal = std::signal(SIGXFSZ, SIG_IGN);
		getrlimit(RLIMIT_FSIZE, &mLimit);
		rlimit limit = mLimit;
		limit.rlim_cur = bytes;
		setrlimit(RLIMIT_FSIZE, &limit);
	}
	~FullDisk() {
		setrlimit(RLIMIT_FSIZE, &mLimit);
		std::signal(SIGXFSZ, mSignal);
	}

private:
	rlimit mLimit{};
	void (*mSignal)(int) = nullptr;
};

} // namespace orvelle::test
