// The joints between a call mirror and its model: the mirror's requests run on the model in the
// core thread; the model's events, with what they need read of the call there, reach the
// mirror's setters in the UI thread. Every hand-over goes through the bridge, so an event or a
// request whose other end is gone is dropped.
#include "CallCore.h"

#include "core/call/CallGui.h"
#include "core/call/CallList.h"
#include "core/conference/ConferenceCore.h"
#include "core/host/CoreHost.h"
#include "core/videoSource/VideoSourceDescriptorCore.h"
#include "core/videoSource/VideoSourceDescriptorGui.h"
#include "model/call/CallModel.h"
#include "model/tool/ToolModel.h"
#include "tool/ToolHost.h"
#include "tool/TranslatedText.h"
#include "tool/UtilsBase.h"

#include <QDebug>
#include <QQuickWindow>
#include <kestrova/call.h>
#include <kestrova/conference.h>
#include <kestrova/conference_params.h>
#include <kestrova/video_source.h>

namespace {
// QT_TRANSLATE_NOOP marks the id for the translation tools and looks nothing up, so these statics
// may be built before a translator is installed; the text is fetched by translated() at display
// time.
const TranslatedText RecordEndTitle{QT_TRANSLATE_NOOP("CallCore", "call_record_end_message"), "Recording ended",
                                    "CallCore"};
const TranslatedText RecordSavedText{QT_TRANSLATE_NOOP("CallCore", "call_record_saved_in_file_message"),
                                     "Recording has been saved in file : %1", "CallCore"};

using Bridge = SafeConnection<CallCore, CallModel>;
using WeakBridge = QWeakPointer<Bridge>;

// Runs fn on the model in the core thread, when both ends live.
void toModel(const WeakBridge &weak, std::function<void(CallModel &)> fn) {
	// The strong reference moves into the handed-over function, so the bridge is still there when
	// fn dereferences mModel. If the weak pointer has expired, fn is not run.
	if (const auto bridge = weak.toStrongRef())
		bridge->invokeToModel([bridge, fn = std::move(fn)] { fn(*bridge->mModel); });
}

// Runs fn on the mirror in the UI thread, when both ends live.
void toCore(const WeakBridge &weak, std::function<void(CallCore &)> fn) {
	// fn must own what it uses: the handler's locals and the event's reference arguments may be
	// gone by the time it runs.
	if (const auto bridge = weak.toStrongRef())
		bridge->invokeToCore([bridge, fn = std::move(fn)] { fn(*bridge->mCore); });
}

// A missing host, a missing list and a list without a pending call all give null, so callers need
// a single test.
QSharedPointer<CallCore> firstPendingIncomingCall() {
	CoreHost *app = CoreHost::get();
	const auto calls = app ? app->getCallList() : nullptr;
	return calls ? calls->getFirstIncommingPendingCall() : nullptr;
}
} // namespace

void CallCore::setSelf(const QSharedPointer<CallCore> &me) {
	// The bridge comes first: both connect methods copy it into a weak pointer, and one copied
	// from a null bridge would never resolve, so every request and event would be dropped.
	mCallModelConnection = Bridge::create(me, mCallModel);
	connectRequests();
	connectEvents();
	if (mShouldFindRemoteFriend) findRemoteFriend(me);
}

// Handlers run directly in the thread that emits the request, and toModel makes the hop. The model
// is the context object, so Qt drops the connections when either the mirror or the model is
// destroyed.
void CallCore::connectRequests() {
	// The handlers live as long as their connections; a strong pointer captured in them would keep
	// the bridge alive for that long too.
	const WeakBridge bridge = mCallModelConnection;
	CallModel *model = mCallModel.get();
	auto on = [this, model](auto signal, auto handler) { connect(this, signal, model, handler, Qt::DirectConnection); };
	on(&CallCore::lAccept,
	   [bridge](bool withVideo) { toModel(bridge, [withVideo](CallModel &m) { m.accept(withVideo); }); });
	on(&CallCore::lDecline, [bridge] { toModel(bridge, [](CallModel &m) { m.decline(); }); });
	on(&CallCore::lTerminate, [bridge] { toModel(bridge, [](CallModel &m) { m.terminate(); }); });
	on(&CallCore::lTerminateAllCalls, [bridge] { toModel(bridge, [](CallModel &m) { m.terminateAllCalls(); }); });
	on(&CallCore::lSetSpeakerMuted,
	   [bridge](bool muted) { toModel(bridge, [muted](CallModel &m) { m.setSpeakerMuted(muted); }); });
	on(&CallCore::lSetMicrophoneMuted,
	   [bridge](bool muted) { toModel(bridge, [muted](CallModel &m) { m.setMicrophoneMuted(muted); }); });
	on(&CallCore::lSetCameraEnabled,
	   [bridge](bool enabled) { toModel(bridge, [enabled](CallModel &m) { m.setCameraEnabled(enabled); }); });
	on(&CallCore::lSetPaused,
	   [bridge](bool paused) { toModel(bridge, [paused](CallModel &m) { m.setPaused(paused); }); });
	// The text is turned into an address in the core thread, when the request runs. If
	// interpretUrl gives null, no transfer is started and nothing is reported back from here.
	on(&CallCore::lTransferCall, [bridge](QString address) {
		toModel(bridge, [address](CallModel &m) {
			if (const auto target = ToolModel::interpretUrl(address)) m.transferTo(target);
		});
	});
	on(&CallCore::lTransferCallToAnother, [bridge](QString uri) {
		toModel(bridge, [uri](CallModel &m) {
			if (const auto other = ToolModel::getCallByRemoteAddress(uri)) m.transferToAnother(other);
		});
	});
	on(&CallCore::lStartRecording, [bridge] { toModel(bridge, [](CallModel &m) { m.startRecording(); }); });
	on(&CallCore::lStopRecording, [bridge] { toModel(bridge, [](CallModel &m) { m.stopRecording(); }); });
	on(&CallCore::lCheckAuthenticationTokenSelected, [bridge](const QString &token) {
		toModel(bridge, [token](CallModel &m) { m.checkAuthenticationToken(token); });
	});
	on(&CallCore::lSkipZrtpAuthentication,
	   [bridge] { toModel(bridge, [](CallModel &m) { m.skipZrtpAuthentication(); }); });
	// The mirror names the device by id, and the lookup asks for the record capability; the output
	// request below asks for the play capability. An id without a match leaves the present device
	// in use.
	on(&CallCore::lSetInputAudioDevice, [bridge](QString id) {
		toModel(bridge, [id](CallModel &m) {
			if (const auto device = ToolModel::findAudioDevice(id, kestrova::AudioDevice::CapabilityRecord))
				m.setInputAudioDevice(device);
		});
	});
	on(&CallCore::lSetOutputAudioDevice, [bridge](QString id) {
		toModel(bridge, [id](CallModel &m) {
			if (const auto device = ToolModel::findAudioDevice(id, kestrova::AudioDevice::CapabilityPlay))
				m.setOutputAudioDevice(device);
		});
	});
	on(&CallCore::lSetConferenceVideoLayout, [bridge](KestrovaEnums::ConferenceLayout layout) {
		toModel(bridge, [layout](CallModel &m) { m.changeConferenceVideoLayout(layout); });
	});
	on(&CallCore::lSetVideoSourceDescriptor, [bridge](VideoSourceDescriptorGui *gui) {
		// Read in the UI thread: only the model's shared pointer crosses.
		VideoSourceDescriptorCore *descriptor = gui ? gui->getCoreRaw() : nullptr;
		// A null handle, or one without a core, sends nothing, so this request cannot be used to
		// clear the source.
		if (!descriptor) return;
		const auto source = descriptor->getModel();
		toModel(bridge, [source](CallModel &m) { m.setVideoSourceDescriptorModel(source); });
	});
	on(&CallCore::lSendDtmf, [bridge](QString dtmf) { toModel(bridge, [dtmf](CallModel &m) { m.sendDtmf(dtmf); }); });
}

// Handlers run directly in the thread where the model emits, so they can read the library's
// objects before the hop. Copied values and shared pointers go to toCore, and the mirror's setters
// are called inside the function it runs.
void CallCore::connectEvents() {
	const WeakBridge bridge = mCallModelConnection;
	CallModel *model = mCallModel.get();
	auto on = [this, model](auto signal, auto handler) { connect(model, signal, this, handler, Qt::DirectConnection); };
	using State = kestrova::Call::State;

	// These setters are the return path of the requests: lSetMicrophoneMuted(true) goes to
	// CallModel::setMicrophoneMuted, and the mirror takes the value when
	// microphoneMutedChanged(true) arrives.
	on(&CallModel::microphoneMutedChanged,
	   [bridge](bool muted) { toCore(bridge, [muted](CallCore &c) { c.setMicrophoneMuted(muted); }); });
	on(&CallModel::speakerMutedChanged,
	   [bridge](bool muted) { toCore(bridge, [muted](CallCore &c) { c.setSpeakerMuted(muted); }); });
	on(&CallModel::remoteVideoEnabledChanged,
	   [bridge](bool enabled) { toCore(bridge, [enabled](CallCore &c) { c.setRemoteVideoEnabled(enabled); }); });
	on(&CallModel::localVideoEnabledChanged,
	   [bridge](bool enabled) { toCore(bridge, [enabled](CallCore &c) { c.setLocalVideoEnabled(enabled); }); });
	on(&CallModel::cameraEnabledChanged,
	   [bridge](bool enabled) { toCore(bridge, [enabled](CallCore &c) { c.setCameraEnabled(enabled); }); });
	on(&CallModel::durationChanged,
	   [bridge](int seconds) { toCore(bridge, [seconds](CallCore &c) { c.setDuration(seconds); }); });
	on(&CallModel::qualityUpdated,
	   [bridge](float quality) { toCore(bridge, [quality](CallCore &c) { c.setCurrentQuality(quality); }); });
	on(&CallModel::microphoneVolumeChanged,
	   [bridge](float level) { toCore(bridge, [level](CallCore &c) { c.setMicrophoneVolume(level); }); });
	on(&CallModel::errorMessageChanged,
	   [bridge](const QString &error) { toCore(bridge, [error](CallCore &c) { c.setLastErrorMessage(error); }); });
	on(&CallModel::statusChanged, [bridge](kestrova::Call::Status status) {
		toCore(bridge, [status](CallCore &c) { c.setStatus(KestrovaEnums::fromKestrova(status)); });
	});
	on(&CallModel::transferStateChanged, [bridge](const auto &, State state) {
		toCore(bridge, [state](CallCore &c) { c.setTransferState(KestrovaEnums::fromKestrova(state)); });
	});
	on(&CallModel::conferenceVideoLayoutChanged, [bridge](KestrovaEnums::ConferenceLayout layout) {
		toCore(bridge, [layout](CallCore &c) { c.setConferenceVideoLayout(layout); });
	});

	// The state is handed over last, after mute, pause and conference values, for the sake of code
	// that reacts to a new state, such as CallList::onStateChanged.
	on(&CallModel::stateChanged,
	   [bridge](const std::shared_ptr<kestrova::Call> &call, State state, const std::string &) {
		   const auto conference = call->getConference();
		   const bool inConference = conference != nullptr;
		   const QString subject = conference ? UtilsBase::coreStringToAppString(conference->getSubject()) : QString();
		   // On connection the mute flags are read from the call itself, so the mirror matches it
		   // even if no mute event was raised.
		   if (state == State::Connected) {
			   const bool microphone = call->getMicrophoneMuted();
			   const bool speaker = call->getSpeakerMuted();
			   toCore(bridge, [microphone, speaker](CallCore &c) {
				   c.setMicrophoneMuted(microphone);
				   c.setSpeakerMuted(speaker);
			   });
		   }
		   toCore(bridge, [state, subject, inConference](CallCore &c) {
			   qDebug().noquote() << c.log().arg("::onStateChanged") << int(state);
			   // Recordable holds in StreamsRunning alone, and a pause from either side counts as
			   // paused. StreamsRunning gives recordable true and paused false, PausedByRemote
			   // gives false and true, Resuming gives false for both.
			   c.setRecordable(state == State::StreamsRunning);
			   c.setPaused(state == State::Paused || state == State::PausedByRemote);
			   if (c.mConference) c.mConference->setSubject(subject);
			   c.setIsConference(inConference);
		   });
		   toCore(bridge, [state](CallCore &c) { c.setState(KestrovaEnums::fromKestrova(state)); });
	   });

	on(&CallModel::encryptionChanged, [bridge](const std::shared_ptr<kestrova::Call> &call, bool, const std::string &) {
		// Several values are read through mModel below, so the bridge is held for the whole
		// handler.
		const auto connection = bridge.toStrongRef();
		if (!connection) return;
		CallModel *callModel = connection->mModel;
		const auto encryption = KestrovaEnums::fromKestrova(call->getCurrentParams()->getMediaEncryption());
		const bool verified = callModel->getAuthenticationTokenVerified();
		const bool mismatch = callModel->getZrtpCaseMismatch();
		const QString localToken = UtilsBase::coreStringToAppString(callModel->getLocalAtuhenticationToken());
		const QStringList remoteTokens = callModel->getRemoteAtuhenticationTokens();
		toCore(bridge, [=](CallCore &c) {
			// The five values travel in one hand-over with the encryption last, so whoever reacts
			// to it finds the tokens, mismatch and verification of the same event in place.
			c.setLocalToken(localToken);
			c.setRemoteTokens(remoteTokens);
			c.setIsMismatch(mismatch);
			c.setTokenVerified(verified);
			c.setEncryption(encryption);
		});
		if (call->getParams()->getMediaEncryption() == kestrova::MediaEncryption::ZRTP)
			if (const auto zrtp = CallStatsRefresh::zrtp(call)) {
				const ZrtpStats stats = *zrtp;
				toCore(bridge, [stats](CallCore &c) { c.setZrtpStats(stats); });
			}
	});

	// The handler runs in the core thread, while the mirror may be being deleted in the UI thread:
	// it reads nothing of the mirror, its log prefix taken here.
	const QString prefix = log();
	// A null conference hands over a null mirror, which replaces the one the call had. Otherwise
	// the ConferenceCore is made here in the core thread and its shared pointer crosses.
	on(&CallModel::conferenceChanged, [prefix, bridge](const std::shared_ptr<kestrova::Conference> &conference) {
		QSharedPointer<ConferenceCore> mirror;
		if (conference) {
			const auto connection = bridge.toStrongRef();
			// Video is turned on through the model if it is off when the call enters a conference.
			if (connection && !connection->mModel->videoEnabled()) connection->mModel->enableVideo(true);
			mirror = ConferenceCore::create(conference);
			const auto params = conference->getCurrentParams();
			qInfo().noquote() << prefix.arg("Conference changed, security level:")
			                  << (params ? KestrovaEnums::toString(params->getSecurityLevel())
			                             : QStringLiteral("no conference params"));
			// Whatever is not explicitly EndToEnd becomes PointToPoint, a conference without
			// params included, so the mirror does not claim more protection than the library
			// reports.
			const auto level = params && params->getSecurityLevel() == kestrova::Conference::SecurityLevel::EndToEnd
			                       ? KestrovaEnums::ConferenceSecurityLevel::EndToEnd
			                       : KestrovaEnums::ConferenceSecurityLevel::PointToPoint;
			toCore(bridge, [level](CallCore &c) { c.setConferenceSecurityLevel(level); });
		}
		toCore(bridge, [mirror](CallCore &c) {
			c.setConference(mirror);
			if (!mirror) return;
			CoreHost *app = CoreHost::get();
			// updateHaveNonAdminMeeting reads the conference of each listed call mirror, so it has
			// to follow setConference, or this call would be judged by its previous conference.
			if (const auto calls = app ? app->getCallList() : nullptr) calls->updateHaveNonAdminMeeting();
		});
	});

	on(&CallModel::recordingChanged, [bridge](const std::shared_ptr<kestrova::Call> &, bool recording) {
		const auto connection = bridge.toStrongRef();
		if (!connection) return;
		const QString file = UtilsBase::coreStringToAppString(connection->mModel->getRecordFile());
		toCore(bridge, [recording, file](CallCore &c) {
			// Taken before setRecording overwrites it. Going from true to false shows the popup; a
			// repeated false or the start of a recording does not.
			const bool wasRecording = c.mRecording;
			c.setRecording(recording);
			// Only a recording that ran has a saved file to report.
			if (wasRecording && !recording) c.onRecordingEnded(file);
		});
	});

	// Two flags are kept apart: the event's own goes to the call mirror, while the conference's,
	// read from the library, goes to the conference mirror if there is one.
	on(&CallModel::remoteRecording, [bridge](const std::shared_ptr<kestrova::Call> &call, bool recording) {
		const auto conference = call->getConference();
		const bool conferenceRecording = conference && conference->isRecording();
		toCore(bridge, [recording, conferenceRecording](CallCore &c) {
			if (c.mConference) c.mConference->setRecording(conferenceRecording);
			c.setRemoteRecording(recording);
		});
	});

	on(&CallModel::authenticationTokenVerified, [bridge](const std::shared_ptr<kestrova::Call> &, bool verified) {
		toCore(bridge, [verified](CallCore &c) {
			// The flags are set as opposites: verified true clears the mismatch, false raises it.
			// Both are in place before tokenVerified is emitted, so its receivers read the result
			// of this check.
			c.setTokenVerified(verified);
			c.setIsMismatch(!verified);
			emit c.tokenVerified();
		});
	});

	on(&CallModel::videoDescriptorChanged, [bridge] {
		const auto connection = bridge.toStrongRef();
		if (!connection || !connection->mModel->mMonitor) return;
		const auto source = connection->mModel->mMonitor->getVideoSource();
		// The mirror wraps a clone, not the object the monitor returned. Without a source a mirror
		// built on null is still handed over, so the earlier descriptor is replaced.
		const auto mirror = VideoSourceDescriptorCore::create(source ? source->clone() : nullptr);
		toCore(bridge, [mirror](CallCore &c) { c.setVideoSourceDescriptor(mirror); });
	});

	on(&CallModel::statsUpdated,
	   [bridge](const std::shared_ptr<kestrova::Call> &call, const std::shared_ptr<const kestrova::CallStats> &stats) {
		   // The report has optional audio and video parts. An empty part sends nothing, so the
		   // mirror keeps its earlier stats for that stream.
		   const auto report = CallStatsRefresh::forStream(call, int(stats->getType()));
		   if (report.audio) toCore(bridge, [audio = *report.audio](CallCore &c) { c.setAudioStats(audio); });
		   if (report.video) toCore(bridge, [video = *report.video](CallCore &c) { c.setVideoStats(video); });
	   });

	// Headset buttons act through the requests, in the UI thread.
	on(&CallModel::headsetAnswerCallRequested, [bridge] {
		// The call answered is the first pending one in the list, which need not be the one whose
		// model raised the event. The argument false accepts without video, and the request
		// travels over that call's own bridge.
		toCore(bridge, [](CallCore &) {
			const auto call = firstPendingIncomingCall();
			if (!call) return;
			if (CoreHost *host = CoreHost::get()) host->openCallsWindow(call);
			emit call->lAccept(false);
		});
	});
	on(&CallModel::headsetRejectCallRequested, [bridge] {
		toCore(bridge, [](CallCore &) {
			if (const auto call = firstPendingIncomingCall()) emit call->lDecline();
		});
	});
	on(&CallModel::headsetEndCallRequested, [bridge] {
		toCore(bridge, [](CallCore &c) {
			// The window is marked before the request is emitted, so the mark is there when the
			// end of the call is reported. Without a ToolHost or a window the call is still
			// terminated.
			if (QQuickWindow *window = ToolHost::get() ? ToolHost::get()->getOrCreateCallsWindow(QVariant()) : nullptr)
				window->setProperty("callTerminatedByUser", true);
			emit c.lTerminate();
		});
	});
	// Nothing is set on the mirror here: the request goes to the model, and the paused value
	// follows from the state event.
	on(&CallModel::headsetHoldCallRequested,
	   [bridge] { toCore(bridge, [](CallCore &c) { emit c.lSetPaused(true); }); });
	on(&CallModel::headsetResumeCallRequested,
	   [bridge] { toCore(bridge, [](CallCore &c) { emit c.lSetPaused(false); }); });
	on(&CallModel::headsetMicrophoneMuteToggled,
	   [bridge](bool mute) { toCore(bridge, [mute](CallCore &c) { emit c.lSetMicrophoneMuted(mute); }); });
}

void CallCore::onRecordingEnded(const QString &file) {
	QQuickWindow *window = ToolHost::get() ? ToolHost::get()->getOrCreateCallsWindow(QVariant()) : nullptr;
	// The file is inserted after translation, so a translated text has to keep %1. With the
	// English text and /tmp/a.mkv it reads "Recording has been saved in file : /tmp/a.mkv".
	UtilsBase::showInformationPopup(RecordEndTitle.translated(), RecordSavedText.translated().arg(file), true, window);
}
