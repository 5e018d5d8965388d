// The application object: one per process, owner of the core thread and of the shared
// lists, and the program's face to QML as "AppCpp".
#pragma once

#include "app/single-application/SingleApplication.h"
#include "core/host/CoreHost.h"
#include "model/core/ModelHost.h"
#include "tool/AbstractObject.h"
#include "tool/Constants.h"
#include "tool/ToolHost.h"
#include "tool/thread/SafeConnection.h"

#include <QApplication>
#include <QDate>
#include <QLocale>
#include <QMutex>
#include <QPointer>
#include <QSharedPointer>
#include <QTimer>
#include <QUrl>
#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <optional>

class AccountCore;
class AccountGui;
class AccountList;
class CallCore;
class CallHistoryList;
class CallList;
class ChatGui;
class ChatList;
class CliModel;
class ConferenceInfoList;
class CoreModel;
class DefaultTranslatorCore;
class EventCountNotifier;
class KeychainSecretStore;
class Notifier;
class QAction;
class QCommandLineParser;
class QQmlApplicationEngine;
class QQmlComponent;
class QQmlEngine;
class QQuickWindow;
class QSystemTrayIcon;
class QTranslator;
class QWidget;
class QWindow;
class SettingsCore;
class Thread;

namespace kestrova {
class AuthInfo;
class Call;
class ChatMessage;
class ChatRoom;
class Core;
enum class AuthMethod;
} // namespace kestrova

// The App is the host the lower layers reach it through: ToolHost (engine, windows, locale),
// ModelHost (what the core-thread models hand to the user interface) and CoreHost (settings,
// shared lists, the calls window of a call, the change of day).
class App : public SingleApplication, public AbstractObject, public ToolHost, public ModelHost, public CoreHost {
	Q_OBJECT
	Q_MOC_INCLUDE("core/account/AccountGui.h")
	Q_MOC_INCLUDE("core/account/AccountList.h")
	Q_MOC_INCLUDE("core/call/CallList.h")
	Q_MOC_INCLUDE("core/chat/ChatGui.h")
	Q_MOC_INCLUDE("core/chat/ChatList.h")

	Q_PROPERTY(bool coreStarted READ getCoreStarted WRITE setCoreStarted NOTIFY coreStartedChanged)
	Q_PROPERTY(int coreGlobalState READ getCoreGlobalState WRITE setCoreGlobalState NOTIFY coreGlobalStateChanged)
	Q_PROPERTY(AccountList *accounts READ getAccounts NOTIFY accountsChanged)
	Q_PROPERTY(AccountGui *currentAccount READ getCurrentAccount NOTIFY currentAccountChanged)
	Q_PROPERTY(CallList *calls READ getCalls NOTIFY callsChanged)
	Q_PROPERTY(ChatList *chats READ getChats NOTIFY chatsChanged)
	Q_PROPERTY(QString shortApplicationVersion READ getShortApplicationVersion CONSTANT)
	Q_PROPERTY(QString qtVersion READ getQtVersion CONSTANT)
	Q_PROPERTY(QString gitBranchName READ getGitBranchName CONSTANT)
	Q_PROPERTY(QString sdkVersion READ getSdkVersion CONSTANT)
	Q_PROPERTY(ChatGui *currentChat READ getCurrentChat WRITE setCurrentChat NOTIFY currentChatChanged)
	Q_PROPERTY(QString localeAsString READ getLocaleAsString CONSTANT)
	Q_PROPERTY(int remainingTimeBeforeOidcTimeout MEMBER mRemainingTimeBeforeOidcTimeout NOTIFY
	               remainingTimeBeforeOidcTimeoutChanged)

public:
	// The QML files of the two windows.
	static const QUrl MainWindowUrl;
	static const QUrl CallsWindowUrl;

	// With preloadUi (the program's own start, not the App objects of tests), the primary
	// instance starts compiling its main window and sign-in page while it sets itself up.
	App(int &argc, char *argv[], bool preloadUi = false);
	~App() override;

	// The running App, null before it exists and once it is being destroyed. Any thread.
	static App *getInstance();
	// The core thread of the running App, null without one. Any thread.
	static Thread *getKestrovaThread();

	bool event(QEvent *event) override;
	bool notify(QObject *receiver, QEvent *event) override;

	// Processes the command line (help and version end the program), starts the core thread,
	// loads the translations, holds the data folder and loads the fonts; with preloadUi, the
	// primary also starts its preload.
	void init();
	// Registers the program's singletons and types with the QML type system, once per process.
	void initCppInterfaces();
	// Shut-down: deletes the QML engine with its windows, releases the settings, lets deferred
	// work run for half a second and ends the core thread. Once; the destructor runs it when
	// the program did not.
	void clean();

	// Start-up (AppStartup.cpp). Starts the telephony core in the core thread, the UI thread
	// waiting, and queues the user-interface set-up; at start-up and at each restart.
	void initCore();
	// Creates the two bridges and their connections, once.
	void setSelf(QSharedPointer<App> me);
	// The main window loaded by the first user-interface set-up; tests of the program load
	// another one.
	static QUrl getMainWindowUrl();
	static void setMainWindowUrl(const QUrl &url);

	// Restart of the telephony core in place (AppRestart.cpp). UI thread.
	void restartCore();
	// From here on SIGTERM, SIGINT and SIGHUP end the program as its quit does (its stores written,
	// its core stopped), asking nothing: a desktop that logs out waits for no answer. A signal once
	// the end began changes nothing. The primary, before its core starts.
	void watchEndSignals();

	// Telephony events (AppCoreModel.cpp): the mirrored core state, toasts, provisioning,
	// the badge and the OpenID countdown. Once, from setSelf.
	void connectCoreModel();
	// The SIP credential prompt: a digest request for one of the core's accounts asks the user
	// for the password. Core thread (the driver's signal).
	void onAuthenticationRequested(const std::shared_ptr<kestrova::Core> &core,
	                               const std::shared_ptr<kestrova::AuthInfo> &authInfo, kestrova::AuthMethod method);
	// The provisioning request of the driver: confirmation, then the address goes to the core.
	// UI thread.
	void onRequestFetchConfig(const QString &path, bool askForConfirmation);
	// A provisioning address that could not be used: the error toast, once a main window exists.
	// Any thread.
	void onFetchConfigFailed(const QString &message);
	// An error toast with that message once a main window exists. Any thread.
	void showErrorToast(const QString &message);
	// A notice about what the user keeps (a file or the keychain not read, a file not written):
	// the error toast once the main window is shown, until the user closes it. Any thread.
	void showDataNotice(const QString &message);
	// The outcome of a version check as a toast. UI thread.
	void showVersionCheckResult(int result, const QString &version, const QString &url, bool requestedByUser);
	// The outcome of remote provisioning: during a restart, a failure's toast and the end of
	// the restart. UI thread.
	void onConfiguringStatus(int status, const QString &message);
	// The core's global state mirrored into coreStarted and coreGlobalState. UI thread.
	void onGlobalStateChanged(int state, bool initialRead);
	// Whether the next account added after a successful configuration opens the main window's
	// main page; that account clears it. UI thread.
	void setOpenMainPageOnAccountAdded(bool open);
	// The 1 s countdown of a single-sign-on wait: it runs while the driver's sign-in timer does.
	const QTimer &getOidcTimer() const;

	// The QML engine of the windows; null before the user interface is set up.
	QQmlEngine *getEngine() const override;
	void setEngine(QQmlEngine *engine);

	// Command line: the parser, sending the commands (to the primary, or to this instance's
	// own interpreter) and the receiving side that hands them to the interpreter.
	void createCommandParser();
	// What ends the program before it starts, run by main before the windowing platform is loaded,
	// so that it needs no display and logs nothing: help and version print to standard output
	// (status 0); a command line the parser rejects prints the error and the usage to standard
	// error (status 1). No status when the program goes on; the console is then verbose when
	// "--verbose" was given.
	static std::optional<int> endsBeforeStart(int &argc, char *argv[]);
	QCommandLineParser *getCommandParser() const;
	// False when a secondary's primary did not take its commands (it was ending, or is gone).
	bool sendCommand(bool withArguments);
	// A secondary whose primary took nothing: this start decides its role again, and as the primary
	// waits for the folder that the primary still holds. False, once it has said on the console that
	// Orvelle should be started again, when it tried often enough.
	bool startInPlaceOfPrimary();
	void connectCliModel();

	// The in-app notifier, null until the user interface made one. Whoever sets it clears it
	// before deleting it: setNotifier waits for a use by withNotifier to end, so that once it
	// returns no thread holds the old one.
	Notifier *getNotifier() const;
	void setNotifier(Notifier *notifier);
	// Runs fn with the notifier, when there is one, kept from being taken away meanwhile. Any
	// thread: the telephony driver hands its events over in the core thread while the UI thread
	// may be ending. fn must not wait for the UI thread.
	void withNotifier(const std::function<void(Notifier *)> &fn) const;
	EventCountNotifier *getEventCountNotifier() const;
	int getEventCount() const;

	// Windows, tray and presence (AppWindows.cpp). UI thread.
	QQuickWindow *getMainWindow() const override;
	void setMainWindow(QQuickWindow *window);
	bool whenMainWindowComes(std::function<void()> fn) override;
	QQuickWindow *getCallsWindow() const override;
	void setCallsWindow(QQuickWindow *window);
	QQuickWindow *getLastActiveWindow() const override;
	void setLastActiveWindow(QQuickWindow *window) override;
	// The calls window, made on first use with call (when not null) as its call; null when it
	// cannot be made.
	QQuickWindow *getOrCreateCallsWindow(QVariant call = QVariant()) override;
	void setCallsWindowProperty(const char *name, const QVariant &value);
	// Closes and releases the calls window unless a call is still listed.
	void closeCallsWindow();
	// Asks in the calls window (opened on the current call when there is none) whether to end
	// every call; confirmed runs once the user agreed and the calls were asked to end, refused
	// (when given) at a no.
	void askToEndCalls(std::function<void()> confirmed, std::function<void()> refused = {});
	// The user's wish to quit (the Quit keys, the tray's Quit, a close that leaves no window
	// shown): every other window shown is asked first what its close button would ask (the
	// Assistant's builder asks about its draft), then, while calls are listed, whether to end
	// them. The program quits once every answer was yes; nothing closes before, so that at a no
	// it runs on with every window as it was.
	void requestQuit();
	// After a no to the quit that a close asked, the last window shown: the program runs on as it
	// was, shown, the main window brought back. Hidden, it would run on unseen and quit unasked
	// once the calls kept had ended and the calls window closed itself.
	Q_INVOKABLE void keepRunningShown();
	// Tests stand in for the quit that follows the user's yes (null: the application's quit).
	static void setQuitStandIn(std::function<void()> quit);
	// Whether a window keeps the program running: any window shown, dialogs included, but the
	// alert cards (they go by themselves), popups (menus, tool tips) and what bypasses the window
	// manager.
	static bool keepsProgramRunning(const QWindow *window);
	void setSysTrayIcon();
	QSystemTrayIcon *getSysTrayIcon() const;
	void onExitOnCloseChanged();
	// Whether closing the main window (the last one shown) ends the program: as the exit-on-close
	// setting says, and always on a desktop without a system tray, where a hidden window could
	// never be shown again nor the program quit. Asked when a window closes: a tray may come or
	// go while the program runs.
	bool closingMainWindowQuits() const;
	// Whether closing that window ends the program: no other window keeps it running
	// (keepsProgramRunning) and closingMainWindowQuits. The calls window's question says so.
	Q_INVOKABLE bool closingWindowQuits(QQuickWindow *window) const;
	// Tests stand in for the desktop's answer (null: ask the desktop).
	static void setSystemTrayAvailability(std::function<bool()> available);
	QAction *createMarkAsReadAction(QQuickWindow *parent);
	// Automatic presence: Away while no window of the program is active, Online again after.
	void handleAccountActivity(QSharedPointer<AccountCore> account);
	Q_INVOKABLE void handleAppActivity();
	Q_INVOKABLE void checkForUpdate(bool requestedByUser = false);
	QQuickWindow *openCallsWindow(const QSharedPointer<CallCore> &call) override;
	QMetaObject::Connection onCurrentDateChanged(const QObject *context, std::function<void()> fn) override;

	// What the core-thread models hand over (AppCoreModel.cpp).
	void notifyIncomingCall(const std::shared_ptr<kestrova::Call> &call) override;
	void notifyReceivedMessages(const std::shared_ptr<kestrova::ChatRoom> &room,
	                            const std::list<std::shared_ptr<kestrova::ChatMessage>> &messages) override;
	void publishCallPresence(int callCount) override;
	void openAutoAnsweredCallView(const QString &callId) override;
	void announceMessage(const QString &message) override;

	QSharedPointer<SettingsCore> getSettings() const override;
	void setSettings(QSharedPointer<SettingsCore> settings);
	// The settings' download folder, or the default one before the settings exist.
	QString getDownloadFolder() const override;

	QSharedPointer<AccountList> getAccountList() const override;
	void setAccountList(QSharedPointer<AccountList> list) override;
	QSharedPointer<ConferenceInfoList> getConferenceInfoList() const override;
	void setConferenceInfoList(QSharedPointer<ConferenceInfoList> list) override;
	QSharedPointer<ChatList> getChatList() const override;
	void setChatList(QSharedPointer<ChatList> list);
	QSharedPointer<CallList> getCallList() const override;
	void setCallList(QSharedPointer<CallList> list);
	QSharedPointer<CallHistoryList> getCallHistoryList() const override;
	void setCallHistoryList(QSharedPointer<CallHistoryList> list) override;

	Q_INVOKABLE AccountList *getAccounts() const;
	Q_INVOKABLE CallList *getCalls() const;
	ChatList *getChats() const;
	AccountGui *getCurrentAccount() const;

	ChatGui *getCurrentChat() const;
	void setCurrentChat(ChatGui *chat);

	bool getCoreStarted() const;
	void setCoreStarted(bool started);
	int getCoreGlobalState() const;
	void setCoreGlobalState(int state);
	bool isRestarting() const;
	void setIsRestarting(bool restarting);

	QDate getCurrentDate() const;
	// The minute check that announces a new day (currentDateChanged), and the clock it reads: the
	// system's, or another one a test gives (an empty function gives the system's back).
	const QTimer &getDateTimer() const;
	void setDateSource(std::function<QDate()> today);

	float getScreenRatio() const;
	Q_INVOKABLE void setScreenRatio(float ratio);

	QString getShortApplicationVersion() const;
	QString getGitBranchName() const;
	QString getSdkVersion() const;
	QString getQtVersion() const;

	// Locale, fonts and login item (AppLocale.cpp).
	// Installs the English catalogue and the system language's, system language first.
	void initLocale();
	// The same for a given system locale and catalogue folder; may run again (tests).
	void initLocale(const QLocale &systemLocale, const QString &catalogueDir);
	// An empty name stands for the system locale. Catalogues are not changed.
	void setLocale(QString locale);
	QLocale getLocale() const override;
	QString getLocaleAsString() const;
	void initFonts();
	// Whether the program starts with the user's session (an XDG autostart entry).
	bool autoStartEnabled();
	void setAutoStart(bool enabled);
	bool getAutoStart() const;

signals:
	void mainWindowChanged();
	void coreStartedChanged(bool coreStarted);
	void coreGlobalStateChanged(int coreGlobalState);
	void isRestartingChanged(bool restarting);
	void accountsChanged();
	void defaultAccountChanged();
	void callsChanged();
	void currentDateChanged();
	void currentChatChanged();
	void conferenceInfosChanged();
	void chatsChanged();
	void callHistoryChanged();
	void localeChanged();
	void lForceOidcTimeout();
	void remainingTimeBeforeOidcTimeoutChanged();
	void currentAccountChanged();
	void restartCoreRequested();

private:
	// One program on one data folder: a primary holds it for its life. A start on a folder that
	// another program holds hands its command line over to that one (it becomes a secondary), or
	// ends with a plain message when that one does not answer.
	void holdDataFolder();
	// User-interface set-up after each core start, and its handlers (AppStartup.cpp).
	void startCore(QSharedPointer<SettingsCore> settings);
	void setUpUi(QSharedPointer<SettingsCore> settings);
	// The QML engine with its import path, file selector, style and the program's types: made
	// once, by the preload or by the first user-interface set-up.
	QQmlApplicationEngine *ensureEngine();
	// Compiles the first window's files on the QML engine's loader thread, which the UI thread
	// otherwise waits for when it loads the window.
	void preloadUi();
	void onMainWindowCreated(QObject *object, const QUrl &url);
	void onCoreStarted();
	void onAutoStartChanged();
	void onConfigLocaleChanged();
	void onUnreadNotificationsChanged();
	// Core thread: counts the unread events and hands the count to the badge in the UI thread,
	// then announces a new default account when asked to.
	void refreshBadge(bool defaultAccountChanged);
	void onCurrentCallChanged();
	void checkDate();
	// Restart (AppRestart.cpp): the UI-side reset once the core has stopped.
	void resetAfterCoreStop();
	void quitOnSignal(int signal);
	// Empties the five shared lists that exist.
	void resetLists();
	// Automatic presence of every listed account (AppWindows.cpp).
	void handleAccountsActivity();
	// Credential prompt, UI side (AppCoreModel.cpp).
	void promptForCredentials(const std::shared_ptr<kestrova::Core> &core,
	                          const std::shared_ptr<kestrova::AuthInfo> &authInfo, kestrova::AuthMethod method,
	                          const QString &username, const QString &domain);
	// Runs fn once a main window exists: at once, or when the next one is stored.
	void whenMainWindowExists(std::function<void()> fn);
	// The same from any thread: fn runs in the UI thread.
	void postWhenMainWindowExists(std::function<void()> fn);
	void updateTrayToolTip();
	// After a window of the program closed: with none left shown (keepsProgramRunning), the
	// program ends, or stays with its tray icon to show them again (closingMainWindowQuits).
	void onProgramWindowClosed();
	// Whether a window shown, except that one, keeps the program running.
	static bool anyWindowKeepsProgramRunning(const QWindow *except = nullptr);
	// Asks every shown widget window (the main and calls windows are Qt Quick's) whether it would
	// close, closing none: those asked, or nothing once one would not.
	std::optional<QList<QPointer<QWidget>>> otherWindowsLetGo();
	// requestQuit, with what a no does besides keeping the program running (nothing when null).
	void askToQuit(std::function<void()> refused);
	// The auto-answered call's view; once more from the UI thread when the list lacks it yet.
	void openAutoAnsweredCallView(const QString &callId, bool retry);

	// Stores value and tells whether it changed.
	template <class T> static bool updateMember(T &member, const T &value);
	static std::unique_ptr<QCommandLineParser> newCommandParser();
	// Parses the arguments and acts on help, version and a rejected command line; the exit
	// status when the program ends there.
	static std::optional<int> actOnEndingOptions(QCommandLineParser &parser, const QStringList &arguments);
	template <class T> void setSharedList(QSharedPointer<T> &member, QSharedPointer<T> list, void (App::*changed)());

	Thread *mKestrovaThread = nullptr;
	// The keychain of the core thread's models (SecretStore).
	std::unique_ptr<KeychainSecretStore> mSecretStore;
	QPointer<QQmlEngine> mEngine;
	const bool mPreloadUi = false;
	// The preloaded files' components, held until the main window is made from them.
	QList<QPointer<QQmlComponent>> mPreloads;
	bool mCleaned = false;
	bool mQuittingOnSignal = false;
	// The times this start decided its role again (startInPlaceOfPrimary).
	int mStartsAgain = 0;
	std::unique_ptr<QCommandLineParser> mParser;
	Notifier *mNotifier = nullptr;
	mutable QMutex mNotifierMutex;
	EventCountNotifier *mEventCountNotifier = nullptr;
	QSystemTrayIcon *mSystemTrayIcon = nullptr;
	QPointer<QQuickWindow> mMainWindow;
	// From the load of the main window to its storing: what waits for it (whenMainWindowComes).
	bool mMainWindowComing = false;
	QList<std::function<void()>> mUntilMainWindow;
	QPointer<QQuickWindow> mCallsWindow;
	QPointer<QQuickWindow> mLastActiveWindow;
	QPointer<ChatGui> mCurrentChat;
	QSharedPointer<SettingsCore> mSettings;
	QSharedPointer<AccountList> mAccountList;
	QSharedPointer<ConferenceInfoList> mConferenceInfoList;
	QSharedPointer<ChatList> mChatList;
	QSharedPointer<CallList> mCallList;
	QSharedPointer<CallHistoryList> mCallHistoryList;
	QSharedPointer<SafeConnection<App, CoreModel>> mCoreModelConnection;
	QSharedPointer<SafeConnection<App, CliModel>> mCliModelConnection;
	bool mCoreStarted = false;
	int mCoreGlobalState = 0;
	bool mIsRestarting = false;
	float mScreenRatio = 1.0f;
	int mRemainingTimeBeforeOidcTimeout = 0;
	bool mOpenMainPageOnAccountAdded = false;
	QMetaObject::Connection mActivityWaitsForAccounts;
	// While the other windows are being asked before a quit (one may ask its user).
	bool mAskingOtherWindows = false;
	QDate mCurrentDate;
	std::function<QDate()> mToday = &QDate::currentDate;
	QTimer mDateTimer;
	QTimer mOidcTimer;

	DefaultTranslatorCore *mTranslator = nullptr;        // system language
	DefaultTranslatorCore *mDefaultTranslator = nullptr; // English
	QLocale mLocale = QLocale::system();
	bool mAutoStart = false;
	static bool gFirstOpen;
	static QUrl gMainWindowUrl;
	static std::atomic<App *> gInstance;
	DECLARE_ABSTRACT_OBJECT
};

// Loads the catalogue of a locale (falling back from "fr_FR" to "fr") into translator, installs
// it and makes the locale the default. False when no catalogue was found or installed.
bool installLocale(App &app, QTranslator &translator, const QLocale &locale,
                   const QString &catalogueDir = Constants::LanguagePath);
