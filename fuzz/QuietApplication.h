// The application object of the service's fuzz targets: offscreen, and silent so that the
// logs of millions of inputs do not drown the fuzzer's own output. The service needs a
// QApplication (its notifications and windows), not only a QGuiApplication.
#pragma once

#include <QApplication>

inline void silenceMessages(QtMsgType, const QMessageLogContext &, const QString &) {
}

inline int startQuietApplication(int *argc, char ***argv) {
	qputenv("QT_QPA_PLATFORM", "offscreen");
	qInstallMessageHandler(silenceMessages);
	static QApplication app(*argc, *argv);
	return 0;
}
