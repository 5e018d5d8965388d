#include "EndSignalWatcher.h"

#include <QDebug>
#include <QSocketNotifier>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
constexpr std::array<int, 3> EndSignals{SIGTERM, SIGINT, SIGHUP};

// The writing end of the pair, for the handler: all it may do is write one byte there. The pair
// stays open for the process's life, so that a handler still running in another thread as the
// watcher goes never writes into a descriptor given to something else since.
std::atomic<int> gWriteEnd{-1};
int gReadEnd = -1;

void onEndSignal(int signal) {
	const int saved = errno;
	const unsigned char byte = static_cast<unsigned char>(signal);
	// Non-blocking: a full pair already holds an end to act on.
	[[maybe_unused]] const ssize_t written = ::write(gWriteEnd.load(), &byte, 1);
	errno = saved;
}

// A console whose reader went away (output piped into a pager that was closed) ends nothing: the
// write fails and the program goes on. So does a write past a file-size limit (ulimit -f): it fails
// and is told as not kept, where the signal's default ended the program without its stop. A handler
// that does nothing rather than the signals ignored, which the programs this one starts would
// inherit.
void onFailedWrite(int) {
}

void handleEndSignals(void (*handler)(int)) {
	struct sigaction action = {};
	action.sa_handler = handler;
	sigemptyset(&action.sa_mask);
	// The program's own waits go on where a signal came in.
	action.sa_flags = SA_RESTART;
	for (const int signal : EndSignals) {
		// One ignored as the program was started (nohup, a shell's background job) stays so: whoever
		// started it asked for that.
		struct sigaction current = {};
		if (handler != SIG_IGN && ::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN)
			continue;
		::sigaction(signal, &action, nullptr);
	}
}
} // namespace

EndSignalWatcher::EndSignalWatcher(QObject *parent) : QObject(parent) {
	if (gReadEnd < 0) {
		int pair[2];
		if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, pair) != 0) {
			qWarning().noquote() << "[EndSignalWatcher] No socket pair:" << qt_error_string(errno)
			                     << "- a signal ends the program at once";
			return;
		}
		gReadEnd = pair[0];
		gWriteEnd.store(pair[1]);
	}
	auto *notifier = new QSocketNotifier(gReadEnd, QSocketNotifier::Read, this);
	connect(notifier, &QSocketNotifier::activated, this, [this] {
		unsigned char bytes[16];
		ssize_t count;
		while ((count = ::read(gReadEnd, bytes, sizeof(bytes))) > 0)
			for (ssize_t i = 0; i < count; ++i)
				emit endRequested(bytes[i]);
	});
	handleEndSignals(&onEndSignal);
	keepGoingOnFailedWrites();
}

void EndSignalWatcher::keepGoingOnFailedWrites() {
	struct sigaction action = {};
	action.sa_handler = &onFailedWrite;
	sigemptyset(&action.sa_mask);
	action.sa_flags = SA_RESTART;
	for (const int signal : {SIGPIPE, SIGXFSZ})
		::sigaction(signal, &action, nullptr);
}

EndSignalWatcher::~EndSignalWatcher() {
	if (gReadEnd >= 0) handleEndSignals(SIG_IGN);
}

QString EndSignalWatcher::nameOf(int signal) {
	switch (signal) {
	case SIGTERM:
		return QStringLiteral("SIGTERM");
	case SIGINT:
		return QStringLiteral("SIGINT");
	case SIGHUP:
		return QStringLiteral("SIGHUP");
	default:
		return QString::number(signal);
	}
}
