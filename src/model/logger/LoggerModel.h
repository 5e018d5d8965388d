// Core-thread side of logging: writes the program's messages into the library's logging
// service (and so into the log collection files), configures the collection, and sends the
// library's own messages back to QtLogger when verbose output is wanted. Built in the UI thread,
// init() there, then moved to the core thread with its owner.
#pragma once

#include <QObject>
#include <kestrova/config.h>
#include <kestrova/logging.h>
#include <memory>

class LoggerListener;

class LoggerModel : public QObject {
	Q_OBJECT
public:
	explicit LoggerModel(QObject *parent = nullptr);
	~LoggerModel() override;

	// Listens to the logging service and prepares log collection in the logs folder, switched on
	// unless config (the configuration the start is about to read) says "logs enabled" is off.
	void init(const std::shared_ptr<kestrova::Config> &config = nullptr);
	// Collection folder, level and on/off from the settings of the configuration.
	void applyConfig(const std::shared_ptr<kestrova::Config> &config);

	void onQtLog(QtMsgType type, QString message);
	void onKestrovaLog(const std::shared_ptr<kestrova::LoggingService> &service, const std::string &domain,
					   kestrova::LogLevel level, const std::string &message);

	void enableVerbose(bool enable);
	void enableQtOnly(const bool &enable);
	bool isVerbose() const;
	bool qtOnlyEnabled() const;

	// Full logs: the service's level goes down to debug, otherwise stays at message.
	void enableFullLogs(const bool &full);
	// Log collection on or off.
	void enable(bool enabled);
	bool isEnabled() const;

	// Every collection file, oldest first.
	QString getLogText() const;

signals:
	void kestrovaLogReceived(const std::string &domain, kestrova::LogLevel level, const std::string &message);
	void verboseEnabledChanged();
	void qtOnlyEnabledChanged();

private:
	bool mVerboseEnabled = false;
	bool mQtLogsOnly = false;
	std::shared_ptr<LoggerListener> mListener;
	std::shared_ptr<kestrova::LoggingService> mLoggingService;
};
