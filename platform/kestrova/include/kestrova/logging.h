// Logging of the telephony core stand-in: one process-wide service that filters messages by
// level, writes them into the log collection files and hands them to its listeners.
#pragma once

#include "kestrova/base.h"
#include "kestrova/enums.h"

#include <memory>
#include <mutex>
#include <string>

namespace kestrova {

class LoggingService;

class LoggingServiceListener : public Listener {
public:
	// Called synchronously in the thread that wrote the message.
	virtual void onLogMessageWritten(const std::shared_ptr<LoggingService> &service, const std::string &domain,
	                                 LogLevel level, const std::string &message) {
		(void)service, (void)domain, (void)level, (void)message;
	}
};

// Any thread may use the service.
class LoggingService : public Listenable<LoggingServiceListener>, public std::enable_shared_from_this<LoggingService> {
public:
	static std::shared_ptr<LoggingService> get();

	// Domain of the messages written through debug() … fatal().
	void setDomain(const std::string &domain);
	std::string getDomain() const;

	// Messages below this level are dropped: neither collected nor handed to listeners.
	void setLogLevel(LogLevel level);
	LogLevel getLogLevel() const;

	void debug(const std::string &message);
	void trace(const std::string &message);
	void message(const std::string &message);
	void warning(const std::string &message);
	void error(const std::string &message);
	void fatal(const std::string &message);

	// Writes one message of any domain; the library's own messages come through here.
	void write(const std::string &domain, LogLevel level, const std::string &message);

	// Back to the initial domain and level (listeners stay).
	void reset();

private:
	mutable std::mutex mMutex;
	std::string mDomain = "kestrova";
	LogLevel mLevel = LogLevel::Message;
};

// The text as a log line shows it, whoever wrote it: every control character (C0 and DEL, C1, the
// line and paragraph separators, the bidirectional controls) and every byte that is no UTF-8 is
// written as a visible escape ("\n", "\x1B", "\u202E"), so a message stays one line and reaches
// no terminal as codes. Shown text is shown the same again. The one function both log sinks (this
// service and the program's console) make their lines with. Any thread.
std::string escapeLogText(const std::string &text);

namespace detail {
// Appends one line to the current log collection file when collection is enabled.
void collectLog(const std::string &domain, LogLevel level, const std::string &message);
void resetLogCollection();
} // namespace detail

} // namespace kestrova
