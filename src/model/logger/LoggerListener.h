// Listener of the library's logging service: each written message becomes a Qt signal, emitted
// synchronously in the thread that wrote it.
#pragma once

#include <QObject>
#include <kestrova/logging.h>

class LoggerListener : public QObject, public kestrova::LoggingServiceListener {
	Q_OBJECT
public:
	LoggerListener();

	void onLogMessageWritten(const std::shared_ptr<kestrova::LoggingService> &service, const std::string &domain,
							 kestrova::LogLevel level, const std::string &message) override;

signals:
	void logReceived(const std::shared_ptr<kestrova::LoggingService> &service, const std::string &domain,
					 kestrova::LogLevel level, const std::string &message);
};
