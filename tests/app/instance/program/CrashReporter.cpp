#include "CrashReporter.h"

#include <QDir>
#include <QStandardPaths>
#include <csignal>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <iterator>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

// A handler may not allocate nor take a lock another thread may hold: everything it needs is made
// beforehand, it writes with write(2), and the debugger is started with vfork, which runs no fork
// handler (a crash inside the allocator holds its lock).
namespace {
struct CrashSignal {
	int number;
	const char *name;
};
constexpr CrashSignal Signals[] = {
    {SIGSEGV, "SIGSEGV"}, {SIGABRT, "SIGABRT"}, {SIGBUS, "SIGBUS"}, {SIGFPE, "SIGFPE"}, {SIGILL, "SIGILL"}};
// As long as a loaded machine may need to read the program's symbols and every thread's stack.
constexpr int DebuggerSeconds = 180;
constexpr int MaxFrames = 64;

char gFolder[1024];
char gProgram[128];
char gDebugger[1024];
volatile sig_atomic_t gReporting = 0;
// A fault of a stack overflow is reported on a stack of its own (the window thread's).
alignas(16) char gAlternateStack[128 * 1024];

void put(int fd, const char *text, size_t length) {
	while (fd >= 0 && length > 0) {
		const ssize_t written = ::write(fd, text, length);
		if (written <= 0) return;
		text += written;
		length -= size_t(written);
	}
}
void put(int fd, const char *text) {
	put(fd, text, std::strlen(text));
}
void putBoth(int file, const char *text) {
	put(STDERR_FILENO, text);
	put(file, text);
}
// Decimal digits into buffer (at least 24 bytes).
const char *digits(long long value, char *buffer) {
	char reversed[24];
	int count = 0;
	const bool negative = value < 0;
	unsigned long long rest = negative ? 0ULL - static_cast<unsigned long long>(value) : value;
	do {
		reversed[count++] = char('0' + rest % 10);
		rest /= 10;
	} while (rest > 0);
	int at = 0;
	if (negative) buffer[at++] = '-';
	while (count > 0)
		buffer[at++] = reversed[--count];
	buffer[at] = '\0';
	return buffer;
}
// The bounded concatenation of parts into buffer.
void join(char *buffer, size_t size, std::initializer_list<const char *> parts) {
	size_t at = 0;
	for (const char *part : parts)
		for (; *part && at + 1 < size; ++part)
			buffer[at++] = *part;
	buffer[at] = '\0';
}

const char *nameOf(int signal) {
	for (const CrashSignal &known : Signals)
		if (known.number == signal) return known.name;
	return "a signal";
}

// Where every thread stood, by the debugger attached to this process, into file; false when it
// could not be run.
bool runDebugger(int file, pid_t pid, long tid) {
	if (!gDebugger[0] || file < 0) return false;
	char pidText[24];
	char tidText[24];
	digits(pid, pidText);
	digits(tid, tidText);
	char selectThread[128];
	join(selectThread, sizeof selectThread,
	     {"python [t.switch() for t in gdb.selected_inferior().threads() if t.ptid[1] == ", tidText, "]"});
	const char *const commands[] = {"set pagination off",
	                                "echo \\n--- the thread that crashed ---\\n",
	                                selectThread,
	                                "bt 80",
	                                "echo \\n--- every thread ---\\n",
	                                "thread apply all bt 30"};
	const char *arguments[6 + 2 * std::size(commands) + 1] = {gDebugger, "-p", pidText, "-batch", "-nx", "-q"};
	size_t at = 6;
	for (const char *command : commands) {
		arguments[at++] = "-ex";
		arguments[at++] = command;
	}
	arguments[at] = nullptr;
	// Under Yama's ptrace rule an ordinary user's debugger may attach to its parent only so.
	::prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY, 0, 0, 0);
	const pid_t debugger = ::vfork();
	if (debugger < 0) return false;
	if (debugger == 0) {
		::dup2(file, STDOUT_FILENO);
		::dup2(file, STDERR_FILENO);
		::execv(gDebugger, const_cast<char *const *>(arguments));
		::_exit(127);
	}
	int status = 0;
	for (int tenths = 0; tenths < DebuggerSeconds * 10; ++tenths) {
		if (::waitpid(debugger, &status, WNOHANG) == debugger) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
		const timespec tenth{0, 100 * 1000 * 1000};
		::nanosleep(&tenth, nullptr);
	}
	::kill(debugger, SIGKILL);
	::waitpid(debugger, &status, 0);
	return false;
}

// What the file holds from offset on, to the error output.
void copyToErrors(const char *path, off_t offset) {
	const int file = ::open(path, O_RDONLY | O_CLOEXEC);
	if (file < 0) return;
	if (::lseek(file, offset, SEEK_SET) == offset) {
		char buffer[4096];
		for (ssize_t count; (count = ::read(file, buffer, sizeof buffer)) > 0;)
			put(STDERR_FILENO, buffer, size_t(count));
	}
	::close(file);
}

void onCrash(int signal, siginfo_t *, void *) {
	// A second fault while the first is told of (in another thread, or in the report itself).
	if (gReporting) {
		::signal(signal, SIG_DFL);
		::raise(signal);
		return;
	}
	gReporting = 1;
	const pid_t pid = ::getpid();
	const long tid = ::syscall(SYS_gettid);
	char pidText[24];
	char tidText[24];
	char signalText[24];
	char timeText[24];
	char path[1400];
	join(path, sizeof path,
	     {gFolder, "/", gProgram, "-", digits(::time(nullptr), timeText), "-", digits(pid, pidText), ".txt"});
	const int file = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
	putBoth(file, "\n=== Crash report: ");
	putBoth(file, gProgram);
	putBoth(file, " (process ");
	putBoth(file, pidText);
	putBoth(file, ") ended by signal ");
	putBoth(file, digits(signal, signalText));
	putBoth(file, " (");
	putBoth(file, nameOf(signal));
	putBoth(file, ") in thread ");
	putBoth(file, digits(tid, tidText));
	putBoth(file, "; kept in ");
	putBoth(file, file >= 0 ? path : "no file (it could not be written)");
	putBoth(file, " ===\n--- its frames, as the program sees them ---\n");
	void *frames[MaxFrames];
	const int count = ::backtrace(frames, MaxFrames);
	::backtrace_symbols_fd(frames, count, STDERR_FILENO);
	if (file >= 0) ::backtrace_symbols_fd(frames, count, file);
	const off_t debuggerFrom = file >= 0 ? ::lseek(file, 0, SEEK_END) : -1;
	if (runDebugger(file, pid, tid))
		copyToErrors(path, debuggerFrom);
	else
		putBoth(file, gDebugger[0] ? "--- the debugger could not read its threads ---\n"
		                           : "--- no debugger (gdb) to read its threads ---\n");
	putBoth(file, "=== End of the crash report ===\n");
	if (file >= 0) ::close(file);
	// Ends as the signal ends it, so that whoever started it sees how; the report stands for the
	// core file.
	const rlimit noCore{0, 0};
	::setrlimit(RLIMIT_CORE, &noCore);
	::signal(signal, SIG_DFL);
	::raise(signal);
}

void copyInto(char *buffer, size_t size, const QByteArray &text) {
	join(buffer, size, {text.constData()});
}
} // namespace

void CrashReporter::install(const char *program) {
	const QByteArray folder(ORVELLE_CRASH_REPORT_DIR);
	QDir().mkpath(QString::fromLocal8Bit(folder));
	copyInto(gFolder, sizeof gFolder, folder);
	copyInto(gProgram, sizeof gProgram, QByteArray(program ? program : "program").split('/').last());
	copyInto(gDebugger, sizeof gDebugger, QStandardPaths::findExecutable("gdb").toLocal8Bit());
	// The first backtrace() loads the unwinder, which allocates: not in the handler.
	void *frames[1];
	::backtrace(frames, 1);

	stack_t alternate{};
	alternate.ss_sp = gAlternateStack;
	alternate.ss_size = sizeof gAlternateStack;
	::sigaltstack(&alternate, nullptr);
	struct sigaction action {};
	action.sa_sigaction = onCrash;
	sigemptyset(&action.sa_mask);
	for (const CrashSignal &crash : Signals) {
		// Only a fault can be a stack overflow; the others are reported on the thread's own stack,
		// the only one the address sanitizer follows (on ours it took an abort for a fault of its own).
		action.sa_flags = SA_SIGINFO | (crash.number == SIGSEGV ? SA_ONSTACK : 0);
		struct sigaction current {};
		if (::sigaction(crash.number, nullptr, &current) == 0 && !(current.sa_flags & SA_SIGINFO) &&
		    current.sa_handler == SIG_DFL)
			::sigaction(crash.number, &action, nullptr);
	}
}

// A fault of the processor's own, which the undefined-behaviour sanitizer does not report first.
__attribute__((no_sanitize_undefined)) void CrashReporter::crashHere(int signal) {
	if (signal == SIGABRT) std::abort();
	// Written through a volatile pointer, so that the compiler makes no trap of its own of it.
	int *volatile nowhere = nullptr;
	*nowhere = 1;
	std::abort();
}
