// The application base that keeps one running instance per user: the first process (the
// primary) runs a local server, later ones (secondaries) hand their messages to it.
#pragma once

#include <QApplication>
#include <QFlags>

class SingleApplicationPrivate;

class SingleApplication : public QApplication {
	Q_OBJECT
public:
	enum Mode {
		UserScope = 1 << 0,
		AnnounceSecondaries = 1 << 2,
		OmitAppVersion = 1 << 3,
		OmitAppPath = 1 << 4,
	};
	Q_DECLARE_FLAGS(Options, Mode)

	enum SendMode {
		ReturnAfterAck = 0,
		WaitForPrimaryExit = 1,
	};

	// Decides the role before returning: a refused instance ends with status 0. A shared block
	// that cannot be had does not keep the program from starting.
	SingleApplication(int &argc, char *argv[], bool allowSecondary = false, Options options = UserScope,
					  int timeout = 1000, const QString &userData = QString());
	~SingleApplication() override;

	// What holding a folder made of this instance.
	enum class FolderHold {
		Held,       // it holds the folder for its life
		HandedOver, // a secondary: the holder, or its channel's primary, takes its messages
		InUse,      // another instance holds the folder and does not answer
		Ending,     // another instance holds the folder and is still ending
	};
	// Holds the folder whose lock file is lockPath, so that one running program at a time keeps the
	// folder's data; a start on a folder held by the primary of another channel (other temporary or
	// runtime folders) hands over to that one. Waits at most waitMs for a holder that does not answer,
	// and endingWaitMs for one that is ending.
	FolderHold holdFolder(const QString &lockPath, int waitMs, int endingWaitMs);

	bool isPrimary() const;
	bool isSecondary() const;
	quint32 instanceId() const;
	qint64 primaryPid() const;
	QString primaryUser() const;
	QString currentUser() const;
	QStringList userData() const;

	// Delivers message to the primary; false in the primary itself, when no primary answers
	// or when it refuses the connection. A negative timeout waits without limit.
	bool sendMessage(const QByteArray &message, int timeout = 100, SendMode sendMode = ReturnAfterAck);

	// Once the program begins to end (the primary): later starts find no primary, so that they wait
	// for the folder and start once this one has ended, and a command on its way is refused rather
	// than taken and never run.
	void stopTakingMessages();
	// A secondary whose message the primary refused (it was ending) decides its role again: true
	// when it is now the primary.
	bool startAgain();

	// Logs the shared memory error and ends the process with status 1.
	[[noreturn]] void abortSafely();
	// Ends the process with status, leaving the channel first (a primary frees it): for an
	// instance that ends before its event loop runs.
	[[noreturn]] void exitInstance(int status);

signals:
	void instanceStarted();
	void receivedMessage(quint32 instanceId, QByteArray message);

private:
	SingleApplicationPrivate *d = nullptr;
	bool mAllowSecondary = false;
	int mTimeout = 1000;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(SingleApplication::Options)
