/*
 * Shows a video of the telephony core in a Qt Quick item. The properties decide the source
 * (preview, call, participant device or player); createRenderer() then has the core make a
 * renderer for it and returns that to Qt, or a dummy when there is none. The renderer travels back
 * through a locked table, from which a timer on the item's thread takes it and attaches it to the
 * source. Calls into the core run on the core thread with a copied Source, never with the item
 * itself. When a dummy is in place, requestNewRenderer asks QML to try again.
 */
#include "CameraGui.h"

#include "CameraDummy.h"
#include "core/call/CallCore.h"
#include "core/call/CallGui.h"
#include "core/participant/ParticipantDeviceCore.h"
#include "core/participant/ParticipantDeviceGui.h"
#include "core/player/SoundPlayerCore.h"
#include "core/player/SoundPlayerGui.h"
#include "model/call/CallModel.h"
#include "model/core/CoreModel.h"
#include "model/participant/ParticipantDeviceModel.h"
#include "model/player/SoundPlayerModel.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QHash>
#include <QMutex>
#include <functional>
#include <kestrova/call.h>
#include <kestrova/conference.h>
#include <kestrova/core.h>

DEFINE_ABSTRACT_OBJECT(CameraGui)

namespace {
using Renderer = QQuickFramebufferObject::Renderer;

// The renderer last created for each item: written on the render thread, read on the UI thread.
QMutex gRenderersMutex;
// The item's address is only a key and is not followed. A null value records that the source gave
// no renderer. The destructor removes the entry, so a later item at the same address cannot find a
// stale one.
QHash<const CameraGui *, Renderer *> gRenderers;

constexpr int RefreshRate = 30; // frames per second

// Runs fn on the core thread and waits for it (at once when already there); nothing without a
// driver.
void inCoreThreadAndWait(const std::function<void()> &fn) {
	// Without a driver fn does not run and a result variable keeps its starting value: in
	// createRenderer() that is null, which leads to the dummy.
	const auto driver = CoreModel::getInstance();
	if (driver) ThreadHandoff::post(driver.get(), fn, Qt::BlockingQueuedConnection);
}

// Queued to the core thread when called elsewhere.
void inCoreThread(std::function<void()> fn) {
	// fn may run after the caller has returned, so it must own what it uses; capturing locals by
	// reference is possible only with the waiting variant above.
	const auto driver = CoreModel::getInstance();
	if (driver) ThreadHandoff::post(driver.get(), std::move(fn), Qt::AutoConnection);
}

void logOnCore(const QString &qmlName, const char *text) {
	qInfo().noquote() << QStringLiteral("[Camera] (%1) %2").arg(qmlName, QLatin1String(text));
}

// The native window ids are the renderers themselves.
Renderer *toRenderer(void *windowId) {
	// Both directions pass through the Renderer type. A void pointer made from a derived class
	// pointer could hold another address and must not be cast back here.
	return static_cast<Renderer *>(windowId);
}
void *toWindowId(Renderer *renderer) {
	return static_cast<void *>(renderer);
}
} // namespace

CameraGui::CameraGui(QQuickItem *parent) : QQuickFramebufferObject(parent) {
	Thread::mustBeInMainThread(getClassName());
	setMirrorVertically(true);
	// Integer division gives 33 ms, hence about 30 repaints a second. This timer keeps the picture
	// moving, since the item is not told here of each new video frame.
	mRefreshTimer.setInterval(1000 / RefreshRate);
	connect(&mRefreshTimer, &QTimer::timeout, this, &QQuickItem::update, Qt::QueuedConnection);
	mRefreshTimer.start();
}

CameraGui::~CameraGui() {
	Thread::mustBeInMainThread("~" + getClassName());
	mRefreshTimer.stop();
	{
		QMutexLocker guard(&gRenderersMutex);
		gRenderers.remove(this);
	}
	// Waits for the core, so the preview is off before the item is gone. The function captures
	// nothing of the item being destroyed.
	if (mIsPreview) {
		qDebug().noquote() << "[CameraGui] Deactivation";
		inCoreThreadAndWait([] {
			if (const auto core = CoreModel::currentCore()) core->enableVideoPreview(false);
		});
	}
}

QString CameraGui::logLine(const QString &message) const {
	return log().arg(mQmlName + " " + message);
}

// Source --------------------------------------------------------------------------------------

CameraGui::Source CameraGui::currentSource() const {
	// A snapshot for the core thread: the location, the name for the logs and the one model that
	// belongs to the location. The model stays null when its handle or core is missing, which the
	// users of the snapshot test for.
	Source source;
	source.location = mSourceLocation;
	source.qmlName = mQmlName;
	switch (mSourceLocation) {
	case WindowIdLocation::Call:
		if (mCallGui && mCallGui->getCoreRaw()) source.call = mCallGui->getCoreRaw()->getModel();
		break;
	case WindowIdLocation::ParticipantDevice:
		if (mParticipantDeviceGui && mParticipantDeviceGui->getCoreRaw())
			source.device = mParticipantDeviceGui->getCoreRaw()->getModel();
		break;
	case WindowIdLocation::Player:
		if (mPlayerGui && mPlayerGui->getCore()) source.player = mPlayerGui->getCore()->getModel();
		break;
	default:
		break;
	}
	return source;
}

Renderer *CameraGui::createFromSource(const Source &source) {
	// Runs on the core thread while the render thread waits in createRenderer(). Null means that
	// the source has no renderer to give at the moment.
	switch (source.location) {
	case WindowIdLocation::CorePreview:
		logOnCore(source.qmlName, "Camera create from Preview");
		if (const auto core = CoreModel::currentCore()) return toRenderer(core->createNativePreviewWindowId(nullptr));
		return nullptr;
	case WindowIdLocation::Call:
		logOnCore(source.qmlName, "Camera create from CallModel");
		if (source.call && source.call->mMonitor) return toRenderer(source.call->mMonitor->createNativeVideoWindowId());
		return nullptr;
	case WindowIdLocation::ParticipantDevice:
		logOnCore(source.qmlName, "Camera create from ParticipantDeviceModel");
		if (source.device && source.device->mMonitor)
			return toRenderer(source.device->mMonitor->createNativeVideoWindowId());
		return nullptr;
	case WindowIdLocation::Player:
		logOnCore(source.qmlName, "Camera create from SoundPlayerModel");
		return source.player ? toRenderer(source.player->createWindowId()) : nullptr;
	case WindowIdLocation::None:
		break;
	}
	return nullptr;
}

void CameraGui::attachToSource(const Source &source, Renderer *renderer) {
	// Runs on the core thread. A null renderer is passed on as a null window id, which is what
	// resetWindowId() sends and what a source gets before the item moves to another one. The
	// monitor is tested here, on the core thread, and not when the call is queued.
	switch (source.location) {
	case WindowIdLocation::CorePreview:
		if (const auto core = CoreModel::currentCore()) {
			logOnCore(source.qmlName, "Camera to CorePreview");
			core->setNativePreviewWindowId(toWindowId(renderer));
		}
		break;
	case WindowIdLocation::Call:
		if (source.call && source.call->mMonitor) {
			logOnCore(source.qmlName, "Camera to CallModel");
			source.call->mMonitor->setNativeVideoWindowId(toWindowId(renderer));
		}
		break;
	case WindowIdLocation::ParticipantDevice:
		if (source.device && source.device->mMonitor) {
			logOnCore(source.qmlName, "Camera to ParticipantDevice");
			source.device->mMonitor->setNativeVideoWindowId(toWindowId(renderer));
		}
		break;
	case WindowIdLocation::Player:
		if (source.player) {
			logOnCore(source.qmlName, "Camera to SoundPlayer");
			source.player->setWindowId(toWindowId(renderer));
		}
		break;
	case WindowIdLocation::None:
		break;
	}
}

// Renderers -----------------------------------------------------------------------------------

Renderer *CameraGui::createRenderer() const {
	qDebug().noquote() << logLine("CreateRenderer");
	// The UI thread waits in the scene graph's synchronisation: the item's members hold still.
	const Source source = currentSource();
	// The function below writes to this local by reference, which holds only because the call
	// blocks until the core thread has finished. With no source the core is not asked and the
	// pointer stays null.
	Renderer *renderer = nullptr;
	if (source.location != WindowIdLocation::None)
		inCoreThreadAndWait([&source, &renderer] { renderer = createFromSource(source); });
	{
		QMutexLocker guard(&gRenderersMutex);
		gRenderers.insert(this, renderer);
	}
	// Qt calls this const function on the render thread. The item serves as the timers' context,
	// so their slots run on the item's thread and no member is changed from here.
	auto *self = const_cast<CameraGui *>(this);
	// The results reach the item on its own thread.
	QTimer::singleShot(1, self, &CameraGui::refreshLastRenderer);
	// Returning the renderer hands it to Qt Quick, which deletes it along with the item's scene
	// graph resources; the table holds a plain pointer without ownership.
	if (renderer) {
		QTimer::singleShot(1, self, &CameraGui::isReady);
		return renderer;
	}
	qInfo().noquote() << logLine(
	    QStringLiteral("(%1) Setting Camera to Dummy, %2").arg(mQmlName).arg(int(source.location)));
	// This sets the flag that lets the next suitable event of the call ask for a renderer once.
	QTimer::singleShot(1, self, &CameraGui::isNotReady);
	// A device's video may start any moment: asked again a second later. The core that makes no
	// preview (no camera) or no remote video for a call now makes none a second later either, and
	// the tile was made again every second while the call rang or lasted: the events of its call
	// that can bring one ask again (callStateChanged, remoteVideoEnabledChanged).
	if (source.location != WindowIdLocation::CorePreview && source.location != WindowIdLocation::Call)
		QTimer::singleShot(1000, self, &CameraGui::requestNewRenderer);
	// The dummy is not entered in the table, which holds null for this item, so the core never
	// receives it as a window id.
	return new CameraDummy();
}

void CameraGui::refreshLastRenderer() {
	// The lock is still held while updateSDKRenderer() runs, and for the preview that call waits
	// for the core thread. Code run there must therefore never take this mutex, or both threads
	// would wait for each other.
	QMutexLocker guard(&gRenderersMutex);
	mRenderer = gRenderers.value(this, nullptr);
	updateSDKRenderer(mRenderer);
}

void CameraGui::resetWindowId() {
	// mRenderer is kept, so updateSDKRenderer() without an argument can attach the same renderer
	// again later.
	updateSDKRenderer(nullptr);
}

void CameraGui::updateSDKRenderer() {
	updateSDKRenderer(mRenderer);
}

void CameraGui::updateSDKRenderer(Renderer *renderer) {
	qDebug().noquote() << logLine("Apply Qt Renderer to SDK") << static_cast<void *>(renderer);
	const Source source = currentSource();
	// Both values are copied because the function may run later, when the item already has another
	// source or renderer.
	const auto attach = [source, renderer] { attachToSource(source, renderer); };
	// The preview is attached before this returns, while the other sources are queued when called
	// from another thread. A source without its model is not worth a trip to the core.
	switch (source.location) {
	case WindowIdLocation::CorePreview:
		inCoreThreadAndWait(attach);
		break;
	case WindowIdLocation::Call:
		if (source.call) inCoreThread(attach);
		break;
	case WindowIdLocation::ParticipantDevice:
		if (source.device) inCoreThread(attach);
		break;
	case WindowIdLocation::Player:
		if (source.player) inCoreThread(attach);
		break;
	case WindowIdLocation::None:
		break;
	}
}

void CameraGui::setRenderer(Renderer *renderer) {
	// Only remembers the pointer; nothing reaches the core until updateSDKRenderer() or a change
	// of location.
	mRenderer = renderer;
}

void CameraGui::clearRenderer() {
	mRenderer = nullptr;
}

// Source choice -------------------------------------------------------------------------------

void CameraGui::updateWindowIdLocation() {
	// The order of the tests is the priority: player, preview, call, remote device. An item given
	// both a call and a remote device shows the call. A local device falls through to the preview,
	// as the user's own picture comes from the camera. None is not chosen here; removePlayerGui()
	// sets it.
	WindowIdLocation location = WindowIdLocation::CorePreview;
	if (mPlayerGui)
		location = WindowIdLocation::Player;
	else if (mIsPreview)
		location = WindowIdLocation::CorePreview;
	else if (mCallGui)
		location = WindowIdLocation::Call;
	else if (mParticipantDeviceGui && mParticipantDeviceGui->getCoreRaw() &&
	         !mParticipantDeviceGui->getCoreRaw()->isLocal())
		location = WindowIdLocation::ParticipantDevice;
	setWindowIdLocation(location);
}

void CameraGui::setWindowIdLocation(WindowIdLocation location) {
	if (mSourceLocation == location) return;
	qDebug().noquote() << logLine(
	    QStringLiteral("Update Window Id location from %1 to %2").arg(int(mSourceLocation)).arg(int(location)));
	// updateSDKRenderer() finds its target through mSourceLocation, so the detach must come before
	// the assignment and the attach after it. Going from Call to Player with the call still set,
	// the call gets null first and then the player gets the renderer.
	updateSDKRenderer(nullptr);
	mSourceLocation = location;
	updateSDKRenderer(mRenderer);
}

CameraGui::WindowIdLocation CameraGui::getSourceLocation() const {
	return mSourceLocation;
}

// Properties ----------------------------------------------------------------------------------

CallGui *CameraGui::getCallGui() const {
	return mCallGui;
}

void CameraGui::setCallGui(CallGui *callGui) {
	if (mCallGui == callGui) return;
	// Left connected, the previous call's events would still make this item ask for a renderer.
	disconnect(mCallStateConnection);
	disconnect(mCallVideoConnection);
	mCallGui = callGui;
	if (callGui && callGui->getCoreRaw()) {
		mCallStateConnection =
		    connect(callGui->getCoreRaw(), &CallCore::stateChanged, this, &CameraGui::callStateChanged);
		mCallVideoConnection = connect(callGui->getCoreRaw(), &CallCore::remoteVideoEnabledChanged, this,
		                               &CameraGui::remoteVideoEnabledChanged);
	}
	qDebug().noquote() << logLine("Set Call") << callGui;
	// Handlers of this signal still see the old source location, which is worked out afterwards.
	emit callGuiChanged(callGui);
	updateWindowIdLocation();
}

void CameraGui::callStateChanged(KestrovaEnums::CallState state) {
	using State = KestrovaEnums::CallState;
	// An item showing the call asks again on any state but the three of a failed or finished call,
	// where no video can be expected; requestRendererOfCall() limits how often.
	if (mSourceLocation == WindowIdLocation::Call) {
		if (state != State::Error && state != State::End && state != State::Released)
			requestRendererOfCall("CallState");
		return;
	}
	// An item with a call can still show the preview, since mIsPreview outranks the call. It asks
	// only when the call becomes Connected and only if it has no picture yet.
	if (state != State::Connected || mSourceLocation != WindowIdLocation::CorePreview || mIsReady) return;
	qDebug().noquote() << logLine("Request new renderer because of not being Ready on CallState as Connected");
	emit requestNewRenderer();
}

void CameraGui::remoteVideoEnabledChanged(bool enabled) {
	// Remote video going off asks for nothing and leaves the present renderer in place.
	if (enabled && mSourceLocation == WindowIdLocation::Call) requestRendererOfCall("remote video");
}

void CameraGui::requestRendererOfCall(const char *reason) {
	// Once per dummy: QML builds a new item on the request, and a second request flipping its
	// reset again before that would leave the tile without one.
	if (!mWithoutRenderer) return;
	// Cleared before the signal, so an event raised by its handlers is stopped by the test above.
	// With a dummy in place, Connected sends one request and remote video enabled just after it
	// sends none; isNotReady() sets the flag again for the next dummy.
	mWithoutRenderer = false;
	qDebug().noquote() << logLine(
	    QStringLiteral("Request new renderer of the call on a change of %1").arg(QLatin1String(reason)));
	emit requestNewRenderer();
}

ParticipantDeviceGui *CameraGui::getParticipantDeviceGui() const {
	return mParticipantDeviceGui;
}

void CameraGui::setParticipantDeviceGui(ParticipantDeviceGui *participantDeviceGui) {
	if (mParticipantDeviceGui == participantDeviceGui) return;
	// No signal of the device is followed here: video that starts later is found by the one-second
	// retry in createRenderer().
	mParticipantDeviceGui = participantDeviceGui;
	qDebug().noquote() << logLine("Set Device") << participantDeviceGui;
	emit participantDeviceGuiChanged(participantDeviceGui);
	updateWindowIdLocation();
}

SoundPlayerGui *CameraGui::getPlayerGui() const {
	return mPlayerGui;
}

void CameraGui::setPlayerGui(SoundPlayerGui *playerGui) {
	if (mPlayerGui == playerGui) return;
	disconnect(mPlayerDestroyedConnection);
	disconnect(mPlayerRebuiltConnection);
	mPlayerGui = playerGui;
	if (playerGui) {
		// The player handle can be destroyed while the item lives on; this connection makes the
		// item let go of it.
		mPlayerDestroyedConnection = connect(playerGui, &QObject::destroyed, this, &CameraGui::removePlayerGui);
		if (SoundPlayerCore *core = playerGui->getCore())
			mPlayerRebuiltConnection = connect(core, &SoundPlayerCore::modelRebuilt, this, &CameraGui::onPlayerRebuilt);
	}
	qDebug().noquote() << logLine("Set Player") << playerGui;
	emit playerGuiChanged(playerGui);
	updateWindowIdLocation();
}

void CameraGui::removePlayerGui() {
	// Cleared first, so that the detach in setWindowIdLocation() finds no player and does not
	// reach into the object being destroyed. The item then has no source until a property change
	// picks one.
	mPlayerGui = nullptr;
	disconnect(mPlayerRebuiltConnection);
	setWindowIdLocation(WindowIdLocation::None);
}

void CameraGui::onPlayerRebuilt() {
	// The player's model is read anew by currentSource(), so the renderer already in use goes to
	// the rebuilt model and no new one is needed.
	if (mSourceLocation == WindowIdLocation::Player) updateSDKRenderer(mRenderer);
}

bool CameraGui::getIsPreview() const {
	return mIsPreview;
}

void CameraGui::setIsPreview(bool isPreview) {
	if (mIsPreview == isPreview) return;
	mIsPreview = isPreview;
	// Waits, so the core has switched the preview before updateWindowIdLocation() attaches or
	// detaches the renderer.
	inCoreThreadAndWait([isPreview] {
		qDebug().noquote() << "[CameraGui]" << (isPreview ? "Activation" : "Deactivation");
		if (const auto core = CoreModel::currentCore()) core->enableVideoPreview(isPreview);
	});
	updateWindowIdLocation();
	update();
	emit isPreviewChanged(isPreview);
}

bool CameraGui::getIsReady() const {
	return mIsReady;
}

void CameraGui::setIsReady(bool isReady) {
	if (mIsReady == isReady) return;
	qDebug().noquote() << logLine("Set IsReady") << isReady;
	mIsReady = isReady;
	emit isReadyChanged(isReady);
}

void CameraGui::isReady() {
	// Set apart from mIsReady: a request clears this flag at once, while mIsReady stays false
	// until a real renderer has come.
	mWithoutRenderer = false;
	setIsReady(true);
}

void CameraGui::isNotReady() {
	// Set on every dummy, even when mIsReady is already false and setIsReady() returns early;
	// otherwise a second dummy in a row could not ask again.
	mWithoutRenderer = true;
	setIsReady(false);
}

QString CameraGui::getQmlName() const {
	return mQmlName;
}

void CameraGui::setQmlName(const QString &name) {
	if (mQmlName == name) return;
	mQmlName = name;
	emit qmlNameChanged();
}
