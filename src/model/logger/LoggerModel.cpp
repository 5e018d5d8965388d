/*
 * Joins two log streams. Messages of the program come from QtLogger through onQtLog() into the
 * library's logging service; messages of the library come from the service through the listener
 * and onKestrovaLog() back to QtLogger. The domain tells them apart and keeps a message from going
 * round in a circle. init() has to run first, as the service is null until then; applyConfig()
 * later puts the user's settings in place of the starting ones.
 */
#include "LoggerModel.h"

#include "LoggerListener.h"
#include "model/setting/SettingsModel.h"
#include "tool/Constants.h"
#include "tool/KestrovaEnums.h"
#include "tool/Paths.h"
#include "tool/QtLogger.h"
#include "tool/UtilsBase.h"
#include "tool/thread/ThreadHandoff.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <kestrova/core.h>

LoggerModel::LoggerModel(QObject *parent) : QObject(parent) {
	QtLogger *logger = QtLogger::getInstance();
	// Queued, so the slots run from the event loop of this object's thread, whichever thread
	// logged, and never inside the logging call itself.
	connect(logger, &QtLogger::qtLogReceived, this, &LoggerModel::onQtLog, Qt::QueuedConnection);
	connect(logger, &QtLogger::requestVerboseEnabled, this, &LoggerModel::enableVerbose, Qt::QueuedConnection);
	connect(logger, &QtLogger::requestQtOnlyEnabled, this, &LoggerModel::enableQtOnly, Qt::QueuedConnection);
	connect(this, &LoggerModel::kestrovaLogReceived, logger, &QtLogger::onKestrovaLog, Qt::QueuedConnection);
}

LoggerModel::~LoggerModel() {
	// Both are null when init() never ran.
	if (mLoggingService && mListener) mLoggingService->removeListener(mListener);
}

void LoggerModel::init(const std::shared_ptr<kestrova::Config> &config) {
	// A later call of setFilterRules() replaces these rules, so a further rule belongs in this
	// same text, on a line of its own.
	QLoggingCategory::setFilterRules("qt.qml.connections.warning=false");
	mListener = std::shared_ptr<LoggerListener>(new LoggerListener(), &ThreadHandoff::deleteLater);
	connect(mListener.get(), &LoggerListener::logReceived, this, &LoggerModel::onKestrovaLog);
	mLoggingService = kestrova::LoggingService::get();
	mLoggingService->setDomain(Constants::AppDomain);
	mLoggingService->setLogLevel(kestrova::LogLevel::Debug);
	// Added only once it is connected and the domain and level are set, so the first message it
	// gets is already handled by the rules of onKestrovaLog().
	mLoggingService->addListener(mListener);
	kestrova::Core::setLogCollectionPath(UtilsBase::appStringToCoreString(Paths::getLogsDirPath()));
	kestrova::Core::setLogCollectionPrefix("orvelle");
	kestrova::Core::setLogCollectionMaxFileSize(Constants::MaxLogsCollectionSize);
	// Decided before the first line: a user who switched the logs off gets no file from the start.
	enable(SettingsModel::getLogsEnabled(config));
}

void LoggerModel::applyConfig(const std::shared_ptr<kestrova::Config> &config) {
	kestrova::Core::setLogCollectionPath(UtilsBase::appStringToCoreString(SettingsModel::getLogsFolder(config)));
	// Until here the level was Debug, set by init(), so messages from the start of the program are
	// kept in full whatever the setting says.
	enableFullLogs(SettingsModel::getFullLogsEnabled(config));
	enable(SettingsModel::getLogsEnabled(config));
}

// A message that arrives before init() is dropped. The others are written under the service's own
// domain, by which onKestrovaLog() recognises them when they come back.
void LoggerModel::onQtLog(QtMsgType type, QString message) {
	if (mLoggingService)
		mLoggingService->write(mLoggingService->getDomain(), KestrovaEnums::toKestrova(type),
		                       UtilsBase::appStringToCoreString(message));
}

void LoggerModel::onKestrovaLog(const std::shared_ptr<kestrova::LoggingService> &, const std::string &domain,
                                kestrova::LogLevel level, const std::string &message) {
	// The program's own messages were printed (or not) by QtLogger already.
	if (domain == Constants::AppDomain) return;
	// Decides only what goes back to QtLogger; log collection is switched separately by enable().
	if (mVerboseEnabled && !mQtLogsOnly) emit kestrovaLogReceived(domain, level, message);
}

void LoggerModel::enableVerbose(bool enable) {
	if (mVerboseEnabled == enable) return;
	mVerboseEnabled = enable;
	emit verboseEnabledChanged();
}

void LoggerModel::enableQtOnly(const bool &enable) {
	if (mQtLogsOnly == enable) return;
	mQtLogsOnly = enable;
	// The program's messages keep the domain "app" in both modes: with any other domain they
	// would come back from the service as library messages and be printed a second time.
	if (mLoggingService) mLoggingService->setDomain(Constants::AppDomain);
	emit qtOnlyEnabledChanged();
}

bool LoggerModel::isVerbose() const {
	return mVerboseEnabled;
}

bool LoggerModel::qtOnlyEnabled() const {
	return mQtLogsOnly;
}

// Has no effect before init(). Without full logs, messages below the Message level are left out.
void LoggerModel::enableFullLogs(const bool &full) {
	if (mLoggingService) mLoggingService->setLogLevel(full ? kestrova::LogLevel::Debug : kestrova::LogLevel::Message);
}

void LoggerModel::enable(bool enabled) {
	kestrova::Core::enableLogCollection(enabled ? kestrova::LogCollectionState::Enabled
	                                            : kestrova::LogCollectionState::Disabled);
}

// Asks the core and keeps no flag of its own; any state other than Disabled counts as on.
bool LoggerModel::isEnabled() const {
	return kestrova::Core::logCollectionEnabled() != kestrova::LogCollectionState::Disabled;
}

QString LoggerModel::getLogText() const {
	const QDir folder(UtilsBase::coreStringToAppString(kestrova::Core::getLogCollectionPath()));
	const QString filter = UtilsBase::coreStringToAppString(kestrova::Core::getLogCollectionPrefix()) + "*.log";
	// QDir::Time lists the newest file first and Reversed turns that round, so the joined text
	// runs from the oldest file to the newest.
	const QFileInfoList files =
	    folder.entryInfoList({filter}, QDir::Files | QDir::Readable | QDir::NoSymLinks, QDir::Time | QDir::Reversed);
	QString text;
	for (const QFileInfo &info : files) {
		QFile file(info.absoluteFilePath());
		// The files are written in UTF-8.
		if (file.open(QIODevice::ReadOnly)) text += QString::fromUtf8(file.readAll());
	}
	return text;
}
