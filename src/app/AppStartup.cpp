// App's start-up: the blocking start of the telephony core, the bridges, the user-interface
// set-up that follows every core start, and the handlers connected on the way.
#include "App.h"

#include "AutoStartEntry.h"
#include "KeyboardShortcuts.h"
#include "QmlNetworkAccess.h"
#include "ShellContext.h"
#include "StartupTimeline.h"
#include "app/accessibility/FocusNavigator.h"
#include "app/event-count/EventCountNotifier.h"
#include "app/notifier/Notifier.h"
#include "app/utils/Utils.h"
#include "core/account/AccountList.h"
#include "core/call-history/CallHistoryList.h"
#include "core/call/CallList.h"
#include "core/chat/ChatGui.h"
#include "core/chat/ChatList.h"
#include "core/conference/ConferenceInfoList.h"
#include "core/setting/SettingsCore.h"
#include "model/cli/CliModel.h"
#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"
#include "model/tool/ToolModel.h"
#include "service/Tovik7AttachmentImageProvider.h"
#include "tool/KestrovaEnums.h"
#include "tool/Paths.h"
#include "tool/QtLogger.h"
#include "tool/desktop/DesktopTools.h"
#include "tool/providers/AvatarProvider.h"
#include "tool/providers/EmojiProvider.h"
#include "tool/providers/ImageProvider.h"
#include "tool/providers/ScreenProvider.h"
#include "tool/providers/ThumbnailProvider.h"
#include "tool/providers/WindowIconProvider.h"
#include "tool/providers/WindowProvider.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QCommandLineParser>
#include <QDebug>
#include <QEventLoop>
#include <QFileSelector>
#include <QJSEngine>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlFileSelector>
#include <QQuickStyle>
#include <QQuickWindow>
#include <algorithm>
#include <kestrova/core.h>

namespace {
// The settings' download folder; the default one while none is set. Core thread.
QString downloadFolder() {
	const QString folder = SettingsModel::getInstance()->getDownloadFolder();
	return folder.isEmpty() ? Paths::getDownloadDirPath() : folder;
}
} // namespace

namespace {
// The program's own share of the application, which its bridges to the models hold.
QWeakPointer<App> gSelf;
} // namespace

void App::setSelf(QSharedPointer<App> me) {
	if (mCliModelConnection) return;
	gSelf = me;
	// Given before the core's first start, the bridge to the core is made by that start.
	if (const auto model = CoreModel::getInstance(); model && !mCoreModelConnection) {
		mCoreModelConnection = SafeConnection<App, CoreModel>::create(me, model);
		connectCoreModel();
	}
	mCliModelConnection = SafeConnection<App, CliModel>::create(me, CliModel::getInstance());
	connectCliModel();
}

QUrl App::getMainWindowUrl() {
	return gMainWindowUrl;
}

void App::setMainWindowUrl(const QUrl &url) {
	gMainWindowUrl = url;
}

void App::initCore() {
	Thread::mustBeInMainThread(log().arg(Q_FUNC_INFO));
	if (CoreModel::getInstance()) {
		qDebug().noquote() << log().arg("CoreModel already exists, juste start core");
	} else {
		const auto model = CoreModel::create(QString(), mKestrovaThread);
		// Before the start, which may already have something to say; heard in the UI thread, where
		// the toast reads what it needs.
		connect(model.get(), &CoreModel::keychainFailed, this, &App::showDataNotice, Qt::QueuedConnection);
		connect(model.get(), &CoreModel::storeNotRead, this, &App::showDataNotice, Qt::QueuedConnection);
		connect(model.get(), &CoreModel::storeNotWritten, this, &App::showDataNotice, Qt::QueuedConnection);
		// Before the start too: what the start says (its states, a sign-in's question) comes in
		// the core thread's next turn, which a busy user-interface thread may not reach first.
		if (const QSharedPointer<App> me = gSelf.toStrongRef()) {
			mCoreModelConnection = SafeConnection<App, CoreModel>::create(me, model);
			connectCoreModel();
		}
	}
	if (mParser && mParser->isSet("verbose")) QtLogger::enableVerbose(true);
	if (mParser && mParser->isSet("qt-logs-only")) QtLogger::enableQtOnly(true);
	qDebug().noquote() << log().arg("kestrova thread is") << mKestrovaThread;
	// The only wait of the UI thread on the core thread: the core is started before anything
	// else runs, at start-up and at each restart. Its first start waits for the keychain for a
	// while only (CoreSecrets::startWait()): an unlock prompt left open does not keep the window;
	// the databases other programs hold are waited for once, all together.
	ThreadHandoff::post(
	    mKestrovaThread->getThreadId(), [this, settings = mSettings] { startCore(settings); },
	    Qt::BlockingQueuedConnection);
	StartupTimeline::mark("core started");
}

// Core thread.
void App::startCore(QSharedPointer<SettingsCore> settings) {
	qInfo().noquote() << log().arg("Updating downloaded codec files");
	ToolModel::updateCodecs();
	qInfo().noquote() << log().arg("Starting Core");
	const auto model = CoreModel::getInstance();
	model->start();
	ToolModel::loadDownloadedCodecs();
	if (!settings) {
		qDebug().noquote() << log().arg("Creating SettingsModel");
		const auto settingsModel = SettingsModel::create();
		// The login item is the desktop's record of the user's choice, which its own tool may have
		// made or removed: the setting follows it, and only a change of the switch changes the entry.
		settingsModel->setAutoStart(AutoStartEntry::isEnabled());
		qDebug().noquote() << log().arg("Creating SettingsCore");
		settings = SettingsCore::create();
		// Once per process, like the settings model: a connection made at every start would add
		// the new folder once per restart.
		connect(settingsModel.get(), &SettingsModel::downloadFolderChanged, model.get(), [] {
			const QString folder = downloadFolder();
			qInfo().noquote() << "Download folder has changed, add core chat message file directory" << folder;
			const auto core = CoreModel::getInstance()->getCore();
			if (!core) return;
			auto directories = core->getChatMessageFilesDirectories();
			// Earlier folders stay: files received there are still the messages' files.
			const std::string added = Utils::appStringToCoreString(folder);
			if (std::find(directories.begin(), directories.end(), added) != directories.end()) return;
			directories.push_back(added);
			core->setChatMessageFilesDirectories(directories);
		});
	} else if (const auto core = model->getCore()) {
		// So at each restart, into the new core's configuration, which the settings read once it
		// runs: a provisioning document the restart applied cannot turn the login item on.
		core->getConfig()->setBool(SettingsModel::UiSection, "auto_start", AutoStartEntry::isEnabled());
	}
	model->setPathsAfterCreation();
	qDebug().noquote() << log().arg("Checking downloaded codecs updates");
	Utils::checkDownloadedCodecsUpdates();
	qDebug().noquote() << log().arg("Setting Video Codec Priority Policy");
	if (const auto core = model->getCore()) {
		core->setVideoCodecPriorityPolicy(kestrova::CodecPriorityPolicy::Auto);
		core->setChatMessageFilesDirectories({Utils::appStringToCoreString(downloadFolder())});
		core->enableChatMessageFilesDeletion(true);
	}
	qDebug().noquote() << log().arg("Creating Ui");
	// First in the UI thread's queue: it runs before anything queued after initCore returned.
	ThreadHandoff::post(
	    this, [this, settings] { setUpUi(settings); }, Qt::QueuedConnection);
	// What the start reported (its global state, a sign-in's question) goes to the window right
	// after its set-up, not a pump's interval later: the window shows its first page once it hears
	// that the core runs.
	if (const auto core = model->getCore()) core->iterate();
}

QQmlApplicationEngine *App::ensureEngine() {
	if (auto *engine = qobject_cast<QQmlApplicationEngine *>(mEngine.get())) return engine;
	// Before any QML that imports the controls is loaded.
	QQuickStyle::setStyle("Basic");
	auto *engine = new QQmlApplicationEngine(this);
	engine->addImportPath("qrc:/qt/qml");
	// Outlives the engine, which does not own it.
	static QmlNetworkAccess network(Tovik7Endpoints::fromSettings());
	engine->setNetworkAccessManagerFactory(&network);
	auto *selector = new QQmlFileSelector(engine, engine);
	selector->setExtraSelectors({"custom"});
	qInfo().noquote() << log().arg("Activated selectors:") << selector->selector()->allSelectors();
	initCppInterfaces();
	mEngine = engine;
	return engine;
}

void App::preloadUi() {
	QQmlApplicationEngine *engine = ensureEngine();
	// The modules the window's files import, imported here while the UI thread waits for them:
	// their plugins set up the engine on the UI thread, and an asynchronous load would stop at
	// the first of them until the event loop runs. A module missing here only costs that wait.
	QQmlComponent imports(engine);
	imports.setData("import QtQuick\n"
	                "import QtQuick.Window\n"
	                "import QtQuick.Layouts\n"
	                "import QtQuick.Templates\n"
	                "import QtQuick.Controls.impl\n"
	                "import QtQuick.Controls.Basic\n"
	                "import QtQuick.Controls.Basic.impl\n"
	                "import Kestrova\n"
	                "QtObject {}\n",
	                QUrl(QStringLiteral("qrc:/qt/qml/Kestrova/view/Preload.qml")));
	if (imports.isError()) qWarning().noquote() << log().arg("Preloading the imports:") << imports.errorString();
	for (const QUrl &url : {getMainWindowUrl(), QUrl(QString::fromLatin1(Constants::QmlViewSignInPage))})
		mPreloads << new QQmlComponent(engine, url, QQmlComponent::Asynchronous, engine);
}

void App::setUpUi(QSharedPointer<SettingsCore> settings) {
	DesktopTools::init();
	qWarning().noquote() << "[Main] The application doesn't support the CrashReporter.";
	QQmlApplicationEngine *engine = ensureEngine();
	mSettings = settings;

	qDebug().noquote() << log().arg("Starting HID devices detection");
	if (const auto model = CoreModel::getInstance())
		ThreadHandoff::post(model.get(), [] {
			if (const auto core = CoreModel::getInstance()->getCore()) core->startHidDevicesDetection();
		});

	QQmlContext *context = engine->rootContext();
	ShellContext::setProperties(context);
	context->setContextProperty("FocusNavigator", new FocusNavigator(engine));

	engine->addImageProvider(ImageProvider::ProviderId, new ImageProvider());
	engine->addImageProvider(EmojiProvider::ProviderId, new EmojiProvider());
	engine->addImageProvider(AvatarProvider::ProviderId, new AvatarProvider(Paths::getAvatarsDirPath()));
	auto *screens = new ScreenProvider();
	screens->stopWaitingWith(engine);
	engine->addImageProvider(ScreenProvider::ProviderId, screens);
	engine->addImageProvider(WindowProvider::ProviderId,
	                         new WindowProvider([](quint64 id) { return DesktopTools::takeScreenshot(id); }));
	engine->addImageProvider(WindowIconProvider::ProviderId,
	                         new WindowIconProvider([](quint64 id) { return DesktopTools::getWindowIcon(id); }));
	engine->addImageProvider(ThumbnailProvider::ProviderId, new ThumbnailProvider());
	engine->addImageProvider(Tovik7AttachmentImageProvider::ProviderId, new Tovik7AttachmentImageProvider());

	if (!getNotifier()) {
		EmojiProvider::registerPictures();
		auto *notifier = new Notifier(engine);
		Notifier::UiSource source;
		source.currentChatId = [this] {
			const ChatGui *chat = getCurrentChat();
			return chat && chat->getCore() ? chat->getCore()->getIdentifier() : QString();
		};
		source.dndEnabled = [this] { return mSettings && mSettings->dndEnabled(); };
		source.findChat = [this](const QString &roomId) {
			return mChatList ? mChatList->findChatById(roomId) : QSharedPointer<ChatCore>();
		};
		notifier->setUiSource(source);
		setNotifier(notifier);
	}

	if (mSettings) QJSEngine::setObjectOwnership(mSettings.get(), QJSEngine::CppOwnership);
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);

	if (mCoreStarted)
		onCoreStarted();
	else
		connect(this, &App::coreStartedChanged, this, &App::onCoreStarted, Qt::UniqueConnection);

	if (mSettings) {
		setLocale(mSettings->getConfigLocale());
		// Unique: the set-up after a restart must not double them.
		connect(mSettings.get(), &SettingsCore::exitOnCloseChanged, this, &App::onExitOnCloseChanged,
		        Qt::UniqueConnection);
		connect(mSettings.get(), &SettingsCore::autoStartChanged, this, &App::onAutoStartChanged, Qt::UniqueConnection);
		connect(mSettings.get(), &SettingsCore::configLocaleChanged, this, &App::onConfigLocaleChanged,
		        Qt::UniqueConnection);
	}

	if (!mMainWindow) {
		// Handled from the event loop, posted to the engine: a quit before then deletes the engine and
		// the post with it, and the guard covers a root object that is gone before it runs.
		connect(engine, &QQmlApplicationEngine::objectCreated, this, [this, engine](QObject *object, const QUrl &url) {
			QMetaObject::invokeMethod(
			    engine,
			    [this, url, created = object != nullptr, window = QPointer<QObject>(object)] {
				    if (!created || window) onMainWindowCreated(window, url);
			    },
			    Qt::QueuedConnection);
		});
		StartupTimeline::mark("engine ready");
		// A notice asked for meanwhile (for the command a first start was given) waits for it.
		mMainWindowComing = true;
		engine->load(getMainWindowUrl());
	}
}

void App::onMainWindowCreated(QObject *object, const QUrl &url) {
	if (url != getMainWindowUrl()) return;
	auto *window = qobject_cast<QQuickWindow *>(object);
	// A root object that is no window cannot be shown either.
	if (!window) {
		qCritical().noquote() << log().arg("MainWindow.qml couldn't be load. The app will exit");
		exit(-1);
		return;
	}
	StartupTimeline::mark("window loaded");
	// The window and its pages now hold what the preload compiled.
	qDeleteAll(mPreloads);
	mPreloads.clear();
	setMainWindow(window);
	// No dock on this platform: the tray carries the mark-as-read entry (setSysTrayIcon).
	const bool stayMinimized = !gFirstOpen && mParser && mParser->isSet("minimized");
	if (stayMinimized) {
		qInfo().noquote() << log().arg("Stay minimized");
		// The hidden window needs a way back: the tray, which otherwise first comes when the
		// exit-on-close setting changes.
		setSysTrayIcon();
	} else {
		qDebug().noquote() << log().arg("Openning window");
	}
	gFirstOpen = true;
	qInfo().noquote() << log().arg("Checking remote provisioning");
	if (mSettings && mSettings->autoCheckForUpdateOnStart()) checkForUpdate(false);
	if (!stayMinimized) {
		window->show();
		window->requestActivate();
	}
	qDebug().noquote() << log().arg("Creating KeyboardShortcuts");
	const auto shortcuts = KeyboardShortcuts::create(window);
	shortcuts->setCallListSource([] {
		const App *app = App::getInstance();
		return app ? app->getCallList() : nullptr;
	});
	shortcuts->setCallsWindowOpener([](const QSharedPointer<CallCore> &call) { Utils::openCallsWindow(call); });
	shortcuts->setQuitHandler([] {
		if (App *app = App::getInstance()) app->requestQuit();
	});
}

void App::onCoreStarted() {
	if (!mCoreStarted) {
		if (mAccountList) {
			disconnect(mAccountList.get(), &AccountList::defaultAccountChanged, this, nullptr);
			disconnect(mAccountList.get(), &AccountList::unreadNotificationsChanged, this, nullptr);
		}
		if (mCallList) disconnect(mCallList.get(), &CallList::currentCallChanged, this, nullptr);
		resetLists();
		return;
	}
	if (mAccountList) {
		mAccountList->setInitialized(false);
		emit mAccountList->lUpdate(true);
	} else {
		setAccountList(AccountList::create());
	}
	// Unique: after a restart the lists are the same and may still hold these connections.
	connect(mAccountList.get(), &AccountList::defaultAccountChanged, this, &App::currentAccountChanged,
	        Qt::UniqueConnection);
	connect(mAccountList.get(), &AccountList::unreadNotificationsChanged, this, &App::onUnreadNotificationsChanged,
	        Qt::UniqueConnection);
	if (mCallList)
		emit mCallList->lUpdate();
	else
		setCallList(CallList::create());
	connect(mCallList.get(), &CallList::currentCallChanged, this, &App::onCurrentCallChanged, Qt::UniqueConnection);
	if (mChatList)
		emit mChatList->lUpdate();
	else
		setChatList(ChatList::create());
	// This handler only: others heard on the application (the ones another part made) stay.
	disconnect(this, &App::coreStartedChanged, this, &App::onCoreStarted);
}

void App::onAutoStartChanged() {
	Thread::mustBeInMainThread(log().arg(Q_FUNC_INFO));
	if (mSettings) setAutoStart(mSettings->getAutoStart());
}

void App::onConfigLocaleChanged() {
	Thread::mustBeInMainThread(log().arg(Q_FUNC_INFO));
	if (mSettings) setLocale(mSettings->getConfigLocale());
}

void App::onUnreadNotificationsChanged() {
	qDebug().noquote() << log().arg("unreadNotificationsChanged of AccountList");
	if (!mCoreModelConnection) return;
	mCoreModelConnection->invokeToModel([this] { refreshBadge(false); });
}

void App::onCurrentCallChanged() {
	const QSharedPointer<CallCore> call = mCallList ? mCallList->getCurrentCallCore() : nullptr;
	if (!call || call->getDir() == KestrovaEnums::CallDir::Incoming) return;
	qDebug().noquote() << log().arg("Call created in core, get calls window");
	if (!mCoreModelConnection) return;
	mCoreModelConnection->invokeToCore([this, call] {
		QQuickWindow *window = Utils::openCallsWindow(call);
		if (!window) return;
		if (mMainWindow) QMetaObject::invokeMethod(mMainWindow, "callCreated");
		qDebug().noquote() << log().arg("App : call created") << window->property("call").value<QObject *>();
	});
}

void App::checkDate() {
	const QDate today = mToday();
	if (today == mCurrentDate) return;
	mCurrentDate = today;
	emit currentDateChanged();
}
