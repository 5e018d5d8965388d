/*
 * Stands between one core conference and the rest of the program. Requests go down to mMonitor,
 * the watched conference, on the core's thread; the core's callbacks arrive in the "on" methods,
 * which mostly log them and emit them again as Qt signals. Instances come from create(), because
 * registering as a listener needs a shared pointer to the finished object. Screen sharing is
 * switched by updating the conference's call with new parameters, and the model listens to its own
 * isScreenSharingEnabledChanged to adapt the layout.
 */
#include "ConferenceModel.h"

#include "model/core/CoreModel.h"
#include "model/tool/ToolModel.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"

#include <QDebug>
#include <kestrova/address.h>
#include <kestrova/call.h>
#include <kestrova/core.h>
#include <kestrova/media.h>

DEFINE_ABSTRACT_OBJECT(ConferenceModel)

namespace {
QString addressText(const std::shared_ptr<const kestrova::ParticipantDevice> &device) {
	// Empty for a null device and for one without an address, so a log line can be built without
	// testing either.
	const auto address = device ? device->getAddress() : nullptr;
	return address ? UtilsBase::coreStringToAppString(address->asString()) : QString();
}
QString uriText(const std::shared_ptr<const kestrova::Participant> &participant) {
	const auto address = participant ? participant->getAddress() : nullptr;
	return address ? UtilsBase::coreStringToAppString(address->asStringUriOnly()) : QString();
}
const char *boolText(bool value) {
	return value ? "true" : "false";
}
int meDeviceCount(const std::shared_ptr<kestrova::Conference> &conference) {
	// Zero when there is no conference or it has no "me" yet. Two or more means that the local
	// participant is present with several devices.
	const auto me = conference ? conference->getMe() : nullptr;
	return me ? int(me->getDevices().size()) : 0;
}
} // namespace

std::shared_ptr<ConferenceModel> ConferenceModel::create(const ConferencePtr &conference) {
	auto model = UtilsBase::makeQObject_ptr<ConferenceModel>(conference);
	// Not possible in the constructor, where no shared_ptr owns the model yet. The pointer given
	// shares ownership with model and only changes the type to the listener interface.
	model->setSelf(std::shared_ptr<kestrova::ConferenceListener>(model, model.get()));
	return model;
}

ConferenceModel::ConferenceModel(const ConferencePtr &conference, QObject *parent)
    : ::Listener<kestrova::Conference, kestrova::ConferenceListener>(conference, parent) {
	Thread::mustBeInKestrovaThread(getClassName());
	qDebug().noquote() << "[ConferenceModel] new " << this << ", SDKModel=" << conference.get();
	// Connected during construction, so it comes before the connections others make. Qt calls
	// slots in the order of connection, and the layout is thus handled before a directly connected
	// receiver hears of the sharing.
	connect(this, &ConferenceModel::isScreenSharingEnabledChanged, this,
	        &ConferenceModel::onIsScreenSharingEnabledChanged);
}

ConferenceModel::~ConferenceModel() {
	Thread::mustBeInKestrovaThread("~ConferenceModel");
}

void ConferenceModel::checkThread(const char *signature) const {
	Thread::mustBeInKestrovaThread(log().arg(QString::fromLatin1(signature)));
}

// Operations -------------------------------------------------------------------------------------

void ConferenceModel::terminate() {
	checkThread("void ConferenceModel::terminate()");
	mMonitor->terminate();
}

void ConferenceModel::addParticipant(const std::shared_ptr<kestrova::Address> &address) {
	checkThread("void ConferenceModel::addParticipant(const std::shared_ptr<kestrova::Address> &)");
	mMonitor->addParticipant(address);
}

void ConferenceModel::removeParticipant(const std::shared_ptr<kestrova::Participant> &participant) {
	checkThread("void ConferenceModel::removeParticipant(const std::shared_ptr<kestrova::Participant> &)");
	mMonitor->removeParticipant(participant);
}

void ConferenceModel::removeParticipant(const std::shared_ptr<kestrova::Address> &address) {
	checkThread("void ConferenceModel::removeParticipant(const std::shared_ptr<kestrova::Address> &)");
	if (!address) return;
	const std::string uri = address->asStringUriOnly();
	for (const auto &participant : mMonitor->getParticipantList()) {
		const auto own = participant->getAddress();
		// The loop goes on after a match, so each entry with this URI is removed. When none
		// matches, nothing happens and nothing is reported. Participants without an address are
		// passed over.
		if (own && own->asStringUriOnly() == uri) mMonitor->removeParticipant(participant);
	}
}

void ConferenceModel::setParticipantAdminStatus(const std::shared_ptr<kestrova::Participant> participant, bool status) {
	checkThread("void ConferenceModel::setParticipantAdminStatus(const std::shared_ptr<kestrova::Participant>, bool)");
	mMonitor->setParticipantAdminStatus(participant, status);
}

int ConferenceModel::getParticipantDeviceCount() const {
	checkThread("int ConferenceModel::getParticipantDeviceCount() const");
	// Counts devices, not people: a participant present with two devices counts twice. The
	// callbacks for added and removed participants and devices send this number with
	// participantDeviceCountChanged.
	return int(mMonitor->getParticipantDeviceList().size());
}

std::shared_ptr<kestrova::ChatRoom> ConferenceModel::getChatRoom() const {
	return mMonitor->getChatRoom();
}

void ConferenceModel::setMicrophoneMuted(bool isMuted) {
	checkThread("void ConferenceModel::setMicrophoneMuted(bool)");
	mMonitor->setMicrophoneMuted(isMuted);
	// Emitted from here with the value asked for, also when the microphone was already in that
	// state. Receivers must accept a repeated value.
	emit microphoneMutedChanged(isMuted);
}

// Nothing asks for these two; the conference records only as the server decides.
void ConferenceModel::startRecording() {
	checkThread("void ConferenceModel::startRecording()");
}

void ConferenceModel::setRecordFile(const std::string &) {
	checkThread("void ConferenceModel::setRecordFile(const std::string &)");
}

void ConferenceModel::stopRecording() {
	checkThread("void ConferenceModel::stopRecording()");
	mMonitor->stopRecording();
}

void ConferenceModel::setInputAudioDevice(const std::shared_ptr<kestrova::AudioDevice> &device) {
	checkThread("void ConferenceModel::setInputAudioDevice(const std::shared_ptr<kestrova::AudioDevice> &)");
	mMonitor->setInputAudioDevice(device);
	// The signal carries the device's name, not the device. A null device is still handed to the
	// conference and is announced with an empty name.
	emit inputAudioDeviceChanged(device ? device->getDeviceName() : std::string());
}

std::shared_ptr<const kestrova::AudioDevice> ConferenceModel::getInputAudioDevice() const {
	checkThread("std::shared_ptr<const kestrova::AudioDevice> ConferenceModel::getInputAudioDevice() const");
	return mMonitor->getInputAudioDevice();
}

void ConferenceModel::setOutputAudioDevice(const std::shared_ptr<kestrova::AudioDevice> &device) {
	checkThread("void ConferenceModel::setOutputAudioDevice(const std::shared_ptr<kestrova::AudioDevice> &)");
	mMonitor->setOutputAudioDevice(device);
	emit outputAudioDeviceChanged(device ? device->getDeviceName() : std::string());
}

std::shared_ptr<const kestrova::AudioDevice> ConferenceModel::getOutputAudioDevice() const {
	checkThread("std::shared_ptr<const kestrova::AudioDevice> ConferenceModel::getOutputAudioDevice() const");
	return mMonitor->getOutputAudioDevice();
}

// Screen sharing ---------------------------------------------------------------------------------

std::shared_ptr<kestrova::CallParams> ConferenceModel::freshCallParams() const {
	// Made anew for each change, so that an update starts from the call as it is now and not from
	// parameters kept earlier. Null when no core runs. The call is not tested here: callers test
	// it themselves before they update it.
	const auto core = CoreModel::currentCore();
	return core ? core->createCallParams(mMonitor->getCall()) : nullptr;
}

void ConferenceModel::toggleScreenSharing() {
	checkThread("void ConferenceModel::toggleScreenSharing()");
	// Three cases follow. Nobody shares: sharing starts. The local device shares: sharing stops.
	// Another device shares: the request is dropped without a change.
	const auto sharing = mMonitor->getScreenSharingParticipantDevice();
	if (sharing && !ToolModel::isLocal(mMonitor, sharing)) return; // somebody else shares
	const bool enable = !sharing;
	auto params = freshCallParams();
	if (params) {
		params->enableScreenSharing(enable);
		if (enable) {
			// The layout that onIsScreenSharingEnabledChanged() puts in place of a grid with
			// video. Setting it here lets the update that starts the sharing carry it too.
			params->setConferenceVideoLayout(kestrova::Conference::Layout::ActiveSpeaker);
			params->enableVideo(true);
			const auto direction = params->getVideoDirection();
			// Sending is added and receiving stays as it was: RecvOnly becomes SendRecv, SendRecv
			// stays, and a direction that does not receive becomes SendOnly. Stopping skips this
			// block and leaves layout, video and direction as the parameters hold them.
			params->setVideoDirection(direction == kestrova::MediaDirection::RecvOnly ||
			                                  direction == kestrova::MediaDirection::SendRecv
			                              ? kestrova::MediaDirection::SendRecv
			                              : kestrova::MediaDirection::SendOnly);
		}
	}
	// Covers both a missing core and parameters that do not hold together. The call is touched
	// only by update() below, so a return from here leaves it unchanged.
	if (!params || !params->isValid()) {
		qCritical().noquote() << log().arg("Cannot toggle screen sharing because parameters are invalid");
		return;
	}
	const auto call = mMonitor->getCall();
	if (!call) {
		qCritical().noquote() << log().arg(
		    "Cannot toggle screen sharing because call associated to this conference is null");
		return;
	}
	// Only asks for the change. No sharing signal is emitted here: receivers hear of it when the
	// conference reports the device's new state to onParticipantDeviceScreenSharingChanged().
	call->update(params);
	qInfo().noquote() << log().arg(QStringLiteral("Toggling screen sharing %1, direction=%2")
	                                   .arg(enable ? 1 : 0)
	                                   .arg(int(params->getVideoDirection())));
}

bool ConferenceModel::isLocalScreenSharing() const {
	// True only while the sharing device is the local one; isScreenSharingEnabled() is true
	// whoever shares.
	const auto device = mMonitor->getScreenSharingParticipantDevice();
	return device && ToolModel::isLocal(mMonitor, device);
}

bool ConferenceModel::isScreenSharingEnabled() const {
	return mMonitor && mMonitor->getScreenSharingParticipant() != nullptr;
}

void ConferenceModel::onIsScreenSharingEnabledChanged() {
	// Runs both when sharing starts and when it ends, since the signal's value is not taken. A
	// grid replaced at the start is not brought back at the end.
	auto params = freshCallParams();
	if (!params) return;
	qInfo().noquote() << log().arg(QStringLiteral("Old Layout=%1").arg(int(params->getConferenceVideoLayout())));
	// Only a grid with video gives way. A grid in a call without video keeps its layout, as does a
	// call already showing the active speaker.
	if (params->getConferenceVideoLayout() == kestrova::Conference::Layout::Grid && params->videoEnabled())
		params->setConferenceVideoLayout(kestrova::Conference::Layout::ActiveSpeaker);
	const auto call = mMonitor->getCall();
	if (call) call->update(params);
}

// Callbacks --------------------------------------------------------------------------------------

void ConferenceModel::onActiveSpeakerParticipantDevice(const ConferencePtr &conference, const DevicePtr &device) {
	qDebug().noquote() << "onActiveSpeakerParticipantDevice: " << (device ? addressText(device) : QString("NULL"));
	// The signal carries the active speaker the conference names at this moment. The device given
	// to the callback serves only the log line, so the two can differ if the speaker has changed
	// since.
	emit activeSpeakerParticipantDevice(conference, conference->getActiveSpeakerParticipantDevice());
}

void ConferenceModel::onParticipantAdded(const ConferencePtr &conference,
                                         const std::shared_ptr<kestrova::Participant> &participant) {
	qInfo().noquote() << "onParticipant Added" << uriText(participant);
	// The participant is announced before the count, so a directly connected receiver of the count
	// already knows who was added. The count is read after that from mMonitor.
	emit participantAdded(participant);
	emit participantDeviceCountChanged(conference, getParticipantDeviceCount());
}

void ConferenceModel::onParticipantRemoved(const ConferencePtr &conference,
                                           const std::shared_ptr<const kestrova::Participant> &participant) {
	qInfo().noquote() << "onParticipant Removed" << uriText(participant);
	// The same order as for an addition: first who left, then the number of devices that remain.
	emit participantRemoved(participant);
	emit participantDeviceCountChanged(conference, getParticipantDeviceCount());
}

void ConferenceModel::onParticipantAdminStatusChanged(const ConferencePtr &,
                                                      const std::shared_ptr<const kestrova::Participant> &participant) {
	qInfo().noquote() << "onParticipantAdminStatusChanged";
	emit participantAdminStatusChanged(participant);
}

void ConferenceModel::onParticipantDeviceAdded(const ConferencePtr &conference,
                                               const std::shared_ptr<kestrova::ParticipantDevice> &device) {
	qInfo().noquote() << "onParticipantDeviceAdded";
	const int mine = meDeviceCount(conference);
	qInfo().noquote() << "Me devices : " << mine;
	// Two or more also proves that getMe() is not null, as meDeviceCount() gives 0 without it, so
	// the loop uses it untested.
	if (mine >= 2)
		for (const auto &own : conference->getMe()->getDevices())
			qDebug().noquote() << "\t--> " << addressText(own);
	emit participantDeviceAdded(device);
	emit participantDeviceCountChanged(conference, getParticipantDeviceCount());
}

void ConferenceModel::onParticipantDeviceRemoved(const ConferencePtr &conference, const DevicePtr &device) {
	qDebug().noquote() << "onParticipantDeviceRemoved: " << addressText(device) << " isInConf?["
	                   << boolText(device->isInConference()) << "]";
	qDebug().noquote() << "Me devices : " << meDeviceCount(conference);
	// A device that leaves while sharing takes its sharing with it. This is announced before the
	// removal, so the layout is adapted and direct receivers learn of the end of sharing while
	// they still know the device.
	if (device->screenSharingEnabled()) emit isScreenSharingEnabledChanged(false);
	emit participantDeviceRemoved(device);
	emit participantDeviceCountChanged(conference, getParticipantDeviceCount());
}

void ConferenceModel::onParticipantDeviceStateChanged(const ConferencePtr &conference, const DevicePtr &device,
                                                      kestrova::ParticipantDevice::State state) {
	qDebug().noquote() << "onParticipantDeviceStateChanged: " << addressText(device) << " isInConf?["
	                   << boolText(device->isInConference()) << "] " << int(state);
	emit participantDeviceStateChanged(conference, device, state);
}

void ConferenceModel::onParticipantDeviceMediaCapabilityChanged(const ConferencePtr &, const DevicePtr &device) {
	qInfo().noquote() << "onParticipantDeviceMediaCapabilityChanged: "
	                  << int(device->getStreamCapability(kestrova::StreamType::Video))
	                  << ". Device: " << addressText(device);
	// The signal names only the device. The video capability read above is for the log, and
	// receivers ask the device for the streams that matter to them.
	emit participantDeviceMediaCapabilityChanged(device);
}

void ConferenceModel::onParticipantDeviceMediaAvailabilityChanged(const ConferencePtr &, const DevicePtr &device) {
	qInfo().noquote() << "onParticipantDeviceMediaAvailabilityChanged: video stream available ="
	                  << boolText(device->getStreamAvailability(kestrova::StreamType::Video))
	                  << ". Device: " << addressText(device);
	emit participantDeviceMediaAvailabilityChanged(device);
}

void ConferenceModel::onParticipantDeviceIsSpeakingChanged(const ConferencePtr &, const DevicePtr &device,
                                                           bool isSpeaking) {
	emit participantDeviceIsSpeakingChanged(device, isSpeaking);
}

void ConferenceModel::onParticipantDeviceScreenSharingChanged(const ConferencePtr &conference, const DevicePtr &device,
                                                              bool enabled) {
	qInfo().noquote() << log().arg(QStringLiteral("onParticipantDeviceScreenSharingChanged: %1. Enabled:%2")
	                                   .arg(addressText(device), boolText(enabled)));
	// From the narrowest signal to the widest: the device's own, the local one if the device is
	// ours, then the one for the whole conference, which also runs
	// onIsScreenSharingEnabledChanged(). When a remote device starts sharing, only the first and
	// the last are emitted.
	emit participantDeviceScreenSharingChanged(device, enabled);
	if (ToolModel::isLocal(conference, device)) emit isLocalScreenSharingChanged(enabled);
	emit isScreenSharingEnabledChanged(enabled);
}

void ConferenceModel::onStateChanged(const ConferencePtr &conference, kestrova::Conference::State state) {
	qInfo().noquote() << log().arg(QStringLiteral("onStateChanged:%1").arg(int(state)));
	if (state == kestrova::Conference::State::Created) {
		// On Created the conference may already hold devices and a running screen share, for which
		// no change need follow. Both are announced here so that receivers start from the right
		// values. The count comes from the conference given to the callback.
		emit participantDeviceCountChanged(conference, int(conference->getParticipantDeviceList().size()));
		if (conference->getScreenSharingParticipant()) emit isScreenSharingEnabledChanged(true);
	}
	// Comes last, so that a direct receiver of Created already has the device count and the
	// sharing state.
	emit conferenceStateChanged(conference, state);
}

void ConferenceModel::onSubjectChanged(const ConferencePtr &, const std::string &subject) {
	qInfo().noquote() << "onSubjectChanged";
	emit subjectChanged(subject);
}

void ConferenceModel::onAudioDeviceChanged(const ConferencePtr &,
                                           const std::shared_ptr<const kestrova::AudioDevice> &) {
	qDebug().noquote() << "onAudioDeviceChanged is not yet implemented.";
}

void ConferenceModel::onParticipantDeviceIsMuted(const ConferencePtr &conference, const DevicePtr &device,
                                                 bool isMuted) {
	// Concerns the device named in the report. A change asked for through setMicrophoneMuted() is
	// announced separately, by microphoneMutedChanged.
	emit participantDeviceIsMuted(conference, device, isMuted);
}
