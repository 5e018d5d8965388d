/*
 * Wraps the Qt application object around a private part that settles which role this process has
 * among the running instances. The constructor, and later startAgain(), ask it for a role: a
 * primary or secondary instance carries on, while a refused one ends the process on the spot.
 * Folder holding, messages and the queries are passed on to the same private part, which therefore
 * has to live until the process ends.
 */
#include "SingleApplication.h"

#include "SingleApplicationPrivate.h"

#include <QDebug>
#include <cstdlib>

SingleApplication::SingleApplication(int &argc, char *argv[], bool allowSecondary, Options options, int timeout,
                                     const QString &userData)
    : QApplication(argc, argv), d(new SingleApplicationPrivate(options, userData)), mAllowSecondary(allowSecondary),
      mTimeout(timeout) {
	// The signals are connected before start(), as one emitted during it would otherwise reach
	// nobody.
	connect(d, &SingleApplicationPrivate::instanceStarted, this, &SingleApplication::instanceStarted);
	connect(d, &SingleApplicationPrivate::receivedMessage, this, &SingleApplication::receivedMessage);

	switch (d->start(allowSecondary, timeout)) {
	case SingleApplicationPrivate::Role::Primary:
	case SingleApplicationPrivate::Role::Secondary:
		return;
	case SingleApplicationPrivate::Role::Refused:
		// A refused instance never gets out of this constructor, so code after it runs only as
		// primary or secondary.
		exitInstance(EXIT_SUCCESS);
	}
}

SingleApplication::~SingleApplication() {
	delete d;
}

SingleApplication::FolderHold SingleApplication::holdFolder(const QString &lockPath, int waitMs, int endingWaitMs) {
	switch (d->holdFolder(lockPath, mTimeout, waitMs, endingWaitMs)) {
	case SingleApplicationPrivate::Role::Primary:
		return FolderHold::Held;
	case SingleApplicationPrivate::Role::Secondary:
		return FolderHold::HandedOver;
	case SingleApplicationPrivate::Role::Refused:
		break;
	}
	// Refused covers two cases, told apart by asking the private part whether the holder of the
	// folder is already ending.
	return d->folderHolderEnding() ? FolderHold::Ending : FolderHold::InUse;
}

void SingleApplication::stopTakingMessages() {
	d->stopTakingMessages();
}

bool SingleApplication::startAgain() {
	// The arguments kept from construction apply again. A result of false therefore means
	// secondary, since a refused instance does not return from here.
	if (d->startAgain(mAllowSecondary, mTimeout) == SingleApplicationPrivate::Role::Refused) exitInstance(EXIT_SUCCESS);
	return isPrimary();
}

bool SingleApplication::isPrimary() const {
	return d->isPrimary();
}

bool SingleApplication::isSecondary() const {
	return !d->isPrimary();
}

quint32 SingleApplication::instanceId() const {
	return d->instanceId();
}

qint64 SingleApplication::primaryPid() const {
	return d->primaryPid();
}

QString SingleApplication::primaryUser() const {
	return d->primaryUser();
}

QString SingleApplication::currentUser() const {
	return SingleApplicationPrivate::getUsername();
}

QStringList SingleApplication::userData() const {
	return d->appData();
}

bool SingleApplication::sendMessage(const QByteArray &message, int timeout, SendMode sendMode) {
	return d->sendMessage(message, timeout, sendMode);
}

void SingleApplication::abortSafely() {
	// The error text is read first because exitInstance() deletes the private part it comes from.
	qCritical().noquote() << "SingleApplication:" << d->sharedMemoryErrorText();
	exitInstance(EXIT_FAILURE);
}

void SingleApplication::exitInstance(int status) {
	// Ending through the private part's destructor detaches the block (the last holder removes it)
	// and closes the endpoint, so nothing of this instance stays behind in the system.
	delete d;
	// exit() still runs the destructors of static objects; if the application is one, its
	// destructor then deletes a null pointer instead of the same object twice.
	d = nullptr;
	::exit(status);
}
