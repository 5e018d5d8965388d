/*
 * Drives one call of the core from the core thread and turns its callbacks into Qt signals.
 * Actions go straight to the call in mMonitor, or, for video, layout and record file, through
 * updateParams(), which applies changed parameters to the running call. onStateChanged() ties the
 * rest together: when the streams run it stores the conference, starts the duration timer, reports
 * the video flags and then derives the layout from that conference. On an error or the end it
 * stops that timer and reports the reason as text. The microphone level is polled by a second
 * timer for as long as the model lives.
 */
#include "CallModel.h"

#include "model/cli/LogText.h"
#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"
#include "model/tool/ToolModel.h"
#include "model/videoSource/VideoSourceDescriptorModel.h"
#include "tool/TranslatedText.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"

#include <QDebug>
#include <QMetaEnum>
#include <cstdint>
#include <kestrova/address.h>
#include <kestrova/conference.h>
#include <kestrova/core.h>
#include <kestrova/error_info.h>
#include <kestrova/factory.h>
#include <kestrova/media.h>
#include <kestrova/video_source.h>

DEFINE_ABSTRACT_OBJECT(CallModel)

namespace {
// Prefix for activateLocalVideo(), which runs without an object and so cannot use log(). The first
// arg() puts a text holding its own %1 and %2 in place of %1; the next arg() calls then fill
// those.
const QString Log = QStringLiteral("[CallModel]: %1");
constexpr int DurationIntervalMs = 1000;
// Twenty level updates a second, against one a second for duration and quality.
constexpr int MicroVolumeIntervalMs = 50;
// Length of the local tone, for keys sent and tones received alike.
constexpr int DtmfDurationMs = 200;

struct ReasonText {
	kestrova::Reason reason;
	TranslatedText text;
};
// Each row holds a reason, the translation key, the English text and the context.
// QT_TRANSLATE_NOOP only marks the key for Qt's translation tools; translating is left to
// errorText(), when it finds the row. A reason without a row gives an empty text.
const ReasonText ErrorTexts[] = {
    {kestrova::Reason::NoResponse,
     {QT_TRANSLATE_NOOP("CallModel", "call_error_no_response_toast"), "No response", "CallModel"}},
    {kestrova::Reason::Forbidden,
     {QT_TRANSLATE_NOOP("CallModel", "call_error_forbidden_resource_toast"), "403 : Forbidden resource", "CallModel"}},
    {kestrova::Reason::Declined,
     {QT_TRANSLATE_NOOP("CallModel", "call_error_user_declined_toast"), "User declined the call", "CallModel"}},
    {kestrova::Reason::NotFound,
     {QT_TRANSLATE_NOOP("CallModel", "call_error_user_not_found_toast"), "User was not found", "CallModel"}},
    {kestrova::Reason::NotAnswered,
     {QT_TRANSLATE_NOOP("CallModel", "call_error_not_answered_toast"), "Request timeout", "CallModel"}},
    {kestrova::Reason::Busy,
     {QT_TRANSLATE_NOOP("CallModel", "call_error_user_busy_toast"), "User is busy", "CallModel"}},
    {kestrova::Reason::IOError,
     {QT_TRANSLATE_NOOP("CallModel", "call_error_io_error_toast"), "Unavailable service or network error",
      "CallModel"}},
    {kestrova::Reason::DoNotDisturb,
     {QT_TRANSLATE_NOOP("CallModel", "call_error_do_not_disturb_toast"), "User cannot be disturbed", "CallModel"}},
    {kestrova::Reason::NotAcceptable,
     {QT_TRANSLATE_NOOP("CallModel", "call_error_incompatible_media_params_toast"), "User can't accept your call",
      "CallModel"}},
    {kestrova::Reason::TemporarilyUnavailable,
     {QT_TRANSLATE_NOOP("CallModel", "call_error_temporarily_unavailable_toast"), "Temporarily unavailable",
      "CallModel"}},
    {kestrova::Reason::ServerTimeout,
     {QT_TRANSLATE_NOOP("CallModel", "call_error_server_timeout_toast"), "Server timeout", "CallModel"}},
};

// Tells whether the side that owns this direction sends video. Applied to the remote parameters it
// therefore answers whether there is remote video to show.
bool sends(kestrova::MediaDirection direction) {
	return direction == kestrova::MediaDirection::SendOnly || direction == kestrova::MediaDirection::SendRecv;
}

const char *boolText(bool value) {
	return value ? "true" : "false";
}

// valueToKey() returns null for a value the enum does not have, which gives an empty name here
// rather than a failure.
QString layoutName(KestrovaEnums::ConferenceLayout layout) {
	return QString::fromLatin1(QMetaEnum::fromType<KestrovaEnums::ConferenceLayout>().valueToKey(int(layout)));
}
} // namespace

CallModel::CallModel(const CallPtr &call, QObject *parent)
    : ::Listener<kestrova::Call, kestrova::CallListener>(call, parent) {
	qDebug().noquote() << "[CallModel] new" << this << " / SDKModel=" << call.get();
	Thread::mustBeInKestrovaThread(getClassName());
	// Only configured here: this timer starts in onStateChanged() once the streams run, so no
	// duration is reported while the call is still ringing.
	mDurationTimer.setInterval(DurationIntervalMs);
	mDurationTimer.setSingleShot(false);
	connect(&mDurationTimer, &QTimer::timeout, this, [this] {
		if (mMonitor) emit durationChanged(mMonitor->getDuration());
	});
	// Quality shares the one-second tick of the duration, so both stop together when the call
	// ends.
	connect(&mDurationTimer, &QTimer::timeout, this, [this] {
		if (mMonitor) emit qualityUpdated(mMonitor->getCurrentQuality());
	});
	mMicroVolumeTimer.setInterval(MicroVolumeIntervalMs);
	mMicroVolumeTimer.setSingleShot(false);
	connect(&mMicroVolumeTimer, &QTimer::timeout, this, [this] {
		if (mMonitor) emit microphoneVolumeChanged(microphoneLevel(mMonitor->getRecordVolume()));
	});
	// Runs from construction, whatever the call state, and is stopped only by the destructor.
	mMicroVolumeTimer.start();
}

CallModel::~CallModel() {
	// A QTimer has to be stopped from the thread it lives in, so the check comes before the timers
	// are touched.
	Thread::mustBeInKestrovaThread("~CallModel");
	mConference.reset();
	mDurationTimer.stop();
	mMicroVolumeTimer.stop();
}

void CallModel::checkThread(const char *signature) const {
	Thread::mustBeInKestrovaThread(log().arg(QString::fromLatin1(signature)));
}

// Accepting ------------------------------------------------------------------------------------

std::shared_ptr<kestrova::CallParams> CallModel::createAcceptParams(const CallPtr &call, bool withVideo) {
	const auto core = CoreModel::currentCore();
	auto params = core->createCallParams(call);
	// startRecording() passes no path, so the file has to be in the parameters before any
	// recording begins. setRecordFile() can replace it later.
	params->setRecordFile(UtilsBase::appStringToCoreString(ToolModel::newRecordFilePath(call->getToAddress())));
	// The account whose identity is the address the call reached; else the core's choice stays.
	if (const auto account = ToolModel::findAccount(call->getCallLog()->getLocalAddress())) params->setAccount(account);
	activateLocalVideo(params, withVideo);
	// activateLocalVideo() leaves the camera flag alone, so it is set separately. Accepting
	// without video gives receive-only video with the camera off.
	params->enableCamera(withVideo);
	return params;
}

// The flag chooses the direction, not whether there is video at all: that follows the application
// setting, and without settings video is off. With the setting on and enable false, the result is
// video enabled and RecvOnly, so the remote picture can still arrive.
void CallModel::activateLocalVideo(std::shared_ptr<kestrova::CallParams> &params, bool enable) {
	qInfo().noquote() << Log.arg("Updating call with video enabled = %1 and media direction set to %2")
	                         .arg(params->videoEnabled())
	                         .arg(int(params->getVideoDirection()));
	const auto settings = SettingsModel::getInstance();
	params->enableVideo(settings && settings->getVideoEnabled());
	// Screen sharing needs the sending direction too; without this test, turning one's own video
	// off would also cut a running share.
	const bool send = enable || params->screenSharingEnabled();
	params->setVideoDirection(send ? kestrova::MediaDirection::SendRecv : kestrova::MediaDirection::RecvOnly);
	qInfo().noquote() << Log.arg("Call updated with video enabled = %1 media direction set to %2")
	                         .arg(params->videoEnabled())
	                         .arg(int(params->getVideoDirection()));
}

void CallModel::accept(bool withVideo) {
	checkThread("void CallModel::accept(bool)");
	auto params = createAcceptParams(mMonitor, withVideo);
	qInfo().noquote() << log()
	                         .arg("Accept call with params : enableVideo = %1 | enableCamera = %2")
	                         .arg(params->videoEnabled())
	                         .arg(params->cameraEnabled());
	mMonitor->acceptWithParams(params);
	// Reported at once from what was asked, before the streams run; onStateChanged() later repeats
	// both signals with the values of the running call.
	emit localVideoEnabledChanged(withVideo);
	emit cameraEnabledChanged(withVideo && params->cameraEnabled());
}

// Ends the call with an explicit SIP 603 Decline instead of the plain terminate(), so that the
// refusal carries its own reason.
void CallModel::decline() {
	checkThread("void CallModel::decline()");
	auto errorInfo = kestrova::Factory::get()->createErrorInfo();
	errorInfo->setProtocol("SIP");
	errorInfo->setReason(kestrova::Reason::Declined);
	errorInfo->setProtocolCode(603);
	errorInfo->setPhrase("Decline");
	errorInfo->setWarnings("");
	mMonitor->terminateWithErrorInfo(errorInfo);
}

void CallModel::terminate() {
	checkThread("void CallModel::terminate()");
	mMonitor->terminate();
}

void CallModel::terminateAllCalls() {
	// Reaches the core through this call but ends the calls of the whole core, this one included.
	if (const auto core = mMonitor->getCore()) core->terminateAllCalls();
}

void CallModel::setPaused(bool paused) {
	checkThread("void CallModel::setPaused(bool)");
	const auto conference = mMonitor->getConference();
	if (paused) {
		const auto remote = mMonitor->getRemoteAddress();
		qInfo().noquote() << log().arg("Pausing call")
		                  << (remote ? UtilsBase::coreStringToAppString(remote->asStringUriOnly())
		                             : QStringLiteral("no remote address"));
		// In a conference, pausing means leaving it, and the call itself is not paused; outside
		// one the call is paused directly.
		if (conference)
			conference->leave();
		else
			mMonitor->pause();
	} else {
		// The conference, if any, is entered first; the call is then resumed in both cases.
		if (conference) conference->enter();
		mMonitor->resume();
	}
}

void CallModel::transferTo(const std::shared_ptr<kestrova::Address> &target) {
	checkThread("void CallModel::transferTo(const std::shared_ptr<kestrova::Address> &)");
	// A result of -1 means the transfer was not started. It is only logged: no signal tells the
	// caller.
	if (mMonitor->transferTo(target) == -1)
		qWarning().noquote() << log()
		                            .arg("Unable to transfer: `%1`.")
		                            .arg(target ? UtilsBase::coreStringToAppString(target->asStringUriOnly())
		                                        : QString());
}

void CallModel::transferToAnother(const CallPtr &other) {
	checkThread("void CallModel::transferToAnother(const std::shared_ptr<kestrova::Call> &)");
	if (!other) return;
	// The request is made on the other call with this one as its argument, which is why a failure
	// logs the remote address of the other call.
	if (other->transferToAnother(mMonitor) == -1) {
		const auto remote = other->getRemoteAddress();
		qWarning().noquote() << log()
		                            .arg("Unable to transfer: `%1`.")
		                            .arg(remote ? UtilsBase::coreStringToAppString(remote->asStringUriOnly())
		                                        : QString());
	}
}

// Audio ------------------------------------------------------------------------------------------

void CallModel::setMicrophoneMuted(bool muted) {
	checkThread("void CallModel::setMicrophoneMuted(bool)");
	const auto conference = mMonitor->getConference();
	// Within a conference the mute belongs to the conference, so it is set and read back there;
	// otherwise on the call.
	if (conference)
		conference->setMicrophoneMuted(muted);
	else
		mMonitor->setMicrophoneMuted(muted);
	// Sends the state read back after the change, not the requested one, so listeners see what
	// really applies.
	emit microphoneMutedChanged(conference ? conference->getMicrophoneMuted() : mMonitor->getMicrophoneMuted());
}

void CallModel::setSpeakerMuted(bool muted) {
	checkThread("void CallModel::setSpeakerMuted(bool)");
	mMonitor->setSpeakerMuted(muted);
	emit speakerMutedChanged(muted);
}

// The raw record volume of the call, not the 0 to 1 level that microphoneVolumeChanged carries;
// microphoneLevel() converts between them.
float CallModel::getMicrophoneVolume() const {
	checkThread("float CallModel::getMicrophoneVolume() const");
	return mMonitor->getRecordVolume();
}

// Maps the range -20 to 0 linearly onto 0 to 1 and clamps what lies outside. For example -5 gives
// 15 / 20 = 0.75, -20 gives 0, -35 gives 0 and 3 gives 1.
float CallModel::microphoneLevel(float recordVolume) {
	if (recordVolume < -20) return 0.0f;
	if (recordVolume > 0) return 1.0f;
	return (recordVolume + 20) / 20;
}

void CallModel::setInputAudioDevice(const std::shared_ptr<kestrova::AudioDevice> &device) {
	checkThread("void CallModel::setInputAudioDevice(const std::shared_ptr<kestrova::AudioDevice> &)");
	mMonitor->setInputAudioDevice(device);
	// A null device is reported as an empty name.
	emit inputAudioDeviceChanged(device ? device->getDeviceName() : std::string());
}

std::shared_ptr<const kestrova::AudioDevice> CallModel::getInputAudioDevice() const {
	checkThread("std::shared_ptr<const kestrova::AudioDevice> CallModel::getInputAudioDevice() const");
	return mMonitor->getInputAudioDevice();
}

void CallModel::setOutputAudioDevice(const std::shared_ptr<kestrova::AudioDevice> &device) {
	checkThread("void CallModel::setOutputAudioDevice(const std::shared_ptr<kestrova::AudioDevice> &)");
	mMonitor->setOutputAudioDevice(device);
	emit outputAudioDeviceChanged(device ? device->getDeviceName() : std::string());
}

std::shared_ptr<const kestrova::AudioDevice> CallModel::getOutputAudioDevice() const {
	checkThread("std::shared_ptr<const kestrova::AudioDevice> CallModel::getOutputAudioDevice() const");
	return mMonitor->getOutputAudioDevice();
}

void CallModel::sendDtmf(const QString &dtmf) {
	// Only the first character is sent: "12" sends 1. An empty text, or a character above 255 that
	// would not fit in a char, becomes tone 0.
	const char16_t unit = dtmf.isEmpty() ? 0 : dtmf.at(0).unicode();
	const char tone = unit > 255 ? 0 : char(unit);
	// Keys typed on the keypad may spell a code: the log tells that a key went, not which.
	qInfo().noquote() << log().arg("Send dtmf: %1.").arg(LogText::length(dtmf));
	mMonitor->sendDtmf(tone);
	// Plays the tone locally as well, so the user hears the key.
	if (const auto core = CoreModel::currentCore()) core->playDtmf(tone, DtmfDurationMs);
}

// Video, recording and screen sharing -------------------------------------------------------------

template <class F> void CallModel::updateParams(F &&fn) {
	auto params = CoreModel::currentCore()->createCallParams(mMonitor);
	fn(params);
	mMonitor->update(params);
}

void CallModel::enableVideo(bool enabled) {
	checkThread("void CallModel::enableVideo(bool)");
	// Switches video itself on or off without looking at the application setting or the direction,
	// unlike setLocalVideoEnabled().
	updateParams([enabled](auto &params) { params->enableVideo(enabled); });
}

bool CallModel::videoEnabled() const {
	return mMonitor->getParams()->videoEnabled();
}

void CallModel::setLocalVideoEnabled(bool enabled) {
	checkThread("void CallModel::setLocalVideoEnabled(bool)");
	// Changes the sending side only: the camera flag is left as it is, and switching off still
	// allows the remote video to be received.
	updateParams([enabled](auto &params) { activateLocalVideo(params, enabled); });
}

void CallModel::setCameraEnabled(bool enabled) {
	checkThread("void CallModel::setCameraEnabled(bool)");
	updateParams([this, enabled](auto &params) {
		// The direction goes with the camera: switching the camera on also asks for sending,
		// switching it off falls back to receiving unless the screen is shared.
		activateLocalVideo(params, enabled);
		qInfo().noquote() << log().arg("Enable camera :") << boolText(enabled);
		params->enableCamera(enabled);
	});
}

void CallModel::startRecording() {
	checkThread("void CallModel::startRecording()");
	mMonitor->startRecording();
	// The state is read from the call after the request, so a recording that did not start is
	// reported as not recording.
	emit recordingChanged(mMonitor, mMonitor->getParams()->isRecording());
}

void CallModel::stopRecording() {
	checkThread("void CallModel::stopRecording()");
	mMonitor->stopRecording();
	emit recordingChanged(mMonitor, mMonitor->getParams()->isRecording());
}

void CallModel::setRecordFile(const std::string &path) {
	checkThread("void CallModel::setRecordFile(const std::string &)");
	updateParams([&path](auto &params) { params->setRecordFile(path); });
}

std::string CallModel::getRecordFile() const {
	checkThread("std::string CallModel::getRecordFile() const");
	return mMonitor->getParams()->getRecordFile();
}

void CallModel::setVideoSource(std::shared_ptr<kestrova::VideoSourceDescriptor> descriptor) {
	mMonitor->setVideoSource(descriptor);
	emit videoDescriptorChanged();
}

void CallModel::setVideoSourceDescriptorModel(std::shared_ptr<VideoSourceDescriptorModel> model) {
	// A null model passes a null descriptor on to the call.
	mMonitor->setVideoSource(model ? model->getVideoSourceDescriptor() : nullptr);
	emit videoDescriptorChanged();
}

// Without a source the answer is Display, the same as for a shared display;
// getScreenSharingIndex() tells them apart by returning -1 when there is no source.
KestrovaEnums::VideoSourceScreenSharingType CallModel::getVideoSourceType() const {
	const auto source = mMonitor->getVideoSource();
	return source ? KestrovaEnums::fromKestrova(source->getScreenSharingType())
	              : KestrovaEnums::VideoSourceScreenSharingType::VideoSourceScreenSharingTypeDisplay;
}

int CallModel::getScreenSharingIndex() const {
	const auto source = mMonitor->getVideoSource();
	if (!source || source->getScreenSharingType() != kestrova::VideoSourceScreenSharingType::Display) return -1;
	// For a display, the pointer holds the index as its value and is not an address to follow: a
	// pointer value of 2 gives index 2. It passes through intptr_t because a pointer cannot be
	// cast straight to a narrower int.
	return int(reinterpret_cast<intptr_t>(source->getScreenSharing()));
}

// ZRTP ---------------------------------------------------------------------------------------------

bool CallModel::getAuthenticationTokenVerified() const {
	checkThread("bool CallModel::getAuthenticationTokenVerified() const");
	return mMonitor->getAuthenticationTokenVerified();
}

void CallModel::checkAuthenticationToken(const QString &token) {
	checkThread("void CallModel::checkAuthenticationToken(const QString &)");
	// Nothing is returned here; a result reaches listeners through onAuthenticationTokenVerified()
	// when the core calls it.
	mMonitor->checkAuthenticationTokenSelected(UtilsBase::appStringToCoreString(token));
}

void CallModel::skipZrtpAuthentication() {
	mMonitor->skipZrtpAuthentication();
}

std::string CallModel::getLocalAtuhenticationToken() const {
	return mMonitor->getLocalAuthenticationToken();
}

QStringList CallModel::getRemoteAtuhenticationTokens() const {
	QStringList tokens;
	for (const auto &token : mMonitor->getRemoteAuthenticationTokens())
		tokens << UtilsBase::coreStringToAppString(token);
	return tokens;
}

bool CallModel::getZrtpCaseMismatch() const {
	// The value is the call's ZRTP cache mismatch flag; it has nothing to do with letter case.
	return mMonitor->getZrtpCacheMismatchFlag();
}

// Conference and statistics -------------------------------------------------------------------------

std::shared_ptr<kestrova::Conference> CallModel::getConference() const {
	// Asks the call each time, whereas mConference is the conference last stored by
	// setConference(); the two can differ until the streams run again.
	return mMonitor ? mMonitor->getConference() : nullptr;
}

void CallModel::setConference(const std::shared_ptr<kestrova::Conference> &conference) {
	checkThread("void CallModel::setConference(const std::shared_ptr<kestrova::Conference> &)");
	// onStateChanged() calls this each time the streams run, so the same conference must not be
	// announced again.
	if (mConference == conference) return;
	mConference = conference;
	emit conferenceChanged(conference);
}

KestrovaEnums::ConferenceLayout CallModel::getConferenceVideoLayout() const {
	checkThread("KestrovaEnums::ConferenceLayout CallModel::getConferenceVideoLayout() const");
	return KestrovaEnums::fromKestrova(mMonitor->getParams()->getConferenceVideoLayout());
}

void CallModel::changeConferenceVideoLayout(KestrovaEnums::ConferenceLayout layout) {
	checkThread("void CallModel::changeConferenceVideoLayout(KestrovaEnums::ConferenceLayout)");
	// AudioOnly switches video and camera off, any other layout switches both on.
	// mConferenceVideoLayout is not touched here: it follows in updateConferenceVideoLayout() once
	// the streams run with the new parameters.
	updateParams([layout](auto &params) {
		const bool video = layout != KestrovaEnums::ConferenceLayout::AudioOnly;
		params->setConferenceVideoLayout(KestrovaEnums::toKestrova(layout));
		params->enableVideo(video);
		params->enableCamera(video);
		// Reads the video flag set just above, so it has to come after it: a share cannot go on
		// without video and is ended with it.
		if (!params->videoEnabled() && params->screenSharingEnabled()) params->enableScreenSharing(false);
	});
}

// Works out the layout to show from the stored conference and the current parameters. Outside a
// conference it is ActiveSpeaker; in one without video it is AudioOnly, whatever layout the
// parameters name; otherwise theirs is used. setConference() has to run first, or the choice rests
// on the previous conference.
void CallModel::updateConferenceVideoLayout() {
	checkThread("void CallModel::updateConferenceVideoLayout()");
	const auto params = mMonitor->getParams();
	KestrovaEnums::ConferenceLayout layout;
	if (!mConference)
		layout = KestrovaEnums::ConferenceLayout::ActiveSpeaker;
	else if (!params->videoEnabled())
		layout = KestrovaEnums::ConferenceLayout::AudioOnly;
	else
		layout = KestrovaEnums::fromKestrova(params->getConferenceVideoLayout());
	// Streams can start running several times in a call, for example after an update; only a real
	// change is stored and announced.
	if (layout == mConferenceVideoLayout) return;
	qDebug().noquote() << log().arg("Updating layout from ") << layoutName(mConferenceVideoLayout) << " into "
	                   << layoutName(layout);
	mConferenceVideoLayout = layout;
	emit conferenceVideoLayoutChanged(layout);
}

std::shared_ptr<kestrova::CallStats> CallModel::getAudioStats() const {
	return mMonitor->getAudioStats();
}

std::shared_ptr<kestrova::CallStats> CallModel::getVideoStats() const {
	return mMonitor->getVideoStats();
}

std::shared_ptr<kestrova::CallStats> CallModel::getTextStats() const {
	return mMonitor->getTextStats();
}

std::shared_ptr<const kestrova::Address> CallModel::getRemoteAddress() const {
	checkThread("std::shared_ptr<const kestrova::Address> CallModel::getRemoteAddress() const");
	return mMonitor->getRemoteAddress();
}

QString CallModel::errorText(kestrova::Reason reason) {
	for (const auto &entry : ErrorTexts)
		if (entry.reason == reason) return entry.text.translated();
	return {};
}

void CallModel::updateCallErrorFromReason(kestrova::Reason reason) {
	qDebug().noquote() << log().arg("call Error reason") << int(reason);
	const QString text = errorText(reason);
	if (!text.isEmpty())
		qInfo().noquote() << log().arg(QStringLiteral("Call terminated with error (%1):").arg(text)) << this;
	// Sent even when the text is empty, so listeners also hear of an end whose reason has no row
	// in ErrorTexts.
	emit errorMessageChanged(text);
}

// Callbacks -------------------------------------------------------------------------------------------

void CallModel::onDtmfReceived(const CallPtr &call, int dtmf) {
	// The tone arrives as a character code: 53 is the key 5. It is played locally before the
	// signal goes out.
	if (const auto core = CoreModel::currentCore()) core->playDtmf(char(dtmf), DtmfDurationMs);
	emit dtmfReceived(call, dtmf);
}

void CallModel::onGoclearAckSent(const CallPtr &call) {
	// Like most of the callbacks below, this one keeps no state and only hands its arguments on.
	emit goclearAckSent(call);
}

void CallModel::onEncryptionChanged(const CallPtr &call, bool on, const std::string &authenticationToken) {
	emit encryptionChanged(call, on, authenticationToken);
}

void CallModel::onSendMasterKeyChanged(const CallPtr &call, const std::string &key) {
	// The key travels in the signal alone and is not written to the log.
	emit sendMasterKeyChanged(call, key);
}

void CallModel::onReceiveMasterKeyChanged(const CallPtr &call, const std::string &key) {
	emit receiveMasterKeyChanged(call, key);
}

void CallModel::onInfoMessageReceived(const CallPtr &call,
                                      const std::shared_ptr<const kestrova::InfoMessage> &message) {
	emit infoMessageReceived(call, message);
}

// Updates the model for the states that matter to it, then passes each state on. A pause does not
// stop the duration timer; only Error and End do.
void CallModel::onStateChanged(const CallPtr &call, kestrova::Call::State state, const std::string &message) {
	using State = kestrova::Call::State;
	if (state == State::StreamsRunning) {
		// Stored before updateConferenceVideoLayout() below, which reads mConference.
		setConference(call->getConference());
		mDurationTimer.start();
		const auto params = call->getParams();
		const auto local = params->getVideoDirection();
		const auto remoteParams = call->getRemoteParams();
		// Remote parameters may be missing; Inactive then reports that there is no remote video.
		const auto remote = remoteParams ? remoteParams->getVideoDirection() : kestrova::MediaDirection::Inactive;
		qInfo().noquote() << log().arg("State changed, camera enabled =") << boolText(params->cameraEnabled())
		                  << "| video direction =" << int(local);
		const bool localVideo = sends(local);
		emit localVideoEnabledChanged(localVideo);
		// The camera counts as on only while video is sent: with RecvOnly and the camera flag set,
		// this still reports false.
		emit cameraEnabledChanged(localVideo && params->cameraEnabled());
		emit remoteVideoEnabledChanged(sends(remote));
		updateConferenceVideoLayout();
	} else if (state == State::Error || state == State::End) {
		mDurationTimer.stop();
		updateCallErrorFromReason(call->getReason());
	}
	// Comes last, so listeners that react to the state find the conference, layout and error text
	// already reported.
	emit stateChanged(call, state, message);
}

void CallModel::onStatusChanged(const CallPtr &, kestrova::Call::Status status) {
	qDebug().noquote() << log().arg("CallModel::onStatusChanged") << int(status);
	emit statusChanged(status);
}

void CallModel::onDirChanged(const CallPtr &, kestrova::Call::Dir dir) {
	emit dirChanged(dir);
}

void CallModel::onStatsUpdated(const CallPtr &call, const std::shared_ptr<const kestrova::CallStats> &stats) {
	emit statsUpdated(call, stats);
}

void CallModel::onTransferStateChanged(const CallPtr &call, kestrova::Call::State state) {
	emit transferStateChanged(call, state);
}

void CallModel::onAckProcessing(const CallPtr &call, const std::shared_ptr<kestrova::Headers> &ack, bool isReceived) {
	emit ackProcessing(call, ack, isReceived);
}

void CallModel::onTmmbrReceived(const CallPtr &call, int streamIndex, int tmmbr) {
	// TMMBR is the RTCP message by which a peer asks for a maximum bit rate; no limit is applied
	// here.
	emit tmmbrReceived(call, streamIndex, tmmbr);
}

void CallModel::onSnapshotTaken(const CallPtr &call, const std::string &filePath) {
	emit snapshotTaken(call, filePath);
}

void CallModel::onNextVideoFrameDecoded(const CallPtr &call) {
	emit nextVideoFrameDecoded(call);
}

void CallModel::onCameraNotWorking(const CallPtr &call, const std::string &cameraName) {
	emit cameraNotWorking(call, cameraName);
}

void CallModel::onVideoDisplayErrorOccurred(const CallPtr &call, int errorCode) {
	emit videoDisplayErrorOccurred(call, errorCode);
}

void CallModel::onAudioDeviceChanged(const CallPtr &call, const std::shared_ptr<kestrova::AudioDevice> &device) {
	qInfo().noquote() << log().arg("audio device changed");
	emit audioDeviceChanged(call, device);
}

void CallModel::onRemoteRecording(const CallPtr &call, bool recording) {
	emit remoteRecording(call, recording);
}

void CallModel::onAuthenticationTokenVerified(const CallPtr &call, bool verified) {
	emit authenticationTokenVerified(call, verified);
}

void CallModel::onHeadsetAnswerCallRequested(const CallPtr &) {
	// The headset callbacks only report the wish of the user. The call is not answered, ended,
	// held or resumed here; that is left to the listeners of the signals.
	emit headsetAnswerCallRequested();
}

void CallModel::onHeadsetEndCallRequested(const CallPtr &) {
	emit headsetEndCallRequested();
}

void CallModel::onHeadsetHoldCallRequested(const CallPtr &) {
	emit headsetHoldCallRequested();
}

void CallModel::onHeadsetMicrophoneMuteToggled(const CallPtr &, bool muted) {
	// The mute state of the call is not changed here; a listener that wants it applied calls
	// setMicrophoneMuted(), which also handles a conference.
	emit headsetMicrophoneMuteToggled(muted);
}

void CallModel::onHeadsetRejectCallRequested(const CallPtr &) {
	emit headsetRejectCallRequested();
}

void CallModel::onHeadsetResumeCallRequested(const CallPtr &) {
	emit headsetResumeCallRequested();
}
