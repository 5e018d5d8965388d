// Helpers the UI and the application shell share.
#pragma once

#include <QObject>

class QQuickWindow;

class Utils : public QObject {
	Q_OBJECT
public:
	// Restores a minimised window (a maximised or full-screen one keeps its state), shows,
	// raises and activates it and records it as the last active window. Nothing for null.
	// UI thread.
	static void smartShowWindow(QQuickWindow *window);
};
