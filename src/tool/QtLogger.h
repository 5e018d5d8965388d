// The program's one message handler and console printer. Every Qt log message passes here in
// the thread that wrote it; it is printed on the console when verbose output is on, and while no
// LoggerModel listens when it is a warning or an error; it is handed to the LoggerModel (queued)
// for the log collection. The library's own messages come back from the LoggerModel to be
// printed in the same format.
#pragma once

#include <QObject>
#include <atomic>
#include <cstdio>
#include <functional>
#include <kestrova/enums.h>
#include <string>

class QtLogger : public QObject {
	Q_OBJECT
public:
	~QtLogger() override;

	// The process-wide instance, built when the program is loaded.
	static QtLogger *getInstance();

	static void enableVerbose(bool enable);
	static void enableQtOnly(bool enable);
	bool isVerbose() const;

	// Qt's message handler.
	static void onQtLog(QtMsgType type, const QMessageLogContext &context, const QString &message);
	static QString formatLog(QString contextFile, int contextLine, QString message);

	// Prints one console line, coloured only on a terminal, the message's control characters shown
	// escaped (kestrova::escapeLogText), and gives the message back as text in *text.
	void printLog(QString *text, const std::string &domain, kestrova::LogLevel level, const std::string &message);

	// Where console lines go; null restores standard output / standard error.
	static void setConsoleStreams(FILE *out, FILE *err);

	// A fatal message of the library shows the dialog and then ends the process. The dialog
	// runs when one is given or, by default, a message box when a display exists (headless runs
	// must not block on it); the end is std::terminate unless replaced.
	using FatalDialog = std::function<void(const QString &title, const QString &message)>;
	static void setFatalDialog(FatalDialog dialog);
	static void setFatalTerminate(std::function<void()> terminate);

public slots:
	void onKestrovaLog(const std::string &domain, kestrova::LogLevel level, const std::string &message);

signals:
	void qtLogReceived(QtMsgType type, QString message);
	void requestVerboseEnabled(bool enable);
	void requestQtOnlyEnabled(bool enable);

private:
	QtLogger();
	void onFatal(const QString &message);

	static QtLogger gLogger;

	// Read by the handler in any thread.
	std::atomic<bool> mVerboseEnabled{false};
};
