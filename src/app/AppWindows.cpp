// App's windows and desktop integration: the main and calls windows, the tray icon and its
// menu, automatic presence, application events and the mark-as-read action.
#include "App.h"

#include "app/event-count/EventCountNotifier.h"
#include "app/item/RequestDialog.h"
#include "app/notifier/Notifier.h"
#include "app/utils/Utils.h"
#include "core/account/AccountCore.h"
#include "core/account/AccountList.h"
#include "core/call/CallList.h"
#include "core/setting/SettingsCore.h"
#include "model/core/CoreModel.h"
#include "tool/Constants.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QAction>
#include <QCloseEvent>
#include <QDebug>
#include <QFileOpenEvent>
#include <QIcon>
#include <QMenu>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScopedValueRollback>
#include <QSystemTrayIcon>
#include <QWidget>
#include <algorithm>
#include <utility>

// Tracks the main and calls windows and turns their activity and closing into presence changes,
// tray updates and a quit that asks first. Events pass through notify, which queues
// onProgramWindowClosed after a window that counts gets a close event; that either leaves the
// program behind its tray icon or enters askToQuit. Quitting asks the other widget windows, then
// asks about running calls, and goes ahead once nothing has refused. Activity of either window
// leads to handleAppActivity, which waits for the account list if there is none yet. Window,
// settings and list pointers may be null here, so a new step has to test them.
QQuickWindow *App::getMainWindow() const {
	return mMainWindow;
}

void App::setMainWindow(QQuickWindow *window) {
	if (mMainWindow) {
		disconnect(mMainWindow, &QQuickWindow::activeChanged, this, nullptr);
		if (mMainWindow == window) return;
	} else if (!window) {
		return;
	}
	mMainWindow = window;
	if (window) connect(window, &QQuickWindow::activeChanged, this, &App::handleAppActivity);
	// Runs for a cleared window too, but handleAccountActivity then returns early, so no presence
	// changes without a main window.
	handleAppActivity();
	emit mainWindowChanged();
	if (window) {
		mMainWindowComing = false;
		// The queue is emptied before the first function runs, so each one runs once and the loop
		// walks a list that nothing else can alter.
		for (const auto &fn : std::exchange(mUntilMainWindow, {}))
			fn();
	}
}

// True means fn is kept and runs when setMainWindow gets a window. False means fn was dropped,
// because the window is already there or none is expected, and the caller has to act itself.
bool App::whenMainWindowComes(std::function<void()> fn) {
	if (mMainWindow || !mMainWindowComing) return false;
	mUntilMainWindow.append(std::move(fn));
	return true;
}

QQuickWindow *App::getCallsWindow() const {
	return mCallsWindow;
}

void App::setCallsWindow(QQuickWindow *window) {
	mCallsWindow = window;
}

QQuickWindow *App::getLastActiveWindow() const {
	return mLastActiveWindow;
}

void App::setLastActiveWindow(QQuickWindow *window) {
	mLastActiveWindow = window;
}

// Reuses the calls window if there is one, and in both cases hands it the call. Callers must
// expect null: a missing engine, a failed creation or a root object that is no window all return
// it, while a component error ends the program.
QQuickWindow *App::getOrCreateCallsWindow(QVariant call) {
	Thread::mustBeInMainThread(log().arg(Q_FUNC_INFO));
	if (!mCallsWindow) {
		qInfo().noquote() << log().arg("Creating subwindow: `%1`.").arg(CallsWindowUrl.toString());
		QQmlEngine *engine = getEngine();
		if (!engine) {
			qCritical().noquote() << log().arg("Calls window could not be created.");
			return nullptr;
		}
		QQmlComponent component(engine, CallsWindowUrl);
		if (component.isError()) {
			qWarning() << component.errors();
			// The file is part of the program: it cannot fail to compile in a working build.
			qFatal("%s", qPrintable(log().arg("Calls window could not be loaded.")));
		}
		qInfo().noquote() << log().arg("Subwindow status: `%1`.").arg(component.status());
		QObject *object = component.create();
		if (!object) {
			qCritical().noquote() << log().arg("Calls window could not be created.");
			return nullptr;
		}
		// An object from QQmlComponent::create belongs to the caller; parented to the engine, the
		// window goes at the latest when the engine does.
		object->setParent(engine);
		auto *window = qobject_cast<QQuickWindow *>(object);
		if (!window) {
			qCritical().noquote() << log().arg("Calls window could not be created.");
			delete object;
			return nullptr;
		}
		mCallsWindow = window;
		connect(window, &QQuickWindow::activeChanged, this, &App::handleAppActivity);
	}
	// A variant holding a null handle leaves the window's call as it is.
	if (!call.isNull()) mCallsWindow->setProperty("call", call);
	return mCallsWindow;
}

void App::setCallsWindowProperty(const char *name, const QVariant &value) {
	if (mCallsWindow) mCallsWindow->setProperty(name, value);
}

// Does nothing while a call remains, so it can be called after any one call ends. The pointer is
// cleared at once because deleteLater leaves the window alive until the event loop runs, and
// getOrCreateCallsWindow must not hand it out again.
void App::closeCallsWindow() {
	if (!mCallsWindow || !mCallList || mCallList->getHaveCall()) return;
	mCallsWindow->close();
	mCallsWindow->deleteLater();
	mCallsWindow = nullptr;
}

// Answers through exactly one of the callbacks, possibly before returning. confirmed is called
// untested and must hold a function; refused may be empty.
void App::askToEndCalls(std::function<void()> confirmed, std::function<void()> refused) {
	Thread::mustBeInMainThread(log().arg(Q_FUNC_INFO));
	QQuickWindow *window = mCallsWindow;
	if (!window && mCallList) {
		// A call that only rings has no calls window yet.
		QSharedPointer<CallCore> call = mCallList->getCurrentCallCore();
		if (!call && mCallList->rowCount() > 0) call = mCallList->getAt<CallCore>(0);
		window = Utils::openCallsWindow(call);
	}
	if (!window) {
		qWarning().noquote() << log().arg("No calls window to ask in: the calls end unasked");
		confirmed();
		return;
	}
	Utils::smartShowWindow(window);
	auto *question = new RequestDialog(QString(), QString(), this);
	// Connected before the window is asked, so an answer given during that call is heard too.
	// Single shot, so a second answer cannot run a callback again. Answer 1 confirms, any other
	// value refuses.
	connect(
	    question, &RequestDialog::result, this,
	    [question, confirmed = std::move(confirmed), refused = std::move(refused)](int answer) {
		    question->deleteLater();
		    if (answer == 1)
			    confirmed();
		    else if (refused)
			    refused();
	    },
	    Qt::SingleShotConnection);
	// invokeMethod returns false when the window has no such function. The question then counts as
	// answered with yes, by the same signal, so the request object is still deleted.
	if (!QMetaObject::invokeMethod(window, "askToEndCalls", Q_ARG(QVariant, QVariant::fromValue<QObject *>(question))))
		emit question->result(1);
}

QSystemTrayIcon *App::getSysTrayIcon() const {
	return mSystemTrayIcon;
}

// Builds the tray icon the first time and afterwards refills the menu of the same icon, which is
// how a changed exit-on-close setting reaches it.
void App::setSysTrayIcon() {
	qDebug() << "setSysTrayIcon";
	const bool created = !mSystemTrayIcon;
	QSystemTrayIcon *icon = created ? new QSystemTrayIcon() : mSystemTrayIcon;
	QObject *owner = mMainWindow ? static_cast<QObject *>(mMainWindow.get()) : this;

	QAction *restoreAction = nullptr;
	if (mSettings && !mSettings->getExitOnClose()) {
		const bool visible = mMainWindow && mMainWindow->isVisible();
		restoreAction = new QAction(visible ? tr("hide_action") : tr("show_action"), owner);
		if (mMainWindow) {
			// The action is the context object, so the connection ends with it and the captured
			// pointer is never used after a rebuild has deleted it.
			connect(mMainWindow, &QWindow::visibleChanged, restoreAction, [restoreAction](bool shown) {
				restoreAction->setText(shown ? tr("hide_action") : tr("show_action"));
			});
		}
		connect(restoreAction, &QAction::triggered, this, [this] {
			if (!mMainWindow) return;
			// Closing goes through notify like the window's own close button, so
			// onProgramWindowClosed still decides what follows.
			if (mMainWindow->isVisible())
				mMainWindow->close();
			else
				mMainWindow->show();
		});
	}
	auto *quitAction = new QAction(tr("quit_action"), owner);
	connect(quitAction, &QAction::triggered, this, &App::requestQuit);
	QAction *markAsReadAction = createMarkAsReadAction(mMainWindow);
	if (!mMainWindow) markAsReadAction->setParent(this);

	QMenu *menu = icon->contextMenu() ? icon->contextMenu() : new QMenu();
	menu->clear();
	menu->setTitle("Orvelle");
	if (restoreAction) {
		menu->addAction(restoreAction);
		menu->addSeparator();
	}
	menu->addAction(markAsReadAction);
	if (mSettings && mSettings->isCheckForUpdateAvailable()) {
		auto *checkForUpdateAction = new QAction(tr("check_for_update"), owner);
		connect(checkForUpdateAction, &QAction::triggered, this, [this] { checkForUpdate(true); });
		menu->addAction(checkForUpdateAction);
	}
	menu->addAction(quitAction);

	// Connected for a new icon only: repeated at each rebuild, one click would run the handler
	// several times.
	if (created) {
		icon->setContextMenu(menu);
		connect(icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
			if (reason != QSystemTrayIcon::Trigger && reason != QSystemTrayIcon::DoubleClick) return;
			if (mMainWindow) mMainWindow->show();
		});
	}
	icon->setIcon(QIcon(QString::fromLatin1(Constants::WindowIconPath)));
	// Has to precede updateTrayToolTip, which returns at once while no icon is stored.
	mSystemTrayIcon = icon;
	updateTrayToolTip();
	icon->show();
	if (!QSystemTrayIcon::isSystemTrayAvailable()) qInfo().noquote() << log().arg("System tray is not available");
}

void App::updateTrayToolTip() {
	if (!mSystemTrayIcon) return;
	// The count of waiting events, which a dock would show as the icon's badge.
	const QString badge = mEventCountNotifier ? mEventCountNotifier->getBadgeLabel() : QString();
	// A badge label of "3" gives "Orvelle (3)", an empty one just the name.
	mSystemTrayIcon->setToolTip(badge.isEmpty() ? QStringLiteral("Orvelle")
	                                            : QStringLiteral("Orvelle (%1)").arg(badge));
}

void App::onExitOnCloseChanged() {
	setSysTrayIcon();
}

bool App::keepsProgramRunning(const QWindow *window) {
	// The alert cards are no reason to stay: they go by themselves, and nothing would end a
	// program they outlived. Nor is what the window manager never shows as a window (the tray
	// icon a desktop embeds in its panel).
	return window && window->isVisible() && (window->type() == Qt::Window || window->type() == Qt::Dialog) &&
	       !window->flags().testFlag(Qt::BypassWindowManagerHint) && !Notifier::isNotificationWindow(window);
}

// except is counted as already gone, which lets closingWindowQuits ask about a window that is
// still shown.
bool App::anyWindowKeepsProgramRunning(const QWindow *except) {
	const QWindowList windows = QGuiApplication::topLevelWindows();
	return std::any_of(windows.cbegin(), windows.cend(),
	                   [except](const QWindow *window) { return window != except && keepsProgramRunning(window); });
}

// Queued by notify, so it looks at the windows as the close left them: a refused close finds its
// window still visible and changes nothing.
void App::onProgramWindowClosed() {
	if (anyWindowKeepsProgramRunning()) return;
	if (closingMainWindowQuits()) {
		qInfo().noquote() << log().arg("No window left: quitting");
		askToQuit([this] { keepRunningShown(); });
		return;
	}
	// Hidden, the program needs its way back.
	if (!mSystemTrayIcon || !mSystemTrayIcon->isVisible()) setSysTrayIcon();
}

void App::keepRunningShown() {
	qInfo().noquote() << log().arg("Quit refused: the main window shown again");
	Utils::smartShowWindow(mMainWindow);
}

namespace {
// Both are empty unless set, and then the real tray check and the real quit are used.
std::function<bool()> gSystemTrayAvailable;
std::function<void()> gQuitStandIn;
} // namespace

void App::setQuitStandIn(std::function<void()> quit) {
	gQuitStandIn = std::move(quit);
}

// Returns the windows that agreed, all still shown, or nullopt at the first refusal, after which
// the rest are not asked. Guarded pointers are needed because answering one window may delete
// another.
std::optional<QList<QPointer<QWidget>>> App::otherWindowsLetGo() {
	QList<QPointer<QWidget>> others;
	for (QWidget *widget : QApplication::topLevelWidgets())
		if (keepsProgramRunning(widget->windowHandle())) others << widget;
	// A window that asks its user runs an event loop meanwhile: a second request then asks nothing.
	const QScopedValueRollback asking(mAskingOtherWindows, true);
	for (const QPointer<QWidget> &widget : others) {
		if (!widget || !widget->isVisible()) continue;
		// Sent to the widget rather than to its window, the close event asks what the close button
		// would ask and hides nothing: a later question may still keep the program.
		QCloseEvent close;
		// The event starts out accepted, so a widget refuses by ignoring it. As the receiver is a
		// widget and no QWindow, notify does not queue onProgramWindowClosed for it.
		QCoreApplication::sendEvent(widget, &close);
		if (!close.isAccepted()) return std::nullopt;
	}
	return others;
}

void App::requestQuit() {
	askToQuit({});
}

// refused runs when a window or the user's answer about the calls keeps the program. A request
// that arrives while windows are being asked is dropped, and its refused is not called.
void App::askToQuit(std::function<void()> refused) {
	Thread::mustBeInMainThread(log().arg(Q_FUNC_INFO));
	if (mAskingOtherWindows) return;
	const std::optional<QList<QPointer<QWidget>>> others = otherWindowsLetGo();
	if (!others) {
		qInfo().noquote() << log().arg("Quit cancelled: a window stays open");
		if (refused) refused();
		return;
	}
	// Holds its own copy of the list, since the question about calls may be answered long after
	// this method has returned; widgets deleted by then are skipped.
	const auto quitNow = [others = *others] {
		// Every answer was yes. Qt's quit closes the widget windows still shown first, and those
		// asked would ask their question again.
		for (const QPointer<QWidget> &widget : others)
			if (widget) widget->hide();
		if (gQuitStandIn)
			gQuitStandIn();
		else
			QCoreApplication::quit();
	};
	if (mCallList && mCallList->getHaveCall()) {
		// Quitting ends the calls: only on the user's word, as a close of the calls window.
		qInfo().noquote() << log().arg("Quit: asking to end the calls first");
		askToEndCalls(quitNow, std::move(refused));
		return;
	}
	quitNow();
}

void App::setSystemTrayAvailability(std::function<bool()> available) {
	gSystemTrayAvailable = std::move(available);
}

// Without a tray a hidden program could not be reached, so closing quits whatever the setting
// says. With a tray, exit-on-close decides, and missing settings count as off.
bool App::closingMainWindowQuits() const {
	const bool trayAvailable = gSystemTrayAvailable ? gSystemTrayAvailable() : QSystemTrayIcon::isSystemTrayAvailable();
	return !trayAvailable || (mSettings && mSettings->getExitOnClose());
}

bool App::closingWindowQuits(QQuickWindow *window) const {
	return !anyWindowKeepsProgramRunning(window) && closingMainWindowQuits();
}

QAction *App::createMarkAsReadAction(QQuickWindow *parent) {
	auto *action = new QAction(tr("mark_all_read_action"), parent);
	// The list and the model connection are looked up when the action is triggered, so the action
	// may be created before either exists.
	connect(action, &QAction::triggered, this, [this] {
		qDebug().noquote() << log().arg("Mark all as read");
		if (mAccountList) {
			mAccountList->lResetMissedCalls();
			mAccountList->lResetUnreadMessages();
		}
		if (mCoreModelConnection)
			mCoreModelConnection->invokeToModel([] { emit CoreModel::getInstance()->unreadNotificationsChanged(); });
	});
	return action;
}

// Switches between Online and Away only; any other presence stays as it is. An Away account goes
// Online when the main or calls window is active. An Online one goes Away when neither is both
// active and visible: moving from the main window to an active, visible calls window changes
// nothing.
void App::handleAccountActivity(QSharedPointer<AccountCore> account) {
	if (!account || !mMainWindow) return;
	const KestrovaEnums::Presence presence = account->getPresence();
	const bool mainActive = mMainWindow->isActive();
	const bool callsActive = mCallsWindow && mCallsWindow->isActive();
	if ((mainActive || callsActive) && presence == KestrovaEnums::Presence::Away) {
		emit account->lSetPresence(KestrovaEnums::Presence::Online, false, false);
		return;
	}
	if ((mainActive && mMainWindow->isVisible()) || (callsActive && mCallsWindow->isVisible())) return;
	if (presence == KestrovaEnums::Presence::Online)
		emit account->lSetPresence(KestrovaEnums::Presence::Away, false, false);
}

// Uses mAccountList untested: callers check it first.
void App::handleAccountsActivity() {
	for (const auto &account : mAccountList->getSharedList<AccountCore>())
		handleAccountActivity(account);
}

void App::handleAppActivity() {
	if (mAccountList) {
		handleAccountsActivity();
		return;
	}
	// One wait for the list, however often the windows call meanwhile.
	if (mActivityWaitsForAccounts) return;
	mActivityWaitsForAccounts = connect(
	    this, &App::accountsChanged, this,
	    [this] {
		    // Cleared before the retry; otherwise, with the list still missing, handleAppActivity
		    // would take the old wait for a live one and never connect again.
		    mActivityWaitsForAccounts = {};
		    handleAppActivity();
	    },
	    Qt::SingleShotConnection);
}

bool App::event(QEvent *event) {
	if (event->type() == QEvent::ApplicationStateChange) {
		if (mAccountList) handleAccountsActivity();
		if (static_cast<QApplicationStateChangeEvent *>(event)->applicationState() == Qt::ApplicationActive)
			Utils::smartShowWindow(mLastActiveWindow);
	} else if (event->type() == QEvent::FileOpen) {
		const QByteArray message = static_cast<QFileOpenEvent *>(event)->url().toString().toLocal8Bit();
		// A second instance passes the address to the running one and exits once that has
		// acknowledged it; the first instance handles it through receivedMessage.
		if (isSecondary()) {
			sendMessage(message, -1, ReturnAfterAck);
			exitInstance(EXIT_SUCCESS);
		}
		emit receivedMessage(0, message);
	}
	return SingleApplication::event(event);
}

bool App::notify(QObject *receiver, QEvent *event) {
	if (event->type() == QEvent::DeferredDelete) ThreadHandoff::acquire(receiver);
	// Judged before delivery, because a window that has closed is no longer visible and would not
	// count.
	if (event->type() == QEvent::Close && receiver->isWindowType() &&
	    keepsProgramRunning(static_cast<QWindow *>(receiver))) {
		const bool result = SingleApplication::notify(receiver, event);
		// Once the close has run its course (a refused one leaves the window shown).
		QMetaObject::invokeMethod(this, &App::onProgramWindowClosed, Qt::QueuedConnection);
		return result;
	}
	if (event->type() != QEvent::MouseButtonPress) return SingleApplication::notify(receiver, event);
	// The press may delete its receiver: it is followed through a guard.
	const QPointer<QObject> guard(receiver);
	const bool result = SingleApplication::notify(receiver, event);
	// Null if the press deleted the receiver; otherwise the parents are climbed until a window is
	// found, so a press on an item inside the main window counts as well.
	QObject *window = guard;
	while (window && !window->isWindowType())
		window = window->parent();
	if (!window || window != mMainWindow || !mAccountList || !mSettings) return result;
	const QSharedPointer<AccountCore> account = mAccountList->getDefaultAccountCore();
	if (account && account->getUnreadCallNotifications() > 0 && mSettings->getLastActiveTabIndex() == 0)
		emit account->lResetMissedCalls();
	return result;
}
