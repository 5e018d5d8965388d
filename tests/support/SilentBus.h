// A D-Bus address of the test's own whose socket takes every connection and never answers, as a
// bus that hangs does. A client that waits for it waits until the test lets the connections go,
// or at the latest holdMs after the start: a test that waits fails rather than hanging. The
// socket is served on a thread of its own, so a test thread that waits does not stop it.
#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace orvelle::test {

class SilentBus {
public:
	explicit SilentBus(int holdMs = 60000) : mHoldMs(holdMs) {
	}
	~SilentBus() {
		letGo();
		if (mThread.joinable()) mThread.join();
		if (mWake[0] >= 0) ::close(mWake[0]);
		if (mWake[1] >= 0) ::close(mWake[1]);
	}
	SilentBus(const SilentBus &) = delete;
	SilentBus &operator=(const SilentBus &) = delete;

	bool start() {
		const QByteArray path = QFile::encodeName(mDir.filePath("bus"));
		sockaddr_un address{};
		if (!mDir.isValid() || size_t(path.size()) >= sizeof address.sun_path || ::pipe(mWake) != 0) return false;
		address.sun_family = AF_UNIX;
		std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
		const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
		if (listener < 0) return false;
		if (::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
		    ::listen(listener, 8) != 0) {
			::close(listener);
			return false;
		}
		mAddress = QStringLiteral("unix:path=") + QString::fromUtf8(path);
		mThread = std::thread([this, listener] { serve(listener); });
		return true;
	}
	QString address() const {
		return mAddress;
	}
	// Connections taken so far.
	int accepted() const {
		return mAccepted;
	}
	// Closes every connection taken and the socket: clients see the bus gone.
	void letGo() {
		if (mWake[1] >= 0 && !mLetGo.exchange(true)) (void)!::write(mWake[1], "x", 1);
	}

private:
	void serve(int listener) {
		std::vector<int> connections;
		const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(mHoldMs);
		for (;;) {
			const auto left =
			    std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count();
			pollfd watched[2] = {{listener, POLLIN, 0}, {mWake[0], POLLIN, 0}};
			const int ready = left > 0 ? ::poll(watched, 2, int(left)) : 0;
			if (ready < 0 && errno == EINTR) continue;
			if (ready <= 0 || watched[1].revents) break;
			if (!watched[0].revents) continue;
			const int connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
			if (connection < 0) continue;
			connections.push_back(connection);
			++mAccepted;
		}
		for (const int connection : connections)
			::close(connection);
		::close(listener);
	}

	const int mHoldMs;
	QTemporaryDir mDir;
	QString mAddress;
	int mWake[2] = {-1, -1};
	std::atomic<bool> mLetGo = false;
	std::atomic<int> mAccepted = 0;
	std::thread mThread;
};

} // namespace orvelle::test
