#include "DesktopTools.h"

#include "DBusScreenSaverInhibitor.h"
#include "X11WindowSystem.h"
#include "tool/thread/Thread.h"

#include <QCryptographicHash>
#include <QGuiApplication>
#include <QMutex>
#include <QScreen>
#include <QtEndian>

namespace {
const QString InhibitReason = QStringLiteral("Inhibit asked for video stream");

// Blanking state of the process, shared by every DesktopTools; UI thread only.
struct ScreenSaverState {
	bool enabled = true;
	quint32 cookie = 0;
	std::shared_ptr<ScreenSaverInhibitor> inhibitor;
};
ScreenSaverState &screenSaver() {
	static ScreenSaverState state;
	return state;
}
ScreenSaverInhibitor &inhibitor() {
	auto &state = screenSaver();
	if (!state.inhibitor) state.inhibitor = std::make_shared<DBusScreenSaverInhibitor>();
	return *state.inhibitor;
}

// Read from the image providers' thread and the core thread, written in the UI thread.
struct Platform {
	QMutex mutex;
	bool windowSystemSet = false;
	std::shared_ptr<WindowSystem> windowSystem;
	bool followingScreens = false;
	QList<quint32> displays;
};
Platform &platform() {
	static Platform state;
	return state;
}

std::shared_ptr<WindowSystem> windowSystem() {
	auto &state = platform();
	QMutexLocker guard(&state.mutex);
	if (!state.windowSystemSet) {
		// Only an X11 session has windows to read this way: Wayland and offscreen list none.
		if (QGuiApplication::platformName() == QLatin1String("xcb"))
			state.windowSystem = std::make_shared<X11WindowSystem>();
		state.windowSystemSet = true;
	}
	return state.windowSystem;
}

void refreshDisplays() {
	QList<quint32> displays;
	for (const QScreen *screen : QGuiApplication::screens())
		displays.append(DesktopTools::displayIdOf(screen));
	auto &state = platform();
	QMutexLocker guard(&state.mutex);
	state.displays = displays;
}

QList<quint32> displays() {
	auto &state = platform();
	QMutexLocker guard(&state.mutex);
	return state.displays;
}
} // namespace

DesktopTools::DesktopTools(QObject *parent) : QObject(parent) {
}

DesktopTools::~DesktopTools() {
	// The display must not stay awake because a full-screen window was open at the end.
	if (!mScreenSaverStatus && enableScreenSaver()) {
		mScreenSaverStatus = true;
		emit screenSaverStatusChanged(true);
	}
}

void DesktopTools::init() {
	Thread::mustBeInMainThread("DesktopTools::init");
	auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
	if (!application) return;
	{
		auto &state = platform();
		QMutexLocker guard(&state.mutex);
		if (state.followingScreens) return;
		state.followingScreens = true;
	}
	QObject::connect(application, &QGuiApplication::screenAdded, application, &refreshDisplays);
	QObject::connect(application, &QGuiApplication::screenRemoved, application, &refreshDisplays);
	QObject::connect(application, &QGuiApplication::primaryScreenChanged, application, &refreshDisplays);
	refreshDisplays();
}

bool DesktopTools::getScreenSaverStatus() const {
	return mScreenSaverStatus;
}

void DesktopTools::setScreenSaverStatus(bool status) {
	if (status == mScreenSaverStatus) return;
	if (!(status ? enableScreenSaver() : disableScreenSaver())) return;
	mScreenSaverStatus = status;
	emit screenSaverStatusChanged(status);
}

bool DesktopTools::enableScreenSaver() {
	auto &state = screenSaver();
	if (state.enabled) return true;
	state.enabled = inhibitor().uninhibit(state.cookie);
	return state.enabled;
}

bool DesktopTools::disableScreenSaver() {
	auto &state = screenSaver();
	if (!state.enabled) return true;
	const std::optional<quint32> cookie = inhibitor().inhibit(InhibitReason);
	if (!cookie) return false;
	state.cookie = *cookie;
	state.enabled = false;
	return true;
}

QVariantList DesktopTools::getWindows() {
	const auto system = windowSystem();
	if (!system) return {};
	QVariantList result;
	for (const WindowDescription &window : system->windows()) {
		if (!window.number || !window.layer || !window.name || window.name->isEmpty()) continue;
		if (*window.layer != 0 || window.minimized) continue;
		if (*window.name == QLatin1String("StatusIndicator") && window.ownerName == QLatin1String("Window Server"))
			continue;
		result.append(QVariantMap{{"name", *window.name}, {"windowId", *window.number}});
	}
	return result;
}

QImage DesktopTools::getWindowIcon(quintptr windowId) {
	const auto system = windowSystem();
	return system ? system->windowIcon(quint32(windowId)) : QImage();
}

QImage DesktopTools::takeScreenshot(quintptr windowId) {
	const auto system = windowSystem();
	return system ? system->windowImage(quint32(windowId)) : QImage();
}

quint32 DesktopTools::getDisplay(int index) {
	const QList<quint32> list = displays();
	return index >= 0 && index < list.size() ? list.at(index) : 0;
}

int DesktopTools::getDisplayIndex(quint32 displayId) {
	return qMax(0, int(displays().indexOf(displayId)));
}

quint32 DesktopTools::displayIdOf(const QScreen *screen) {
	if (!screen) return 0;
	QCryptographicHash hash(QCryptographicHash::Sha256);
	for (const QString &part : {screen->name(), screen->manufacturer(), screen->model(), screen->serialNumber()}) {
		hash.addData(part.toUtf8());
		hash.addData(QByteArrayView("\n"));
	}
	const quint32 id = qFromBigEndian<quint32>(hash.resultView().data());
	return id ? id : 1;
}

void DesktopTools::setScreenSaverInhibitor(std::shared_ptr<ScreenSaverInhibitor> inhibitor) {
	screenSaver().inhibitor = std::move(inhibitor);
}

void DesktopTools::setWindowSystem(std::shared_ptr<WindowSystem> windowSystem) {
	auto &state = platform();
	QMutexLocker guard(&state.mutex);
	state.windowSystem = std::move(windowSystem);
	state.windowSystemSet = true;
}
