// App's in-place restart of the telephony core and the program's shut-down.
#include "App.h"

#include "EndSignalWatcher.h"
#include "app/notifier/Notifier.h"
#include "core/account/AccountList.h"
#include "core/call-history/CallHistoryList.h"
#include "core/call/CallList.h"
#include "core/chat/ChatList.h"
#include "core/conference/ConferenceInfoList.h"
#include "model/core/CoreModel.h"
#include "model/friend/FriendsManager.h"
#include "tool/ReleasePictures.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QDebug>
#include <QMenu>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSystemTrayIcon>
#include <QThread>
#include <QTimer>
#include <kestrova/core.h>

namespace {
constexpr int CleanEventProcessingMs = 500;
} // namespace

void App::restartCore() {
	Thread::mustBeInMainThread(log().arg(Q_FUNC_INFO));
	setIsRestarting(true);
	const bool posted = mCoreModelConnection && mCoreModelConnection->invokeToModel([this] {
		if (const auto friends = FriendsManager::getInstance()) friends->clearMaps();
		if (const auto core = CoreModel::getInstance()->getCore()) core->stop();
		if (!mCoreModelConnection->invokeToCore([this] { resetAfterCoreStop(); }))
			ThreadHandoff::post(this, [this] { setIsRestarting(false); });
	});
	// Nothing will restart: the flag must not stay set.
	if (!posted) {
		qWarning().noquote() << log().arg("The telephony core cannot be reached: no restart");
		setIsRestarting(false);
	}
}

void App::resetAfterCoreStop() {
	// Before the lists are emptied: a call still listed keeps its window.
	closeCallsWindow();
	resetLists();
	setCoreStarted(false);
	emit restartCoreRequested();
}

void App::resetLists() {
	if (mAccountList) mAccountList->resetData();
	if (mCallList) mCallList->resetData();
	if (mCallHistoryList) mCallHistoryList->resetData();
	if (mChatList) mChatList->resetData();
	if (mConferenceInfoList) mConferenceInfoList->resetData();
}

void App::watchEndSignals() {
	connect(new EndSignalWatcher(this), &EndSignalWatcher::endRequested, this, &App::quitOnSignal);
}

void App::quitOnSignal(int signal) {
	const QString name = EndSignalWatcher::nameOf(signal);
	// A logout that asks again, a second Ctrl+C: the end goes on as it began.
	if (mCleaned || mQuittingOnSignal) {
		qInfo().noquote() << log().arg("%1 while ending: the end goes on").arg(name);
		return;
	}
	mQuittingOnSignal = true;
	qInfo().noquote() << log().arg("Quit on %1").arg(name);
	// Every loop ends without the windows being asked to close: a call's or a draft's question would
	// keep the program for an answer nobody gives. What follows is the quit's own end.
	if (QThread::currentThread()->loopLevel() > 0)
		QCoreApplication::exit(0);
	else
		QTimer::singleShot(0, this, [] { QCoreApplication::exit(0); });
}

void App::clean() {
	if (mCleaned) return;
	mCleaned = true;
	// Before anything goes: a start from now on waits for this one's end, rather than handing its
	// command line to a program that would never run it.
	stopTakingMessages();
	mDateTimer.stop();
	if (mEngine) {
		// Windows that are not the engine's root objects go before it: once the engine sweeps
		// the answers their bindings read, those bindings must no longer exist.
		if (Notifier *notifier = getNotifier()) notifier->deleteAllNotifications();
		delete mCallsWindow.data();
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		// The driver reads the notifier from the core thread: it goes out of reach first.
		setNotifier(nullptr);
		delete mEngine.get();
		orvelle::releaseCachedPictures();
	}
	mSettings.reset();
	// Deferred deletions, and work queued to this thread, get half a second to run.
	QTimer::singleShot(CleanEventProcessingMs, this, [] { QCoreApplication::exit(0); });
	exec();
	if (mKestrovaThread) {
		mKestrovaThread->exit(0);
		mKestrovaThread->wait();
		Thread::setKestrovaThread(nullptr);
		delete mKestrovaThread;
		mKestrovaThread = nullptr;
	}
	if (mSystemTrayIcon) {
		// The icon does not own its menu.
		delete mSystemTrayIcon->contextMenu();
		delete mSystemTrayIcon;
		mSystemTrayIcon = nullptr;
	}
	// The work the core thread queued here as it ended is let go now, unrun, while posting still
	// works: Qt deletes what is left at its own end while it holds this thread's queue, and a task
	// holding the last share of an object whose deleter posts its deletion waited for that queue
	// for ever (the program never ended). Only that work: the deletions queued beside it (the
	// logger's listener, a chat's last messages) still run, or their objects would be lost.
	QCoreApplication::removePostedEvents(nullptr, QEvent::MetaCall);
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
