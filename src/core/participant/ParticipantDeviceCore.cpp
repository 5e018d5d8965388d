/*
 * Copies a device's values once in the core thread and keeps the copy current from then on. The
 * order is fixed: construct, wire to the model, move to the UI thread. After that a model signal
 * is handled in the core thread, the new value is posted to the UI thread, and a setter there
 * stores it and emits a change signal only if it differs.
 */
#include "ParticipantDeviceCore.h"

#include "model/participant/ParticipantDeviceModel.h"
#include "model/tool/AddressReader.h"
#include "model/tool/ToolModel.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"

#include <QCoreApplication>
#include <QDebug>
#include <QQmlEngine>
#include <kestrova/address.h>
#include <kestrova/participant.h>

DEFINE_ABSTRACT_OBJECT(ParticipantDeviceCore)

using State = KestrovaEnums::ParticipantDeviceState;

QSharedPointer<ParticipantDeviceCore> ParticipantDeviceCore::create(DevicePtr device, QObject *parent) {
	// The custom deleter replaces a plain delete because the last reference can be dropped in the
	// core thread, while the destructor insists on the main thread.
	QSharedPointer<ParticipantDeviceCore> me(new ParticipantDeviceCore(device, parent), &ThreadHandoff::deleteLater);
	me->setSelf(me);
	// This comes last because Qt lets an object be moved only from the thread it currently lives
	// in. Qt also refuses to move an object that has a parent, so a parent passed here would keep
	// the mirror in the core thread.
	if (QCoreApplication *app = QCoreApplication::instance()) me->moveToThread(app->thread());
	return me;
}

ParticipantDeviceCore::ParticipantDeviceCore(const DevicePtr &device, QObject *parent) : QObject(parent) {
	QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
	Thread::mustBeInKestrovaThread(getClassName());
	// Without a device the fields keep their defaults: mState stays Joining and mModel stays null,
	// which setSelf and the destructor test for.
	if (!device) return;
	mName = UtilsBase::coreStringToAppString(device->getName());
	const auto address = device->getAddress();
	if (address) {
		// The full text of the address identifies the device and is what ParticipantDeviceList
		// searches by; mAddress below keeps the URI part only.
		mUniqueAddress = UtilsBase::coreStringToAppString(address->asString());
		mAddress = UtilsBase::coreStringToAppString(address->asStringUriOnly());
	}
	const auto participant = device->getParticipant();
	const auto participantAddress = participant ? participant->getAddress() : nullptr;
	if (participantAddress)
		mDisplayName = AddressReader::showable(UtilsBase::coreStringToAppString(participantAddress->getDisplayName()));
	// The participant's own display name wins. Only if it is missing or empty is a name worked out
	// from the device address, and with no address either the name stays empty.
	if (mDisplayName.isEmpty() && address) mDisplayName = ToolModel::getDisplayName(address);
	mIsMuted = device->getIsMuted();
	mIsSpeaking = device->getIsSpeaking();
	mModel = UtilsBase::makeQObject_ptr<ParticipantDeviceModel>(device);
	// The aliasing constructor yields a listener pointer that shares ownership with mModel instead
	// of starting a second reference count on the same object.
	mModel->setSelf(std::shared_ptr<kestrova::ParticipantDeviceListener>(mModel, mModel.get()));
	mState = KestrovaEnums::fromKestrova(device->getState());
	qDebug().noquote() << "Address = " << mAddress;
	mIsLocal = address && ToolModel::findAccount(address) != nullptr;
	mVideoEnabled = mModel->isVideoEnabled();
	// Derived from mState, so it must come after it: Left and OnHold start paused, Joining and
	// Present do not. The fields are assigned directly, not through the setters, since nobody is
	// connected to the signals yet.
	mIsPaused = mState == State::Left || mState == State::OnHold;
	mMe = ToolModel::isMe(address);
	// Read once here: the UI thread never calls the telephony core.
	mSecurityLevel = mModel->getSecurityLevel();
	mTimeOfJoining = mModel->getTimeOfJoining();
}

ParticipantDeviceCore::~ParticipantDeviceCore() {
	Thread::mustBeInMainThread("~" + getClassName());
	// The model stops listening in its own thread; that lets it go.
	if (mModel) emit mModel->removeListener();
}

// A separate step from the constructor because the connection needs a shared pointer to the
// finished mirror.
void ParticipantDeviceCore::setSelf(QSharedPointer<ParticipantDeviceCore> me) {
	if (!mModel) return;
	mModelConnection = SafeConnection<ParticipantDeviceCore, ParticipantDeviceModel>::create(me, mModel);
	// The handlers below are stored in the model's own connections. Holding the model strongly
	// there would make it keep itself alive, so they take weak references and give up when either
	// side is gone.
	const QWeakPointer<SafeConnection<ParticipantDeviceCore, ParticipantDeviceModel>> bridge = mModelConnection;
	const std::weak_ptr<ParticipantDeviceModel> held = mModel;
	// The connections are direct because this mirror soon lives in the UI thread: an automatic
	// connection would queue the handlers there, and isVideoEnabled would then be read outside the
	// core thread.
	auto *model = mModel.get();
	// Core thread: the handlers read only the model, and post what the mirror stores.
	connect(
	    model, &ParticipantDeviceModel::isSpeakingChanged, this,
	    [bridge](bool speaking) {
		    // "Core" in invokeToCore means this mirror, so the call is posted to the UI thread,
		    // not to the telephony core's thread.
		    if (const auto connection = bridge.toStrongRef())
			    connection->invokeToCore([connection, speaking] { connection->mCore->setIsSpeaking(speaking); });
	    },
	    Qt::DirectConnection);
	connect(
	    model, &ParticipantDeviceModel::isMutedChanged, this,
	    [bridge](bool muted) {
		    if (const auto connection = bridge.toStrongRef())
			    connection->invokeToCore([connection, muted] { connection->mCore->setIsMuted(muted); });
	    },
	    Qt::DirectConnection);
	// A state change can also change whether video counts as enabled, so the flag is read at once
	// in the core thread and both values travel in one post.
	connect(
	    model, &ParticipantDeviceModel::stateChanged, this,
	    [bridge, held](KestrovaEnums::ParticipantDeviceState state) {
		    const auto connection = bridge.toStrongRef();
		    const auto current = held.lock();
		    if (!connection || !current) return;
		    const bool video = current->isVideoEnabled();
		    connection->invokeToCore([connection, state, video] {
			    connection->mCore->onStateChanged(state);
			    connection->mCore->setIsVideoEnabled(video);
		    });
	    },
	    Qt::DirectConnection);
	// The stream type is ignored: a change to any stream has the flag read again, and
	// setIsVideoEnabled drops a value that is the same as before.
	const auto rereadVideo = [bridge, held](kestrova::StreamType) {
		const auto connection = bridge.toStrongRef();
		const auto current = held.lock();
		if (!connection || !current) return;
		const bool video = current->isVideoEnabled();
		connection->invokeToCore([connection, video] { connection->mCore->setIsVideoEnabled(video); });
	};
	connect(model, &ParticipantDeviceModel::streamCapabilityChanged, this, rereadVideo, Qt::DirectConnection);
	connect(model, &ParticipantDeviceModel::streamAvailabilityChanged, this, rereadVideo, Qt::DirectConnection);
}

QString ParticipantDeviceCore::getName() const {
	return mName;
}

QString ParticipantDeviceCore::getDisplayName() const {
	return mDisplayName;
}

QString ParticipantDeviceCore::getAddress() const {
	return mAddress;
}

QString ParticipantDeviceCore::getUniqueAddress() const {
	return mUniqueAddress;
}

int ParticipantDeviceCore::getSecurityLevel() const {
	return mSecurityLevel;
}

time_t ParticipantDeviceCore::getTimeOfJoining() const {
	return mTimeOfJoining;
}

bool ParticipantDeviceCore::isVideoEnabled() const {
	return mVideoEnabled;
}

bool ParticipantDeviceCore::isMe() const {
	return mMe;
}

bool ParticipantDeviceCore::isLocal() const {
	return mIsLocal;
}

bool ParticipantDeviceCore::getPaused() const {
	return mIsPaused;
}

bool ParticipantDeviceCore::getIsSpeaking() const {
	return mIsSpeaking;
}

bool ParticipantDeviceCore::getIsMuted() const {
	return mIsMuted;
}

KestrovaEnums::ParticipantDeviceState ParticipantDeviceCore::getState() const {
	return mState;
}

std::shared_ptr<ParticipantDeviceModel> ParticipantDeviceCore::getModel() const {
	return mModel;
}

// Like the other setters, it returns early on an equal value, so a repeated report from the model
// does not make QML bindings run again.
void ParticipantDeviceCore::setPaused(bool paused) {
	if (mIsPaused == paused) return;
	mIsPaused = paused;
	emit isPausedChanged();
}

void ParticipantDeviceCore::setIsSpeaking(bool speaking) {
	if (mIsSpeaking == speaking) return;
	mIsSpeaking = speaking;
	emit isSpeakingChanged();
}

void ParticipantDeviceCore::setIsMuted(bool muted) {
	if (mIsMuted == muted) return;
	mIsMuted = muted;
	emit isMutedChanged();
}

void ParticipantDeviceCore::setIsLocal(bool local) {
	if (mIsLocal == local) return;
	mIsLocal = local;
	emit isLocalChanged();
}

void ParticipantDeviceCore::setState(KestrovaEnums::ParticipantDeviceState state) {
	if (mState == state) return;
	mState = state;
	emit stateChanged();
}

void ParticipantDeviceCore::setIsVideoEnabled(bool enabled) {
	if (mVideoEnabled == enabled) return;
	qDebug().noquote() << log().arg(mAddress) << (enabled ? "true" : "false");
	mVideoEnabled = enabled;
	emit videoEnabledChanged();
}

// The paused flag is updated before the state, so a handler of stateChanged already sees the
// matching value. Going from Present to OnHold emits isPausedChanged, then stateChanged; a state
// such as Joining leaves the flag as it was.
void ParticipantDeviceCore::onStateChanged(KestrovaEnums::ParticipantDeviceState state) {
	if (state == State::OnHold)
		setPaused(true);
	else if (state == State::Present)
		setPaused(false);
	setState(state);
}

void ParticipantDeviceCore::onIsSpeakingChanged(const DevicePtr &, bool speaking) {
	setIsSpeaking(speaking);
}

void ParticipantDeviceCore::onIsMuted(const DevicePtr &, bool muted) {
	setIsMuted(muted);
}
