#include "App.h"

#include "DefaultTranslatorCore.h"
#include "KeychainSecretStore.h"
#include "LockEventFilter.h"
#include "app/accessibility/AccessibilityHelper.h"
#include "app/accessibility/FocusHelper.h"
#include "app/event-count/CoreEventCountSource.h"
#include "app/event-count/EventCountNotifier.h"
#include "app/item/DashRectangle.h"
#include "app/item/RequestDialog.h"
#include "app/qml/QmlRegistration.h"
#include "app/utils/Utils.h"
#include "core/account/AccountDeviceGui.h"
#include "core/account/AccountDeviceProxy.h"
#include "core/account/AccountGui.h"
#include "core/account/AccountList.h"
#include "core/account/AccountProxy.h"
#include "core/call-history/CallHistoryGui.h"
#include "core/call-history/CallHistoryList.h"
#include "core/call-history/CallHistoryProxy.h"
#include "core/call/CallGui.h"
#include "core/call/CallList.h"
#include "core/call/CallProxy.h"
#include "core/camera/CameraGui.h"
#include "core/camera/FPSCounter.h"
#include "core/chat/ChatGui.h"
#include "core/chat/ChatList.h"
#include "core/chat/ChatProxy.h"
#include "core/chat/event/EventLogGui.h"
#include "core/chat/event/EventLogList.h"
#include "core/chat/event/EventLogProxy.h"
#include "core/chat/files/ChatMessageFileProxy.h"
#include "core/chat/message/ChatMessageGui.h"
#include "core/chat/message/content/ChatMessageContentGui.h"
#include "core/chat/message/content/ChatMessageContentProxy.h"
#include "core/chat/message/imdn/ImdnStatusProxy.h"
#include "core/chat/participant/ParticipantInfoProxy.h"
#include "core/conference/ConferenceGui.h"
#include "core/conference/ConferenceInfoGui.h"
#include "core/conference/ConferenceInfoList.h"
#include "core/conference/ConferenceInfoProxy.h"
#include "core/contact/FriendGui.h"
#include "core/directory/CarddavGui.h"
#include "core/directory/CarddavProxy.h"
#include "core/directory/LdapGui.h"
#include "core/directory/LdapProxy.h"
#include "core/emoji/EmojiModel.h"
#include "core/emoji/EmojiProxy.h"
#include "core/login/LoginPage.h"
#include "core/login/RegisterPage.h"
#include "core/participant/ParticipantDeviceGui.h"
#include "core/participant/ParticipantDeviceProxy.h"
#include "core/participant/ParticipantGui.h"
#include "core/participant/ParticipantProxy.h"
#include "core/payload-type/DownloadablePayloadTypeCore.h"
#include "core/payload-type/PayloadTypeGui.h"
#include "core/payload-type/PayloadTypeProxy.h"
#include "core/phone-number/PhoneNumberProxy.h"
#include "core/player/SoundPlayerGui.h"
#include "core/recorder/RecorderGui.h"
#include "core/recording/RecordingGui.h"
#include "core/recording/RecordingProxy.h"
#include "core/screen/ScreenList.h"
#include "core/screen/ScreenProxy.h"
#include "core/search/MagicSearchList.h"
#include "core/search/MagicSearchProxy.h"
#include "core/setting/SettingsCore.h"
#include "core/timezone/TimeZoneProxy.h"
#include "core/videoSource/VideoSourceDescriptorGui.h"
#include "model/cli/CliModel.h"
#include "model/cli/LogText.h"
#include "service/Tovik7Service.h"
#include "tool/Constants.h"
#include "tool/EnumsToString.h"
#include "tool/KestrovaEnums.h"
#include "tool/Paths.h"
#include "tool/QtLogger.h"
#include "tool/TranslatedText.h"
#include "tool/desktop/DesktopTools.h"
#include "tool/proxy/VariantList.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"
#include "tool/thread/VariantObject.h"

#include <QCommandLineParser>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QJSEngine>
#include <QPalette>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QStyleHints>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

DEFINE_ABSTRACT_OBJECT(App)

const QUrl App::MainWindowUrl(QString::fromLatin1(Constants::QmlViewMainWindow));
const QUrl App::CallsWindowUrl(QString::fromLatin1(Constants::QmlViewCallsWindow));
bool App::gFirstOpen = false;
QUrl App::gMainWindowUrl = App::MainWindowUrl;
std::atomic<App *> App::gInstance{nullptr};

namespace {
const QString ApplicationName = QStringLiteral("orvelle");
const QString ShortApplicationVersion = QStringLiteral("1.0.5");
const QString GitBranchName = QStringLiteral("fix/mac-codex-tool-approval-20261116");
const QString SdkVersion = QStringLiteral("1.0.0");
constexpr int OidcTimerInterval = 1000;
constexpr int DateCheckInterval = 60000;

QPalette applicationPalette() {
	QPalette palette;
	const QColor text("#142B50");
	const QColor placeholder("#66738B");
	palette.setColor(QPalette::Window, QColor("#FAFEFF"));
	palette.setColor(QPalette::WindowText, text);
	palette.setColor(QPalette::Base, Qt::white);
	palette.setColor(QPalette::AlternateBase, QColor("#F0F3F8"));
	palette.setColor(QPalette::Text, text);
	palette.setColor(QPalette::Button, QColor("#EEF6F8"));
	palette.setColor(QPalette::ButtonText, text);
	palette.setColor(QPalette::Highlight, QColor("#4053C8"));
	palette.setColor(QPalette::HighlightedText, Qt::white);
	palette.setColor(QPalette::PlaceholderText, placeholder);
	palette.setColor(QPalette::Disabled, QPalette::Text, placeholder);
	palette.setColor(QPalette::Disabled, QPalette::ButtonText, placeholder);
	return palette;
}

// The secondaries allowed, one channel per user, whatever the version and the install path.
constexpr SingleApplication::Options SingleInstanceOptions =
    SingleApplication::UserScope | SingleApplication::OmitAppVersion | SingleApplication::OmitAppPath;
constexpr int SingleInstanceTimeout = 1000;
// How long a start waits for the program that holds its data folder to answer, or to end.
constexpr int DataFolderWait = 10000;
// And for one that is ending: it ends once its stores are written and its core stopped.
constexpr int EndingFolderWait = 30000;
const TranslatedText DataFolderInUse{
    QT_TRANSLATE_NOOP("App", "data_folder_in_use"),
    "The data folder %1 is in use by another Orvelle that does not answer: this one ends. Quit the other one "
    "first, or start this one with another data folder."};
const TranslatedText DataFolderOfEndingProgram{
    QT_TRANSLATE_NOOP("App", "data_folder_of_ending_program"),
    "The data folder %1 is still held by an Orvelle that is ending: this one ends. Start Orvelle again in a "
    "moment."};
const TranslatedText CommandNotTaken{QT_TRANSLATE_NOOP("App", "command_not_taken"),
                                     "The running Orvelle took nothing from this start (it may be ending): start "
                                     "Orvelle again in a moment."};
// How often a start whose primary took nothing decides its role again.
constexpr int MaxStartsAgain = 3;
const TranslatedText FolderNotWritable{
    QT_TRANSLATE_NOOP("App", "folder_not_writable"),
    "Orvelle cannot write in the folder %1, so what it keeps there is not kept while it runs. Check that the folder "
    "and the folders above it can be written, then start Orvelle again."};
} // namespace

App::App(int &argc, char *argv[], bool preloadUi)
    : SingleApplication(argc, argv, true, SingleInstanceOptions, SingleInstanceTimeout, QString()),
      mPreloadUi(preloadUi) {
	mCurrentDate = QDate();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
	styleHints()->setColorScheme(Qt::ColorScheme::Light);
#endif
	setPalette(applicationPalette());
	// The program decides when a window closes whether it ends (onProgramWindowClosed): Qt's own
	// rule would count the alert cards as windows that keep it running.
	setQuitOnLastWindowClosed(false);
	QDir::setCurrent(QCoreApplication::applicationDirPath());
	QThread::currentThread()->setPriority(QThread::HighPriority);
	qDebug() << "app thread is" << QThread::currentThread();
	qDebug() << "Starting app with Qt version" << qVersion();
	setApplicationName(ApplicationName);
	setOrganizationDomain("orvelle");
	setApplicationVersion(ShortApplicationVersion);
	// The desktop entry's name: Wayland compositors match the windows to the launcher by it.
	setDesktopFileName(ApplicationName);
	QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
	setWindowIcon(QIcon(QString::fromLatin1(Constants::WindowIconPath)));
	// Keeps the process-wide logger, and with it the message handler, linked into the program.
	(void)QtLogger::getInstance();
	// A folder it cannot write ends nothing: it is said on the console, and in the window once there
	// is one, as every notice about what the user keeps, until the user closes it.
	Paths::setUnwritableFolderListener([this](const QString &folder) {
		const QString text = FolderNotWritable.translated().arg(folder);
		std::fputs(qPrintable(ApplicationName + ": " + text + '\n'), stderr);
		QMetaObject::invokeMethod(
		    this, [this, text] { showDataNotice(text); }, Qt::QueuedConnection);
	});
	mOidcTimer.setInterval(OidcTimerInterval);
	mOidcTimer.setSingleShot(false);
	mKestrovaThread = new Thread(this);
	Thread::setKestrovaThread(mKestrovaThread);
	mSecretStore = std::make_unique<KeychainSecretStore>(mKestrovaThread);
	SecretStore::install(mSecretStore.get());
	gInstance.store(this);
	ToolHost::install(this);
	ModelHost::install(this);
	CoreHost::install(this);
	init();
	qInfo().noquote() << QStringLiteral("Starting application %1 %2 %3 %4")
	                         .arg("Orvelle", "(bin:", "orvelle", "). Version:%1 Os:%2 Qt:%3")
	                         .arg(applicationVersion(), Utils::getOsProduct(), QString::fromLatin1(qVersion()));
	qInfo().noquote() << "at " + QDir().absolutePath();
	mCurrentDate = QDate::currentDate();
	mAutoStart = autoStartEnabled();
	mDateTimer.setInterval(DateCheckInterval);
	mDateTimer.setSingleShot(false);
	connect(&mDateTimer, &QTimer::timeout, this, &App::checkDate);
	// The session-lock hook is known to the type system; nothing makes one on this platform.
	qRegisterMetaType<LockEventFilter *>();
	mEventCountNotifier = new EventCountNotifier(this);
	mEventCountNotifier->setEventCountSource(std::make_shared<CoreEventCountSource>());
	// The badge has no dock here: it is shown with the tray icon.
	connect(mEventCountNotifier, &EventCountNotifier::badgeLabelChanged, this, &App::updateTrayToolTip);
	mDateTimer.start();
	connect(this, &App::restartCoreRequested, this, [this] {
		if (QQmlEngine *engine = getEngine()) engine->clearComponentCache();
		initCore();
		sendCommand(false);
	});
}

App::~App() {
	if (!mCleaned) clean();
	Paths::setUnwritableFolderListener(nullptr);
	// After the core thread's end: the keychain jobs it queued last run before this returns.
	SecretStore::install(nullptr);
	mSecretStore.reset();
	CoreHost::install(nullptr);
	ModelHost::install(nullptr);
	ToolHost::install(nullptr);
	gInstance.store(nullptr);
	Thread::setKestrovaThread(nullptr);
}

App *App::getInstance() {
	return gInstance.load();
}

Thread *App::getKestrovaThread() {
	return Thread::getKestrovaThread();
}

void App::init() {
	// Ending through the single-instance channel, which QCommandLineParser's own exits would
	// leave behind.
	createCommandParser();
	if (const auto status = actOnEndingOptions(*mParser, arguments())) exitInstance(*status);

	// The translations and the fonts load while the core thread comes up: by the time the wait
	// polls, the thread mostly runs, and no poll interval is slept.
	const bool starting = !mKestrovaThread->isRunning();
	if (starting) {
		qInfo().noquote() << log().arg("Starting Thread");
		mKestrovaThread->start(QThread::InheritPriority);
	}
	mTranslator = new DefaultTranslatorCore(this);
	mDefaultTranslator = new DefaultTranslatorCore(this);
	initLocale();
	holdDataFolder();
	// After the locale: the engine takes Qt's own translations for the default locale. The
	// window's files then compile while the fonts load, the core starts and the UI is set up.
	if (mPreloadUi && !isSecondary()) preloadUi();
	initFonts();
	if (starting)
		while (!mKestrovaThread->getThreadId())
			QThread::msleep(100);
	qInfo().noquote() << log().arg("Display server : %1").arg(platformName());
}

void App::holdDataFolder() {
	const QString lockPath = Paths::getInstanceLockFilePath();
	const FolderHold hold = holdFolder(lockPath, DataFolderWait, EndingFolderWait);
	if (hold != FolderHold::InUse && hold != FolderHold::Ending) return;
	const QString folder = QDir::toNativeSeparators(QFileInfo(lockPath).absolutePath());
	const TranslatedText &words = hold == FolderHold::Ending ? DataFolderOfEndingProgram : DataFolderInUse;
	std::fputs(qPrintable(ApplicationName + ": " + words.translated().arg(folder) + '\n'), stderr);
	mKestrovaThread->quit();
	mKestrovaThread->wait();
	exitInstance(EXIT_FAILURE);
}

QQmlEngine *App::getEngine() const {
	return mEngine;
}

void App::setEngine(QQmlEngine *engine) {
	mEngine = engine;
}

// Singletons first, then types, then the shared enums, in the order QML expects them; each
// class takes its place once it exists. Once per process: registering a name again makes a new
// type, whose singleton would not be the one the engine already gave out.
void App::initCppInterfaces() {
	static bool registered = false;
	if (registered) return;
	registered = true;
	using namespace QmlRegistration;
	const char *uri = Constants::MainQmlUri;

	singleton<Tovik7Service>(uri, "Tovik7", [](QQmlEngine *engine) -> QObject * { return new Tovik7Service(engine); });
	singleton<App>(uri, "AppCpp", [](QQmlEngine *) -> QObject * {
		App *app = App::getInstance();
		QJSEngine::setObjectOwnership(app, QJSEngine::CppOwnership);
		return app;
	});
	programSingleton<LoginPage>(uri, "LoginPageCpp");
	programSingleton<RegisterPage>(uri, "RegisterPageCpp");
	ownModuleSingleton<Constants>("ConstantsCpp");
	ownModuleSingleton<Utils>("UtilsCpp");
	ownModuleSingleton<DesktopTools>("DesktopToolsCpp");
	ownModuleSingleton<EnumsToString>("EnumsToStringCpp");
	// The settings of the running App, in a module of their own; owned by the App.
	singleton<SettingsCore>("SettingsCpp", "SettingsCpp", [](QQmlEngine *) -> QObject * {
		App *app = App::getInstance();
		SettingsCore *settings = app ? app->getSettings().get() : nullptr;
		if (settings) QJSEngine::setObjectOwnership(settings, QJSEngine::CppOwnership);
		return settings;
	});
	ownModuleSingleton<AccessibilityHelper>("AccessibilityHelperCpp");

	creatable<FocusHelper>("CustomControls", "FocusHelper");
	creatable<DashRectangle>(uri, "DashRectangle");
	named<VariantObject>(uri, "VariantObject");
	creatable<VariantList>(uri, "VariantList");
	creatable<ConferenceInfoGui>(uri, "ConferenceInfoGui");
	uncreatable<ConferenceInfoCore>(uri, "ConferenceInfoCore");
	creatable<ConferenceInfoProxy>(uri, "ConferenceInfoProxy");
	named<AccountGui>(uri, "AccountGui");
	uncreatable<AccountCore>(uri, "AccountCore");
	creatable<AccountProxy>(uri, "AccountProxy");
	named<AccountDeviceGui>(uri, "AccountDeviceGui");
	creatable<AccountDeviceProxy>(uri, "AccountDeviceProxy");
	uncreatable<CallCore>(uri, "CallCore");
	named<CallGui>(uri, "CallGui");
	creatable<CallProxy>(uri, "CallProxy");
	creatable<CallHistoryProxy>(uri, "CallHistoryProxy");
	named<CallHistoryGui>(uri, "CallHistoryGui");
	creatable<CameraGui>(uri, "CameraGui");
	creatable<FPSCounter>(uri, "FPSCounter");
	uncreatable<ScreenList>(uri, "ScreenList");
	creatable<ScreenProxy>(uri, "ScreenProxy");
	creatable<PhoneNumberProxy>(uri, "PhoneNumberProxy");
	uncreatable<PhoneNumber>(uri, "PhoneNumber");
	creatable<LdapGui>(uri, "LdapGui");
	creatable<LdapProxy>(uri, "LdapProxy");
	creatable<CarddavGui>(uri, "CarddavGui");
	creatable<CarddavProxy>(uri, "CarddavProxy");
	creatable<ConferenceGui>(uri, "ConferenceGui");
	named<VideoSourceDescriptorGui>(uri, "VideoSourceDescriptorGui");
	uncreatable<VideoSourceDescriptorCore>(uri, "VideoSourceDescriptorCore");
	named<ParticipantDeviceGui>(uri, "ParticipantDeviceGui");
	creatable<ParticipantGui>(uri, "ParticipantGui");
	creatable<ParticipantProxy>(uri, "ParticipantProxy");
	creatable<ParticipantDeviceProxy>(uri, "ParticipantDeviceProxy");
	named<ChatGui>(uri, "ChatGui");
	uncreatable<ChatMessageCore>(uri, "ChatMessageCore");
	named<ChatMessageGui>(uri, "ChatMessageGui");
	uncreatable<ChatMessageContentCore>(uri, "ChatMessageContentCore");
	named<ChatMessageContentGui>(uri, "ChatMessageContentGui");
	creatable<ChatMessageContentProxy>(uri, "ChatMessageContentProxy");
	creatable<ImdnStatusProxy>(uri, "ImdnStatusProxy");
	creatable<EmojiModel>(uri, "EmojiModel");
	creatable<EmojiProxy>(uri, "EmojiProxy");
	creatable<ChatMessageFileProxy>(uri, "ChatMessageFileProxy");
	uncreatable<EventLogCore>(uri, "EventLogCore");
	named<EventLogGui>(uri, "EventLogGui");
	creatable<ChatProxy>(uri, "ChatProxy");
	creatable<EventLogList>(uri, "EventLogList");
	creatable<EventLogProxy>(uri, "EventLogProxy");
	creatable<ParticipantInfoProxy>(uri, "ParticipantInfoProxy");
	uncreatable<RequestDialog>(uri, "RequestDialog");
	creatable<SoundPlayerGui>(uri, "SoundPlayerGui");
	creatable<RecorderGui>(uri, "RecorderGui");
	creatable<PayloadTypeProxy>(uri, "PayloadTypeProxy");
	named<PayloadTypeCore>(uri, "PayloadTypeCore");
	named<DownloadablePayloadTypeCore>(uri, "DownloadablePayloadTypeCore");
	named<PayloadTypeGui>(uri, "PayloadTypeGui");
	creatable<RecordingProxy>(uri, "RecordingProxy");
	named<RecordingGui>(uri, "RecordingGui");
	uncreatable<RecordingCore>(uri, "RecordingCore");
	creatable<FriendGui>(uri, "FriendGui");
	uncreatable<FriendCore>(uri, "FriendCore");
	creatable<MagicSearchList>(uri, "MagicSearchList");
	creatable<MagicSearchProxy>(uri, "MagicSearchProxy");
	named<TimeZoneModel>(uri, "TimeZoneModel");
	creatable<TimeZoneProxy>(uri, "TimeZoneProxy");

	KestrovaEnums::registerMetaTypes();
}

// Command line ---------------------------------------------------------------------------

namespace {
// The parser is built before the catalogues are installed: the English texts stand in.
const TranslatedText ApplicationDescription{QT_TRANSLATE_NOOP("App", "application_description"),
                                            "A SIP video-phone and business-communications client."};
const TranslatedText CommandArgument{
    QT_TRANSLATE_NOOP("App", "command_line_arg_order"),
    "A command for %1, in quotes when it has arguments: \"show\", \"call sip-address=<address>\", \"bye\", "
    "\"accept\", \"decline\", or a sip: or tel: link. When %1 is already running, the command goes to it."};
const TranslatedText HelpOption{QT_TRANSLATE_NOOP("App", "command_line_option_show_help"), "Show this help"};
const TranslatedText VersionOption{QT_TRANSLATE_NOOP("App", "command_line_option_show_app_version"),
                                   "Show app version"};
const TranslatedText FetchConfigValue{QT_TRANSLATE_NOOP("App", "command_line_option_config_to_fetch_arg"),
                                      "URL, path or file"};
const TranslatedText FetchConfigOption{
    QT_TRANSLATE_NOOP("App", "command_line_option_config_to_fetch"),
    "Specify the configuration file to be fetched. It will be merged with the current configuration."};
const TranslatedText MinimizedOption{QT_TRANSLATE_NOOP("App", "command_line_option_minimized"),
                                     "Start with the window hidden: the tray icon brings it back."};
const TranslatedText VerboseOption{QT_TRANSLATE_NOOP("App", "command_line_option_log_to_stdout"),
                                   "Log to stdout some debug information while running"};
const TranslatedText QtLogsOnlyOption{QT_TRANSLATE_NOOP("App", "command_line_option_print_app_logs_only"),
                                      "Print only logs from the application"};
const TranslatedText UnnamedOption{QT_TRANSLATE_NOOP("App", "command_line_unknown_option_not_shown"),
                                   "Unknown option, not shown: it is no option name (%1 characters)."};

// A value as one value of a command line, whatever it holds: a text without blanks as it is; one
// with blanks ("<url> bye=*" names no second command) in quotes, a quote inside escaped as an
// address escapes it, and so a backslash before the closing quote, which would escape it. Blanks
// around it are no part of it.
QString oneValue(const QString &given) {
	QString value = given.trimmed();
	if (!std::any_of(value.cbegin(), value.cend(), [](QChar c) { return c.isSpace() || c == QLatin1Char('"'); }))
		return value;
	value.replace(QLatin1Char('"'), QLatin1String("%22"));
	qsizetype backslashes = 0;
	while (value.endsWith(QLatin1Char('\\'))) {
		value.chop(1);
		++backslashes;
	}
	// Written twice inside the quotes, where two read as one.
	value.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
	return QLatin1Char('"') + value + QStringLiteral("%5C").repeated(backslashes) + QLatin1Char('"');
}

// Qt's words for a command line it cannot read, an option it does not know named only when it is
// a plain word: a link, a password or a line break given as an option ("--sip:bob:pw@host") is
// no name, and is not written back to the console.
QString commandLineError(const QCommandLineParser &parser) {
	static const QRegularExpression plain(QStringLiteral("^[A-Za-z][A-Za-z-]{0,31}$"));
	const QStringList unknown = parser.unknownOptionNames();
	if (std::all_of(unknown.cbegin(), unknown.cend(), [](const QString &name) { return plain.match(name).hasMatch(); }))
		return parser.errorText();
	return UnnamedOption.translated().arg(unknown.join(QString()).size());
}

// The options that Qt's application object and its platform plug-ins take out of the command
// line before the program sees it ("-name" or "--name"): the check made before the application
// object exists sets them aside the same way.
const QStringList QtOptionsWithValue =
    QStringLiteral("platform platformpluginpath platformtheme plugin qwindowgeometry "
                   "qwindowicon qwindowtitle session display geometry title icon "
                   "name visual style stylesheet")
        .split(' ');
const QStringList QtOptionsWithoutValue{"reverse", "widgetcount", "nograb", "dograb", "testability"};
// Those also written "-name=value".
const QStringList QtOptionsWithAttachedValue{"style", "stylesheet", "qmljsdebugger"};

QStringList withoutQtOptions(const QStringList &arguments) {
	QStringList result = arguments.mid(0, 1);
	for (int i = 1; i < arguments.size(); ++i) {
		const QString &argument = arguments.at(i);
		if (argument == "--") {
			result << arguments.mid(i);
			break;
		}
		const QString option = argument.mid(argument.startsWith("--") ? 2 : 1);
		const bool isOption = argument.startsWith('-');
		const bool attached = option.contains('=') && QtOptionsWithAttachedValue.contains(option.section('=', 0, 0));
		if (isOption && (attached || QtOptionsWithoutValue.contains(option))) continue;
		if (isOption && QtOptionsWithValue.contains(option)) {
			++i; // and its value
			continue;
		}
		result << argument;
	}
	return result;
}

// The parser's usage line names the program as it was started, which from a build folder is a
// whole path: the help names it by the program's name.
QString helpOf(const QCommandLineParser &parser) {
	QString text = parser.helpText();
	const QString started = QCoreApplication::arguments().value(0);
	const int at = started.isEmpty() ? -1 : text.indexOf(started);
	if (at >= 0 && at < text.indexOf(QLatin1Char('\n'))) text.replace(at, started.size(), ApplicationName);
	return text;
}

const QString FetchConfigCommand = QStringLiteral("fetch-config");
const QByteArray ShowCommand = QByteArrayLiteral("show");

// The command line a command stands for, when it gives a fetch-config argument of its own
// ("fetch-config=<url>", "show fetch-config=<url>"); empty otherwise (a link, or none given).
QString givingFetchConfig(const QString &command) {
	const QString decoded = CliModel::decodedCommand(command.trimmed());
	const QString word = CliModel::commandWord(decoded);
	if (word.isEmpty()) return QString();
	if (word == FetchConfigCommand) return decoded;
	const qsizetype wordEnd = CliModel::mRegExpFunctionName.match(decoded.toLower()).capturedEnd(1);
	for (const auto &pair : CliModel::argumentPairs(decoded.mid(wordEnd)))
		if (CliModel::commandNamed(pair.first) == FetchConfigCommand) return decoded;
	return QString();
}

// Commands as they may be logged before the interpreter read them (which it does in the core
// thread, with the default domain; a second start has no core at all): by their lengths.
QStringList loggable(const QStringList &commands) {
	QStringList result;
	for (const QString &command : commands)
		result << LogText::length(command);
	return result;
}
} // namespace

std::unique_ptr<QCommandLineParser> App::newCommandParser() {
	auto parser = std::make_unique<QCommandLineParser>();
	parser->setApplicationDescription(ApplicationDescription.translated());
	parser->addPositionalArgument("command", CommandArgument.translated().replace("%1", "Orvelle"), "[command]");
	// Ordinary options: the parser must not act on help and version by itself.
	parser->addOptions({
	    {{"h", "help"}, HelpOption.translated()},
	    {{"v", "version"}, VersionOption.translated()},
	    {FetchConfigCommand, FetchConfigOption.translated().replace("%1", "orvelle"), FetchConfigValue.translated()},
	    {"minimized", MinimizedOption.translated()},
	    {{"V", "verbose"}, VerboseOption.translated()},
	    {"qt-logs-only", QtLogsOnlyOption.translated()},
	});
	return parser;
}

void App::createCommandParser() {
	mParser = newCommandParser();
}

std::optional<int> App::actOnEndingOptions(QCommandLineParser &parser, const QStringList &arguments) {
	if (!parser.parse(arguments)) {
		std::fputs(qPrintable(ApplicationName + ": " + commandLineError(parser) + "\n\n" + helpOf(parser)), stderr);
		return EXIT_FAILURE;
	}
	// Help wins over version.
	if (parser.isSet("help")) {
		std::fputs(qPrintable(helpOf(parser)), stdout);
		return EXIT_SUCCESS;
	}
	if (parser.isSet("version")) {
		std::fputs(qPrintable(ApplicationName + ' ' + ShortApplicationVersion + '\n'), stdout);
		return EXIT_SUCCESS;
	}
	return std::nullopt;
}

std::optional<int> App::endsBeforeStart(int &argc, char *argv[]) {
	// A core application loads no platform plug-in; it gives the usage line the program's name.
	const QCoreApplication application(argc, argv);
	const auto parser = newCommandParser();
	const auto status = actOnEndingOptions(*parser, withoutQtOptions(QCoreApplication::arguments()));
	// From here on the console shows the start-up's debug and information lines only when asked;
	// warnings and errors always.
	if (!status && parser->isSet("verbose")) QtLogger::enableVerbose(true);
	return status;
}

QCommandLineParser *App::getCommandParser() const {
	return mParser.get();
}

bool App::sendCommand(bool withArguments) {
	if (!withArguments) {
		if (!isPrimary()) return true;
		qDebug().noquote() << log().arg("Run waiting process");
		emit receivedMessage(0, QByteArray());
		return true;
	}

	QStringList commands;
	if (mParser) {
		commands = mParser->positionalArguments();
		// One command for every --fetch-config given: two addresses are refused as one argument
		// given twice, where the parser's value would be the last alone.
		QStringList fetchConfig;
		for (const QString &value : mParser->values(FetchConfigCommand))
			fetchConfig << FetchConfigCommand + QLatin1Char('=') + oneValue(value);
		if (!fetchConfig.isEmpty()) {
			// A command that gives its own fetch-config takes the options along: run apart, each
			// address would be fetched in turn and the last one kept, unsaid. Together they are
			// one argument given twice, or one given once when the addresses are the same.
			bool taken = false;
			for (QString &command : commands) {
				const QString giving = givingFetchConfig(command);
				if (giving.isEmpty()) continue;
				command = giving + QLatin1Char(' ') + fetchConfig.join(QLatin1Char(' '));
				taken = true;
			}
			if (!taken) commands.append(fetchConfig.join(QLatin1Char(' ')));
		}
	}
	if (isSecondary()) {
		if (commands.isEmpty()) {
			qDebug().noquote() << log().arg("No arguments. Sending show command");
			return sendMessage(ShowCommand, -1, ReturnAfterAck);
		}
		qDebug().noquote() << log().arg("Sending") << loggable(commands);
		for (const QString &command : commands)
			if (!sendMessage(command.toLocal8Bit(), -1, ReturnAfterAck)) return false;
		return true;
	}
	if (!commands.isEmpty()) {
		qDebug().noquote() << log().arg("Executing ") << loggable(commands);
		for (const QString &command : commands)
			emit receivedMessage(0, command.toLocal8Bit());
	}
	return true;
}

bool App::startInPlaceOfPrimary() {
	if (++mStartsAgain > MaxStartsAgain) {
		std::fputs(qPrintable(ApplicationName + ": " + CommandNotTaken.translated() + '\n'), stderr);
		return false;
	}
	qInfo().noquote() << log().arg("The running program took nothing from this start: it decides its role again");
	if (!startAgain()) return true;
	holdDataFolder();
	if (mPreloadUi && isPrimary()) preloadUi();
	return true;
}

void App::connectCliModel() {
	CliModel *cliModel = mCliModelConnection->mModel;
	// Runs in the emitting (UI) thread and only posts to the interpreter's thread.
	connect(
	    this, &App::receivedMessage, cliModel,
	    [this](quint32 instanceId, const QByteArray &message) {
		    Q_UNUSED(instanceId)
		    const QString command = QString::fromUtf8(message);
		    if (!command.isEmpty()) {
			    // Read once in the core thread: the line below and what runs are that reading.
			    mCliModelConnection->invokeToModel([command, line = log()] {
				    const auto cli = CliModel::getInstance();
				    const CommandReading reading = cli->read(command);
				    qInfo().noquote()
				        << line.arg("Received command from other application: `%1`.").arg(LogText::command(reading));
				    cli->execute(reading);
			    });
		    } else {
			    qInfo().noquote() << log().arg("Check with CliModel for commands");
			    mCliModelConnection->invokeToModel([] { CliModel::getInstance()->runProcess(); });
		    }
	    },
	    Qt::DirectConnection);
	// Runs in the core thread and only posts to the UI thread.
	connect(
	    cliModel, &CliModel::showMainWindow, this,
	    [this] { mCliModelConnection->invokeToCore([this] { Utils::smartShowWindow(getMainWindow()); }); },
	    Qt::DirectConnection);
}

// Members and the "AppCpp" properties -----------------------------------------------------

template <class T> bool App::updateMember(T &member, const T &value) {
	if (member == value) return false;
	member = value;
	return true;
}

template <class T> void App::setSharedList(QSharedPointer<T> &member, QSharedPointer<T> list, void (App::*changed)()) {
	if (member == list) return;
	member = std::move(list);
	emit(this->*changed)();
}

Notifier *App::getNotifier() const {
	QMutexLocker guard(&mNotifierMutex);
	return mNotifier;
}

void App::setNotifier(Notifier *notifier) {
	QMutexLocker guard(&mNotifierMutex);
	mNotifier = notifier;
}

void App::withNotifier(const std::function<void(Notifier *)> &fn) const {
	QMutexLocker guard(&mNotifierMutex);
	if (mNotifier) fn(mNotifier);
}

EventCountNotifier *App::getEventCountNotifier() const {
	return mEventCountNotifier;
}

int App::getEventCount() const {
	return mEventCountNotifier ? mEventCountNotifier->getCurrentEventCount() : 0;
}

QString App::getDownloadFolder() const {
	return mSettings ? mSettings->getDownloadFolder() : Paths::getDownloadDirPath();
}

QQuickWindow *App::openCallsWindow(const QSharedPointer<CallCore> &call) {
	return Utils::openCallsWindow(call);
}

QMetaObject::Connection App::onCurrentDateChanged(const QObject *context, std::function<void()> fn) {
	return connect(this, &App::currentDateChanged, context, std::move(fn));
}

QSharedPointer<SettingsCore> App::getSettings() const {
	return mSettings;
}

void App::setSettings(QSharedPointer<SettingsCore> settings) {
	mSettings = std::move(settings);
}

QSharedPointer<AccountList> App::getAccountList() const {
	return mAccountList;
}

void App::setAccountList(QSharedPointer<AccountList> list) {
	setSharedList(mAccountList, std::move(list), &App::accountsChanged);
}

QSharedPointer<ConferenceInfoList> App::getConferenceInfoList() const {
	return mConferenceInfoList;
}

void App::setConferenceInfoList(QSharedPointer<ConferenceInfoList> list) {
	setSharedList(mConferenceInfoList, std::move(list), &App::conferenceInfosChanged);
}

QSharedPointer<ChatList> App::getChatList() const {
	return mChatList;
}

void App::setChatList(QSharedPointer<ChatList> list) {
	setSharedList(mChatList, std::move(list), &App::chatsChanged);
	ChatList::setShared(mChatList);
}

QSharedPointer<CallList> App::getCallList() const {
	return mCallList;
}

void App::setCallList(QSharedPointer<CallList> list) {
	setSharedList(mCallList, std::move(list), &App::callsChanged);
}

QSharedPointer<CallHistoryList> App::getCallHistoryList() const {
	return mCallHistoryList;
}

void App::setCallHistoryList(QSharedPointer<CallHistoryList> list) {
	setSharedList(mCallHistoryList, std::move(list), &App::callHistoryChanged);
}

AccountList *App::getAccounts() const {
	return mAccountList.get();
}

CallList *App::getCalls() const {
	return mCallList.get();
}

ChatList *App::getChats() const {
	return mChatList.get();
}

AccountGui *App::getCurrentAccount() const {
	return mAccountList ? mAccountList->getDefaultAccount() : nullptr;
}

ChatGui *App::getCurrentChat() const {
	return mCurrentChat;
}

void App::setCurrentChat(ChatGui *chat) {
	if (mCurrentChat == chat) return;
	mCurrentChat = chat;
	emit currentChatChanged();
}

bool App::getCoreStarted() const {
	return mCoreStarted;
}

void App::setCoreStarted(bool started) {
	if (updateMember(mCoreStarted, started)) emit coreStartedChanged(started);
}

int App::getCoreGlobalState() const {
	return mCoreGlobalState;
}

void App::setCoreGlobalState(int state) {
	if (updateMember(mCoreGlobalState, state)) emit coreGlobalStateChanged(state);
}

bool App::isRestarting() const {
	return mIsRestarting;
}

void App::setIsRestarting(bool restarting) {
	if (updateMember(mIsRestarting, restarting)) emit isRestartingChanged(restarting);
}

float App::getScreenRatio() const {
	return mScreenRatio;
}

void App::setScreenRatio(float ratio) {
	mScreenRatio = ratio;
}

QString App::getShortApplicationVersion() const {
	return ShortApplicationVersion;
}

QString App::getGitBranchName() const {
	return GitBranchName;
}

QString App::getSdkVersion() const {
	return SdkVersion;
}

QDate App::getCurrentDate() const {
	return mCurrentDate;
}

const QTimer &App::getDateTimer() const {
	return mDateTimer;
}

void App::setDateSource(std::function<QDate()> today) {
	mToday = today ? std::move(today) : std::function<QDate()>(&QDate::currentDate);
}

QString App::getQtVersion() const {
	return QString::fromLatin1(qVersion());
}
