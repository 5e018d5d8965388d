// The signals by which a desktop's logout, a service manager or a terminal ask the program to end
// (SIGTERM, SIGINT, SIGHUP), turned into a Qt signal of the thread that made the watcher: the
// program then ends as its own quit ends it, its stores written and its core stopped, where the
// system's default would have ended it on the spot. A console whose reader went away (SIGPIPE) and
// a write past a file-size limit (SIGXFSZ) end nothing: the write fails.
#pragma once

#include <QObject>

class EndSignalWatcher : public QObject {
	Q_OBJECT
public:
	// Installs the handlers, for the watcher's life. One watcher per process.
	explicit EndSignalWatcher(QObject *parent = nullptr);
	// The signals are ignored from then on: an end that began goes on to its end.
	~EndSignalWatcher() override;

	// A console that went away and a file-size limit end nothing from then on: a write meets them and
	// fails. Called first thing, before the windowing and QML engines (the engine's own stack is a
	// file of a few megabytes, past a small limit); the watcher calls it too.
	static void keepGoingOnFailedWrites();

	// "SIGTERM", "SIGINT", "SIGHUP"; the number for another.
	static QString nameOf(int signal);

signals:
	// Once per signal received, from the event loop.
	void endRequested(int signal);
};
