#include "QtLogger.h"

#include "Constants.h"
#include "tool/KestrovaEnums.h"

#include <QApplication>
#include <QDateTime>
#include <QMessageBox>
#include <QMetaMethod>
#include <QMutex>
#include <kestrova/logging.h>
#include <unistd.h>

namespace {
std::atomic<FILE *> gOut{nullptr};
std::atomic<FILE *> gErr{nullptr};

QMutex gFatalMutex;
QtLogger::FatalDialog gFatalDialog;
std::function<void()> gFatalTerminate;

struct LevelStyle {
	const char *color;
	const char *name;
	bool error; // standard error rather than standard output
};

LevelStyle styleOf(kestrova::LogLevel level) {
	switch (level) {
	case kestrova::LogLevel::Debug:
		return {"\033[1;32m", "DEBUG", false};
	case kestrova::LogLevel::Trace:
		return {"\033[1;34m", "TRACE", false};
	case kestrova::LogLevel::Message:
		return {"\033[1;34m", "MESSAGE", false};
	case kestrova::LogLevel::Warning:
		return {"\033[1;31m", "WARNING", true};
	case kestrova::LogLevel::Error:
		return {"\033[1;31m", "ERROR", true};
	case kestrova::LogLevel::Fatal:
		return {"\033[1;31m", "FATAL", true};
	}
	return {"", "", false};
}

bool hasDisplay() {
	if (!qobject_cast<QApplication *>(QCoreApplication::instance())) return false;
	const QString platform = QGuiApplication::platformName();
	return platform != "offscreen" && platform != "minimal";
}
} // namespace

QtLogger QtLogger::gLogger;

QtLogger::QtLogger() {
	qInstallMessageHandler(&QtLogger::onQtLog);
}

QtLogger::~QtLogger() {
	qInstallMessageHandler(nullptr);
}

QtLogger *QtLogger::getInstance() {
	return &gLogger;
}

void QtLogger::enableVerbose(bool enable) {
	gLogger.mVerboseEnabled = enable;
	emit gLogger.requestVerboseEnabled(enable);
}

void QtLogger::enableQtOnly(bool enable) {
	emit gLogger.requestQtOnlyEnabled(enable);
}

bool QtLogger::isVerbose() const {
	return mVerboseEnabled;
}

void QtLogger::onQtLog(QtMsgType type, const QMessageLogContext &, const QString &message) {
	const QString text = message;
	const bool modelListens = gLogger.isSignalConnected(QMetaMethod::fromSignal(&QtLogger::qtLogReceived));
	QString printed;
	if (type == QtFatalMsg) {
		// Qt aborts as soon as this returns, before any queued hand-over could run: print and
		// collect the message here, whatever the switches.
		gLogger.printLog(&printed, Constants::AppDomain, kestrova::LogLevel::Fatal, text.toStdString());
		if (modelListens) kestrova::LoggingService::get()->fatal(text.toStdString());
		return;
	}
	// Until the LoggerModel listens the console is the only place a message can go; a start
	// without --verbose still shows only what needs the user's eye there.
	const bool severe = type == QtWarningMsg || type == QtCriticalMsg;
	if (gLogger.mVerboseEnabled || (!modelListens && severe))
		gLogger.printLog(&printed, Constants::AppDomain, KestrovaEnums::toKestrova(type), text.toStdString());
	emit gLogger.qtLogReceived(type, text);
}

QString QtLogger::formatLog(QString, int, QString message) {
	return message;
}

void QtLogger::printLog(QString *text, const std::string &domain, kestrova::LogLevel level,
                        const std::string &message) {
	*text = QString::fromStdString(message);
	const LevelStyle style = styleOf(level);
	FILE *stream = style.error ? gErr.load() : gOut.load();
	if (!stream) stream = style.error ? stderr : stdout;
	const QString stamp = QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss:zzz");
	// Whoever wrote the message (the program, Qt, the library), its control characters are shown,
	// never passed on: a line break would forge a line of its own, an escape a terminal's codes.
	const QString domainText = QString::fromStdString(kestrova::escapeLogText(domain)),
	              shown = QString::fromStdString(kestrova::escapeLogText(message)),
	              name = QString::fromLatin1(style.name);
	QString line;
	// Colour codes are for a terminal: in a file or through a pipe they are noise in every line.
	if (isatty(fileno(stream))) {
		const QString domainColor = domain == Constants::AppDomain ? "\033[1;35m" : "\033[1;33m";
		line = QStringLiteral("%1 %2 %3[%4]%1 %5\33[0m %6\n")
		           .arg(QString::fromLatin1(style.color), stamp, domainColor, domainText, name, shown);
	} else {
		line = QStringLiteral("%1 [%2] %3 %4\n").arg(stamp, domainText, name, shown);
	}
	fputs(line.toLocal8Bit().constData(), stream);
	fflush(stream);
}

void QtLogger::setConsoleStreams(FILE *out, FILE *err) {
	gOut = out;
	gErr = err;
}

void QtLogger::setFatalDialog(FatalDialog dialog) {
	QMutexLocker guard(&gFatalMutex);
	gFatalDialog = std::move(dialog);
}

void QtLogger::setFatalTerminate(std::function<void()> terminate) {
	QMutexLocker guard(&gFatalMutex);
	gFatalTerminate = std::move(terminate);
}

void QtLogger::onKestrovaLog(const std::string &domain, kestrova::LogLevel level, const std::string &message) {
	QString text;
	printLog(&text, domain, level, message);
	if (level != kestrova::LogLevel::Fatal) return;
	if (QCoreApplication *application = QCoreApplication::instance())
		QMetaObject::invokeMethod(
		    application, [this, text] { onFatal(text); }, Qt::AutoConnection);
	else
		onFatal(text);
}

void QtLogger::onFatal(const QString &message) {
	FatalDialog dialog;
	std::function<void()> terminate;
	{
		QMutexLocker guard(&gFatalMutex);
		dialog = gFatalDialog;
		terminate = gFatalTerminate;
	}
	const QString title = QStringLiteral("orvelle will crash");
	if (dialog)
		dialog(title, message);
	else if (hasDisplay())
		QMessageBox::critical(nullptr, title, message, QMessageBox::Ok);
	if (terminate)
		terminate();
	else
		std::terminate();
}
