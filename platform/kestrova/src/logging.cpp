/*
 * Filters log lines by level, escapes them, and hands each to the collected log file and then to
 * the listeners. LoggingService keeps its domain and level behind its own mutex, while the file
 * settings live in one process-wide Collection with a separate mutex, reached through the static
 * Core methods. That second mutex is also held while a line is written, so lines from several
 * threads do not mix and settings do not change halfway through one.
 */
#include "kestrova/logging.h"
#include "kestrova/core.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrova {
namespace {

// Apart from Collection because a mutex cannot be assigned: resetLogCollection can replace these
// values as a whole while the lock stays in place.
struct Defaults {
	std::string path;
	std::string prefix = "kestrova";
	size_t maxFileSize = 10 * 1024 * 1024;
	LogCollectionState state = LogCollectionState::Disabled;
};

struct Collection : Defaults {
	std::mutex mutex;
};

Collection &collection() {
	static Collection instance;
	return instance;
}

// One collection setting, read or written under the collection's lock.
template <typename T> T readCollection(T Defaults::*field) {
	Collection &c = collection();
	std::lock_guard<std::mutex> guard(c.mutex);
	return c.*field;
}

// The members are declared in the base, so &Collection::path has the type std::string Defaults::*,
// which is why the parameter names Defaults.
template <typename T> void writeCollection(T Defaults::*field, const T &value) {
	Collection &c = collection();
	std::lock_guard<std::mutex> guard(c.mutex);
	c.*field = value;
}

const char *levelName(LogLevel level) {
	switch (level) {
	case LogLevel::Debug:
		return "debug";
	case LogLevel::Trace:
		return "trace";
	case LogLevel::Message:
		return "message";
	case LogLevel::Warning:
		return "warning";
	case LogLevel::Error:
		return "error";
	case LogLevel::Fatal:
		return "fatal";
	}
	// Reached only by a value outside the enumeration, for instance one cast from a number.
	return "";
}

std::string timestamp() {
	using namespace std::chrono;
	const auto now = system_clock::now();
	const std::time_t seconds = system_clock::to_time_t(now);
	const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
	std::tm local{};
	localtime_r(&seconds, &local);
	char text[32];
	// strftime returns the length without the terminator, so the milliseconds are appended over
	// it: 19 characters and 4 more fit well within 32.
	const size_t length = std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &local);
	std::snprintf(text + length, sizeof(text) - length, ":%03d", int(millis));
	return text;
}

// Control characters above ASCII: the C1 set, the line and paragraph separators, and the
// bidirectional controls (marks, embeddings, overrides and isolates), which reorder what a
// terminal shows.
bool isWideControl(char32_t c) {
	return (c >= 0x80 && c <= 0x9F) || c == 0x2028 || c == 0x2029 || c == 0x061C || c == 0x200E || c == 0x200F ||
	       (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// Length of the well-formed UTF-8 sequence at text[at] and its code point, or 0 when the bytes
// there are none (a stray continuation byte, an overlong form, a surrogate, a cut sequence).
size_t decodeUtf8(const std::string &text, size_t at, char32_t &point) {
	const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
	// The lead byte gives the length and the first bits. 0xC0 and 0xC1 could only start overlong
	// forms and bytes above 0xF4 only code points past the Unicode range, so they are refused
	// here.
	const unsigned char lead = byte(at);
	size_t length;
	char32_t minimum;
	if (lead >= 0xC2 && lead <= 0xDF)
		length = 2, minimum = 0x80, point = lead & 0x1F;
	else if (lead >= 0xE0 && lead <= 0xEF)
		length = 3, minimum = 0x800, point = lead & 0x0F;
	else if (lead >= 0xF0 && lead <= 0xF4)
		length = 4, minimum = 0x10000, point = lead & 0x07;
	else
		return 0;
	// Checked before the loop, so a sequence cut off by the end of the text is not read past it.
	if (at + length > text.size()) return 0;
	for (size_t i = at + 1; i < at + length; ++i) {
		if ((byte(i) & 0xC0) != 0x80) return 0;
		// Each continuation byte adds six bits: E2 80 A8 starts as 0x2, becomes 0x80 and ends as
		// 0x2028.
		point = (point << 6) | (byte(i) & 0x3F);
	}
	// E0 80 80 decodes to 0, below the minimum 0x800 for three bytes, and is refused as overlong;
	// ED A0 80 gives 0xD800, a surrogate.
	if (point < minimum || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
	return length;
}
} // namespace

std::shared_ptr<LoggingService> LoggingService::get() {
	// Must be made as a shared_ptr, because write calls shared_from_this.
	static const auto instance = std::make_shared<LoggingService>();
	return instance;
}

void LoggingService::setDomain(const std::string &domain) {
	std::lock_guard<std::mutex> guard(mMutex);
	mDomain = domain;
}

std::string LoggingService::getDomain() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mDomain;
}

void LoggingService::setLogLevel(LogLevel level) {
	std::lock_guard<std::mutex> guard(mMutex);
	mLevel = level;
}

LogLevel LoggingService::getLogLevel() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mLevel;
}

void LoggingService::debug(const std::string &text) {
	// getDomain releases mMutex before write starts, which matters because write takes it again
	// through getLogLevel and a std::mutex cannot be locked twice by one thread.
	write(getDomain(), LogLevel::Debug, text);
}
void LoggingService::trace(const std::string &text) {
	write(getDomain(), LogLevel::Trace, text);
}
void LoggingService::message(const std::string &text) {
	write(getDomain(), LogLevel::Message, text);
}
void LoggingService::warning(const std::string &text) {
	write(getDomain(), LogLevel::Warning, text);
}
void LoggingService::error(const std::string &text) {
	write(getDomain(), LogLevel::Error, text);
}
void LoggingService::fatal(const std::string &text) {
	write(getDomain(), LogLevel::Fatal, text);
}

void LoggingService::write(const std::string &domain, LogLevel level, const std::string &text) {
	// Levels are compared by their numbers, so the order of the LogLevel values decides what
	// passes.
	if (int(level) < int(getLogLevel())) return;
	// Made safe here, whatever the caller forgot: the files and every listener get the same line.
	const std::string shownDomain = escapeLogText(domain), shown = escapeLogText(text);
	detail::collectLog(shownDomain, level, shown);
	auto self = shared_from_this();
	forEachListener([&](const auto &listener) { listener->onLogMessageWritten(self, shownDomain, level, shown); });
}

// Restores the domain and level only; the file settings have their own resetLogCollection.
void LoggingService::reset() {
	std::lock_guard<std::mutex> guard(mMutex);
	mDomain = "kestrova";
	mLevel = LogLevel::Message;
}

// Printable ASCII and well-formed UTF-8 pass through, the rest becomes visible codes, so one call
// yields one line: a line feed turns into the two characters "\n" and an escape byte into "\x1B".
std::string escapeLogText(const std::string &text) {
	std::string shown;
	shown.reserve(text.size());
	char code[8];
	for (size_t at = 0; at < text.size();) {
		const unsigned char c = static_cast<unsigned char>(text[at]);
		if (c >= 0x20 && c < 0x7F) {
			shown += char(c);
			++at;
			continue;
		}
		if (c == '\n' || c == '\r' || c == '\t') {
			shown += c == '\n' ? "\\n" : c == '\r' ? "\\r" : "\\t";
			++at;
			continue;
		}
		char32_t point = 0;
		// A byte below 0x80 that gets here is a control character, so it needs no decoding.
		const size_t length = c < 0x80 ? 0 : decodeUtf8(text, at, point);
		if (length == 0) {
			// A control character of ASCII, or a byte that is no character.
			std::snprintf(code, sizeof code, "\\x%02X", unsigned(c));
			shown += code;
			// Moves on by one byte only, so valid text right after a broken byte is still shown as
			// it is.
			++at;
		} else if (isWideControl(point)) {
			std::snprintf(code, sizeof code, "\\u%04X", unsigned(point));
			shown += code;
			at += length;
		} else {
			shown.append(text, at, length);
			at += length;
		}
	}
	return shown;
}

void detail::collectLog(const std::string &domain, LogLevel level, const std::string &text) {
	Collection &c = collection();
	std::lock_guard<std::mutex> guard(c.mutex);
	if (c.state == LogCollectionState::Disabled || c.path.empty()) return;
	const std::string line = timestamp() + " " + domain + "-" + levelName(level) + " " + text + "\n";
	namespace fs = std::filesystem;
	std::error_code error;
	fs::create_directories(c.path, error);
	const fs::path current = fs::path(c.path) / (c.prefix + "1.log");
	// A missing file sets error, which skips the rotation; the open below then creates it.
	const auto size = fs::file_size(current, error);
	// With a limit of 100, a file of 90 and a line of 20, the file is renamed first, replacing the
	// former second file. An empty file takes a line of any length, so an oversized line does not
	// cause a rename each time.
	if (!error && size > 0 && size + line.size() > c.maxFileSize)
		fs::rename(current, fs::path(c.path) / (c.prefix + "2.log"), error);
	// Never waited on: a FIFO at the file's name (nobody reading it) held the start for good, every
	// thread's next line waiting behind it. Only a regular file takes the line.
	const int fd = ::open(current.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
	if (fd < 0) return;
	struct stat info = {};
	// Once fdopen succeeds, the stream owns the descriptor and fclose closes it, hence the return.
	// On the other paths the close at the end does it.
	if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
		if (FILE *file = ::fdopen(fd, "ab")) {
			std::fwrite(line.data(), 1, line.size(), file);
			std::fclose(file);
			return;
		}
	}
	::close(fd);
}

void detail::resetLogCollection() {
	Collection &c = collection();
	std::lock_guard<std::mutex> guard(c.mutex);
	// Assigns the base part alone, leaving the locked mutex untouched.
	static_cast<Defaults &>(c) = Defaults{};
}

void Core::setLogCollectionPath(const std::string &path) {
	writeCollection(&Collection::path, path);
}

std::string Core::getLogCollectionPath() {
	return readCollection(&Collection::path);
}

void Core::setLogCollectionPrefix(const std::string &prefix) {
	writeCollection(&Collection::prefix, prefix);
}

std::string Core::getLogCollectionPrefix() {
	return readCollection(&Collection::prefix);
}

void Core::setLogCollectionMaxFileSize(size_t size) {
	writeCollection(&Collection::maxFileSize, size);
}

size_t Core::getLogCollectionMaxFileSize() {
	return readCollection(&Collection::maxFileSize);
}

// Takes effect with the next line, since collectLog reads the state each time; without a path
// nothing is written even when this is on.
void Core::enableLogCollection(LogCollectionState state) {
	writeCollection(&Collection::state, state);
}

LogCollectionState Core::logCollectionEnabled() {
	return readCollection(&Collection::state);
}

} // namespace kestrova
