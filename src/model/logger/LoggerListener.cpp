/*
 * Passes on every message it receives unchanged, leaving the choice by domain and level to
 * receivers.
 */
#include "LoggerListener.h"

LoggerListener::LoggerListener() {
}

void LoggerListener::onLogMessageWritten(const std::shared_ptr<kestrova::LoggingService> &service,
										 const std::string &domain, kestrova::LogLevel level,
										 const std::string &message) {
	emit logReceived(service, domain, level, message);
}
