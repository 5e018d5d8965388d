/*
 * Keeps a copy of a conference's state for the UI thread, filled once in the core thread and then
 * updated by messages. The constructor reads the starting values, setSelf joins the mirror to its
 * ConferenceModel, and create moves the finished object to the application's thread. From then on
 * the handlers of model signals run in the thread that emits them, read there what they need from
 * the conference, and post the results through the bridge to the mirror. The screen sharing toggle
 * travels the opposite way. Getters return the copied members and never ask the conference.
 */
#include "ConferenceCore.h"

#include "core/participant/ParticipantCore.h"
#include "core/participant/ParticipantDeviceCore.h"
#include "core/participant/ParticipantDeviceGui.h"
#include "core/participant/ParticipantGui.h"
#include "model/conference/ConferenceModel.h"
#include "model/tool/ToolModel.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"

#include <QCoreApplication>
#include <QDebug>
#include <QQmlEngine>
#include <kestrova/address.h>
#include <kestrova/conference_params.h>

DEFINE_ABSTRACT_OBJECT(ConferenceCore)

namespace {
using Bridge = SafeConnection<ConferenceCore, ConferenceModel>;

QString uriOf(const std::shared_ptr<kestrova::Conference> &conference) {
	// A conference may have no address yet; the text is then empty.
	const auto address = conference->getConferenceAddress();
	return address ? UtilsBase::coreStringToAppString(address->asStringUriOnly()) : QString();
}

// The device the conference names as active speaker, else (more than one device) the first
// that is not the user's; null when neither applies.
bool fallbackSpeaker(const std::shared_ptr<kestrova::Conference> &conference,
                     std::shared_ptr<kestrova::ParticipantDevice> &device) {
	const auto devices = conference->getParticipantDeviceList();
	// Returns true only when it has written device. With the user's own device and then A and B,
	// the answer is A; with a single device, or with none but the user's own, it is false and
	// device stays as it was.
	if (devices.size() <= 1) return false;
	for (const auto &candidate : devices) {
		if (ToolModel::isMe(candidate->getAddress())) continue;
		device = candidate;
		return true;
	}
	return false;
}
} // namespace

QSharedPointer<ConferenceCore> ConferenceCore::create(const std::shared_ptr<kestrova::Conference> &conference) {
	if (!conference) return nullptr;
	// The order matters. The constructor needs the core thread, setSelf needs a shared pointer
	// that exists only after construction, and the move comes last because Qt lets an object be
	// moved only from the thread it lives in.
	QSharedPointer<ConferenceCore> me(new ConferenceCore(conference), &ThreadHandoff::deleteLater);
	me->setSelf(me);
	if (QCoreApplication *app = QCoreApplication::instance()) me->moveToThread(app->thread());
	return me;
}

ConferenceCore::ConferenceCore(const std::shared_ptr<kestrova::Conference> &conference) : QObject(nullptr) {
	// The start is the moment this mirror is made, not a time taken from the conference;
	// getElapsedSeconds counts from it.
	mStartDate = QDateTime::currentDateTime();
	QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
	// The lines below read the conference directly, which is allowed only in the core thread.
	// After create has moved the object, its members belong to the UI thread and new values must
	// arrive through the bridge.
	Thread::mustBeInKestrovaThread(getClassName());
	mConferenceModel = ConferenceModel::create(conference);
	mSubject = UtilsBase::coreStringToAppString(conference->getSubject());
	mParticipantDeviceCount = int(conference->getParticipantDeviceList().size());
	if (const auto speaker = conference->getActiveSpeakerParticipantDevice())
		mActiveSpeakerDevice = ParticipantDeviceCore::create(speaker, nullptr);
	mIsLocalScreenSharing = mConferenceModel->isLocalScreenSharing();
	mIsScreenSharingEnabled = mConferenceModel->isScreenSharingEnabled();
	mIsRecording = conference->isRecording();
	const auto params = conference->getCurrentParams();
	// Without current parameters chat counts as disabled.
	mIsChatEnabled = params && params->chatEnabled();
	mUri = uriOf(conference);
	if (const auto me = conference->getMe()) mMe = ParticipantCore::create(me);
}

ConferenceCore::~ConferenceCore() {
	Thread::mustBeInMainThread("~ConferenceCore");
	// The model is asked to drop its listener while the pointer is still held. Releasing the
	// bridge next makes the weak references in the setSelf handlers fail, so a later model signal
	// returns without posting anything.
	if (mConferenceModel) emit mConferenceModel->removeListener();
	mConferenceModelConnection = nullptr;
	mConferenceModel = nullptr;
	mMe = nullptr;
	mActiveSpeakerDevice = nullptr;
}

void ConferenceCore::setSelf(QSharedPointer<ConferenceCore> me) {
	mConferenceModelConnection = Bridge::create(me, mConferenceModel);
	// The handlers capture the bridge and the model weakly. A lambda lives as long as its
	// connection, so a strong capture would keep both alive after the mirror let go of them. Each
	// handler takes a strong reference just for its own run, and the posted calls carry one until
	// they are done.
	const QWeakPointer<Bridge> bridge = mConferenceModelConnection;
	const std::weak_ptr<ConferenceModel> held = mConferenceModel;
	auto *model = mConferenceModel.get();
	// Posts a new mirror of the device to the UI thread as the active speaker.
	const auto postSpeaker = [](const QSharedPointer<Bridge> &connection,
	                            const std::shared_ptr<kestrova::ParticipantDevice> &device) {
		// The device mirror is built here, in the thread of the caller, and only the finished
		// pointer crosses to the UI thread.
		auto mirror = ParticipantDeviceCore::create(device, nullptr);
		connection->invokeToCore([connection, mirror] { connection->mCore->setActiveSpeakerDevice(mirror); });
	};
	const auto postCount = [](const QSharedPointer<Bridge> &connection, int count) {
		connection->invokeToCore([connection, count] { connection->mCore->setParticipantDeviceCount(count); });
	};

	// The receiver lives in the UI thread, so a default connection would queue the handler there.
	// Direct connections keep this and the other model handlers in the emitting thread, where the
	// conference may be read.
	connect(
	    model, &ConferenceModel::activeSpeakerParticipantDevice, this,
	    [bridge, postSpeaker](const std::shared_ptr<kestrova::Conference> &,
	                          const std::shared_ptr<kestrova::ParticipantDevice> &device) {
		    if (const auto connection = bridge.toStrongRef()) postSpeaker(connection, device);
	    },
	    Qt::DirectConnection);
	connect(
	    model, &ConferenceModel::conferenceStateChanged, this,
	    [bridge, held, postSpeaker, postCount](const std::shared_ptr<kestrova::Conference> &conference,
	                                           kestrova::Conference::State state) {
		    const auto connection = bridge.toStrongRef();
		    const auto current = held.lock();
		    if (!connection || !current) return;
		    // The count is posted on every state change, not only on Created, and is read from the
		    // model before the post so that the UI thread never queries it.
		    postCount(connection, current->getParticipantDeviceCount());
		    if (state == kestrova::Conference::State::Created) {
			    if (const auto speaker = conference->getActiveSpeakerParticipantDevice()) {
				    postSpeaker(connection, speaker);
				    const QString uri = uriOf(conference);
				    // Written straight to the member, so the change is announced even when the URI
				    // equals the one held, unlike in setUri.
				    connection->invokeToCore([connection, uri] {
					    connection->mCore->mUri = uri;
					    emit connection->mCore->conferenceUriChanged();
				    });
			    } else if (std::shared_ptr<kestrova::ParticipantDevice> device; fallbackSpeaker(conference, device)) {
				    postSpeaker(connection, device);
			    }
		    }
		    // Emitted from here, after the posts: its receivers in the UI thread get it queued behind
		    // them. The lock keeps the mirror alive for the length of the emission.
		    if (!connection->tryLock()) return;
		    emit connection->mCore->conferenceStateChanged(state);
		    // Must follow every successful tryLock; keep any new return out of the lines between
		    // them.
		    connection->unlock();
	    },
	    Qt::DirectConnection);
	connect(
	    model, &ConferenceModel::participantDeviceCountChanged, this,
	    [bridge, postSpeaker, postCount](const std::shared_ptr<kestrova::Conference> &conference, int count) {
		    const auto connection = bridge.toStrongRef();
		    if (!connection) return;
		    // The speaker is posted before the count, so by the time participantDeviceCountChanged
		    // reaches QML the new speaker is in place. If the conference names no speaker and the
		    // fallback finds none, the previous speaker stays.
		    if (const auto speaker = conference->getActiveSpeakerParticipantDevice())
			    postSpeaker(connection, speaker);
		    else if (std::shared_ptr<kestrova::ParticipantDevice> device; fallbackSpeaker(conference, device))
			    postSpeaker(connection, device);
		    postCount(connection, count);
	    },
	    Qt::DirectConnection);
	connect(
	    model, &ConferenceModel::isLocalScreenSharingChanged, this,
	    [bridge, held](bool) {
		    const auto connection = bridge.toStrongRef();
		    const auto current = held.lock();
		    if (!connection || !current) return;
		    // The signal's own argument is ignored and the model's current value is read instead.
		    // It is copied into a local here, so the posted call carries a plain bool.
		    const bool sharing = current->isLocalScreenSharing();
		    connection->invokeToCore([connection, sharing] { connection->mCore->setIsLocalScreenSharing(sharing); });
	    },
	    Qt::DirectConnection);
	connect(
	    model, &ConferenceModel::isScreenSharingEnabledChanged, this,
	    [bridge, held](bool) {
		    const auto connection = bridge.toStrongRef();
		    const auto current = held.lock();
		    if (!connection || !current) return;
		    // Same pattern as for local sharing: read from the model here, compare and announce in
		    // the UI thread.
		    const bool enabled = current->isScreenSharingEnabled();
		    connection->invokeToCore([connection, enabled] { connection->mCore->setIsScreenSharingEnabled(enabled); });
	    },
	    Qt::DirectConnection);
	// The one request that goes from the UI to the model. Nothing is changed in the mirror here;
	// the new state comes back through the two screen sharing signals above.
	connect(this, &ConferenceCore::lToggleScreenSharing, this, [bridge, held] {
		const auto connection = bridge.toStrongRef();
		if (!connection) return;
		// Only the weak model pointer travels with the call, so a toggle still queued when the
		// model is gone does nothing.
		connection->invokeToModel([held] {
			if (const auto current = held.lock()) current->toggleScreenSharing();
		});
	});
	// The participant events, passed on to the lists.
	const auto relay = [bridge](void (ConferenceCore::*signal)()) {
		// Builds one handler per signal from a pointer to the member signal. The handler takes no
		// parameters, so Qt drops whatever arguments the model's signal carries; a list that needs
		// details has to read them itself.
		return [bridge, signal] {
			if (const auto connection = bridge.toStrongRef())
				connection->invokeToCore([connection, signal] { emit(connection->mCore->*signal)(); });
		};
	};
	connect(model, &ConferenceModel::participantAdminStatusChanged, this,
	        relay(&ConferenceCore::participantAdminStatusChanged), Qt::DirectConnection);
	connect(model, &ConferenceModel::participantAdded, this, relay(&ConferenceCore::participantAdded),
	        Qt::DirectConnection);
	connect(model, &ConferenceModel::participantRemoved, this, relay(&ConferenceCore::participantRemoved),
	        Qt::DirectConnection);
	// Not done through relay because the device has to travel with the event; the shared pointer
	// in the lambda keeps it alive until the UI thread has emitted.
	connect(
	    model, &ConferenceModel::participantDeviceAdded, this,
	    [bridge](const std::shared_ptr<kestrova::ParticipantDevice> &device) {
		    if (const auto connection = bridge.toStrongRef())
			    connection->invokeToCore(
			        [connection, device] { emit connection->mCore->participantDeviceAdded(device); });
	    },
	    Qt::DirectConnection);
	connect(
	    model, &ConferenceModel::participantDeviceRemoved, this,
	    [bridge](const std::shared_ptr<const kestrova::ParticipantDevice> &device) {
		    const auto connection = bridge.toStrongRef();
		    // The address is turned into text before the post, so the UI thread gets a string and
		    // not the device. This is the full address, whereas uriOf gives the URI part alone, so
		    // the two forms should not be compared with each other.
		    const auto address = device ? device->getAddress() : nullptr;
		    if (!connection) return;
		    const QString unique = address ? UtilsBase::coreStringToAppString(address->asString()) : QString();
		    connection->invokeToCore(
		        [connection, unique] { emit connection->mCore->participantDeviceRemoved(unique); });
	    },
	    Qt::DirectConnection);
}

std::shared_ptr<ConferenceModel> ConferenceCore::getModel() const {
	return mConferenceModel;
}

QSharedPointer<ParticipantCore> ConferenceCore::getMe() const {
	return mMe;
}

ParticipantGui *ConferenceCore::getMeGui() const {
	return new ParticipantGui(mMe);
}

ParticipantDeviceCore *ConferenceCore::getActiveSpeakerDevice() const {
	// The raw pointer stays valid only while this device is the active speaker or someone else
	// holds it; the next change of speaker may free it. Don't store it.
	return mActiveSpeakerDevice.get();
}

ParticipantDeviceGui *ConferenceCore::getActiveSpeakerDeviceGui() const {
	// Each call makes a new handle, which shares the device mirror and so keeps it alive past a
	// change of speaker.
	return mActiveSpeakerDevice ? new ParticipantDeviceGui(mActiveSpeakerDevice) : nullptr;
}

QDateTime ConferenceCore::getStartDate() const {
	return mStartDate;
}

bool ConferenceCore::isRecording() const {
	return mIsRecording;
}

bool ConferenceCore::isChatEnabled() const {
	return mIsChatEnabled;
}

QString ConferenceCore::getSubject() const {
	return mSubject;
}

QString ConferenceCore::getUri() const {
	return mUri;
}

int ConferenceCore::getParticipantDeviceCount() const {
	return mParticipantDeviceCount;
}

bool ConferenceCore::isLocalScreenSharing() const {
	return mIsLocalScreenSharing;
}

bool ConferenceCore::isScreenSharingEnabled() const {
	return mIsScreenSharingEnabled;
}

qint64 ConferenceCore::getElapsedSeconds() const {
	// Worked out at each call: a mirror made at 10:00:00 and asked at 10:01:30 answers 90. No
	// signal marks the passing time, so a display has to ask again.
	return mStartDate.secsTo(QDateTime::currentDateTime());
}

void ConferenceCore::setSubject(const QString &subject) {
	// As in the setters below, an equal value returns early, so QML bindings are not evaluated
	// again for nothing.
	if (mSubject == subject) return;
	mSubject = subject;
	emit subjectChanged();
}

void ConferenceCore::setRecording(bool recording) {
	if (mIsRecording == recording) return;
	mIsRecording = recording;
	emit isRecordingChanged();
}

void ConferenceCore::setUri(const QString &uri) {
	if (mUri == uri) return;
	mUri = uri;
	emit conferenceUriChanged();
}

void ConferenceCore::setParticipantDeviceCount(int count) {
	if (mParticipantDeviceCount == count) return;
	mParticipantDeviceCount = count;
	emit participantDeviceCountChanged();
}

void ConferenceCore::setIsReady(bool ready) {
	// The setters with this check write members that the UI thread reads without a lock; from the
	// core thread they must be reached through invokeToCore.
	Thread::mustBeInMainThread(log().arg("void ConferenceCore::setIsReady(bool)"));
	if (mIsReady == ready) return;
	mIsReady = ready;
	emit isReadyChanged();
}

void ConferenceCore::setIsLocalScreenSharing(bool sharing) {
	Thread::mustBeInMainThread(log().arg("void ConferenceCore::setIsLocalScreenSharing(bool)"));
	if (mIsLocalScreenSharing == sharing) return;
	mIsLocalScreenSharing = sharing;
	emit isLocalScreenSharingChanged();
}

void ConferenceCore::setIsScreenSharingEnabled(bool enabled) {
	Thread::mustBeInMainThread(log().arg("void ConferenceCore::setIsScreenSharingEnabled(bool)"));
	if (mIsScreenSharingEnabled == enabled) return;
	mIsScreenSharingEnabled = enabled;
	emit isScreenSharingEnabledChanged();
}

void ConferenceCore::setActiveSpeakerDevice(const QSharedPointer<ParticipantDeviceCore> &device) {
	// Compares pointers, not addresses. postSpeaker builds a new mirror each time, so the same
	// device posted twice counts as two changes and is announced twice.
	if (mActiveSpeakerDevice == device) return;
	mActiveSpeakerDevice = device;
	qDebug().noquote() << log().arg(QStringLiteral("Changing active speaker device to %1")
	                                    .arg(device ? device->getAddress() : QStringLiteral("None")));
	emit activeSpeakerDeviceChanged();
}
