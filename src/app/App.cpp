#include "App.h"

#include "app/accessibility/AccessibilityHelper.h"
#include "app/accessibility/FocusHelper.h"
#include "app/desktop/DesktopTools.h"
#include "app/item/DashRectangle.h"
#include "app/item/RequestDialog.h"
#include "app/qml/QmlRegistration.h"
#include "tool/Utils.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"
#include "tool/thread/VariantObject.h"

#include <QDebug>
#include <QQmlEngine>
#include <QQuickWindow>

DEFINE_ABSTRACT_OBJECT(App)

std::atomic<App *> App::gInstance{nullptr};
std::atomic<Thread *> App::gKestrovaThread{nullptr};

App::App(int &argc, char *argv[]) : QApplication(argc, argv) {
	setApplicationName("orvelle");
	setOrganizationDomain("orvelle");
	setApplicationVersion("1.0.5");
	mKestrovaThread = new Thread(this);
	gKestrovaThread.store(mKestrovaThread);
	gInstance.store(this);
	init();
}

App::~App() {
	clean();
	gInstance.store(nullptr);
	gKestrovaThread.store(nullptr);
}

App *App::getInstance() {
	return gInstance.load();
}

Thread *App::getKestrovaThread() {
	return gKestrovaThread.load();
}

bool App::notify(QObject *receiver, QEvent *event) {
	if (event->type() == QEvent::DeferredDelete) ThreadHandoff::acquire(receiver);
	return QApplication::notify(receiver, event);
}

void App::init() {
	qInfo().noquote() << log().arg("Starting Thread");
	mKestrovaThread->start();
	while (!mKestrovaThread->getThreadId())
		QThread::msleep(100);
}

void App::clean() {
	if (!mKestrovaThread || !mKestrovaThread->isRunning()) return;
	mKestrovaThread->exit(0);
	mKestrovaThread->wait();
}

QQuickWindow *App::getMainWindow() const {
	return mMainWindow;
}

void App::setMainWindow(QQuickWindow *window) {
	if (mMainWindow == window) return;
	mMainWindow = window;
	emit mainWindowChanged();
}

float App::getScreenRatio() const {
	return mScreenRatio;
}

void App::setScreenRatio(float ratio) {
	mScreenRatio = ratio;
}

// Singletons first, then types, then the shared enums. Each class takes its place in the
// order below (the comments name the places still empty) once it exists.
void App::initCppInterfaces() {
	using namespace QmlRegistration;
	const char *uri = "Kestrova";

	// "Tovik7", "AppCpp", "LoginPageCpp", "RegisterPageCpp" (main module), "ConstantsCpp".
	ownModuleSingleton<Utils>("UtilsCpp");
	ownModuleSingleton<DesktopTools>("DesktopToolsCpp");
	// "EnumsToStringCpp", "SettingsCpp".
	ownModuleSingleton<AccessibilityHelper>("AccessibilityHelperCpp");

	creatable<FocusHelper>("CustomControls", "FocusHelper");
	creatable<DashRectangle>(uri, "DashRectangle");
	// PhoneNumberProxy.
	named<VariantObject>(uri, "VariantObject");
	// VariantList; ParticipantInfoProxy, ParticipantProxy, ParticipantGui, ConferenceInfoProxy,
	// ConferenceInfoGui; PhoneNumberProxy (again), PhoneNumber; AccountGui, AccountProxy,
	// AccountDeviceProxy, AccountDeviceGui, AccountCore; CallCore, CallHistoryProxy, CallGui,
	// CallProxy; ChatProxy, ChatGui, EventLogGui, ChatMessageGui, EventLogList, EventLogProxy,
	// ChatMessageContentProxy, ChatMessageFileProxy, ChatMessageContentGui; ConferenceCore,
	// ConferenceGui; FriendGui, FriendCore, MagicSearchProxy, MagicSearchList; CameraGui,
	// FPSCounter; EmojiModel, EmojiProxy, ImdnStatusProxy; SoundPlayerGui, RecorderGui,
	// RecordingGui, RecordingProxy, RecordingCore; TimeZoneProxy; ParticipantDeviceGui,
	// ParticipantDeviceProxy; ScreenList, ScreenProxy; VideoSourceDescriptorCore,
	// VideoSourceDescriptorGui.
	uncreatable<RequestDialog>(uri, "RequestDialog");
	// LdapGui, LdapProxy, CarddavGui, CarddavProxy; PayloadTypeGui, PayloadTypeProxy,
	// PayloadTypeCore, and PayloadTypeCore again as "DownloadablePayloadTypeCore".

	// Then KestrovaEnums::registerMetaTypes().
}
