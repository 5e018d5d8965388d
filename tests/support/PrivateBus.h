// A D-Bus message bus of the test's own (dbus-daemon on a socket in a temporary folder): nothing
// on it can reach the desktop's real services. Anyone may own a name and talk to anyone.
#pragma once

#include "WaitLimit.h"
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace orvelle::test {

class PrivateBus {
public:
	~PrivateBus() {
		if (mDaemon.state() == QProcess::NotRunning) return;
		mDaemon.terminate();
		mDaemon.waitForFinished(waitLimit(30000));
	}

	// Starts the daemon once; false when it cannot run.
	bool start() {
		if (!mAddress.isEmpty()) return true;
		const QString program = QStandardPaths::findExecutable("dbus-daemon");
		if (program.isEmpty()) return false;
		QFile config(mDir.filePath("bus.conf"));
		if (!config.open(QIODevice::WriteOnly)) return false;
		config.write(QString(Config).arg(mDir.filePath("bus")).toUtf8());
		config.close();
		mDaemon.start(program, {"--config-file=" + config.fileName(), "--nofork", "--print-address=1"});
		if (!mDaemon.waitForStarted(waitLimit(30000)) || !mDaemon.waitForReadyRead(waitLimit(10000))) return false;
		mAddress = QString::fromUtf8(mDaemon.readLine()).trimmed();
		return !mAddress.isEmpty();
	}
	QString address() const {
		return mAddress;
	}

private:
	static constexpr char Config[] = "<busconfig>\n"
	                                 "  <type>session</type>\n"
	                                 "  <listen>unix:path=%1</listen>\n"
	                                 "  <auth>EXTERNAL</auth>\n"
	                                 "  <policy context=\"default\">\n"
	                                 "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
	                                 "    <allow eavesdrop=\"true\"/>\n"
	                                 "    <allow own=\"*\"/>\n"
	                                 "  </policy>\n"
	                                 "</busconfig>\n";
	QTemporaryDir mDir;
	QProcess mDaemon;
	QString mAddress;
};

} // namespace orvelle::test
