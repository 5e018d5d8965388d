/*
 * Keeps UI-side copies of one call's values and tells QML when one of them changes. The private
 * constructor reads the call in the core thread; create then joins the mirror to its model and
 * moves it to the application's thread. From then on values arrive through setters, and those that
 * signal do so only on a real difference, while getters answer from the copies without asking the
 * call. findRemoteFriend goes back to the core thread and posts its answer to the mirror, which
 * then drops the search.
 */
#include "CallCore.h"

#include "core/conference/ConferenceCore.h"
#include "core/conference/ConferenceGui.h"
#include "core/videoSource/VideoSourceDescriptorCore.h"
#include "core/videoSource/VideoSourceDescriptorGui.h"
#include "model/call/CallModel.h"
#include "model/core/CoreModel.h"
#include "model/search/MagicSearchModel.h"
#include "model/setting/SettingsModel.h"
#include "model/tool/PartyName.h"
#include "model/tool/ToolModel.h"
#include "tool/TranslatedText.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QCoreApplication>
#include <QDebug>
#include <QQmlEngine>
#include <kestrova/address.h>
#include <kestrova/call.h>
#include <kestrova/conference_params.h>
#include <kestrova/core.h>
#include <kestrova/friend.h>
#include <kestrova/magic_search.h>
#include <kestrova/video_source.h>

DEFINE_ABSTRACT_OBJECT(CallCore)

namespace {
// QT_TRANSLATE_NOOP only marks the key for extraction. These objects are built before the
// application exists, so the lookup has to wait for translated(), which getEncryptionString calls
// at each read.
const TranslatedText EncryptionNone{QT_TRANSLATE_NOOP("CallCore", "media_encryption_none"), "None", "CallCore"};
const TranslatedText EncryptionSrtp{QT_TRANSLATE_NOOP("CallCore", "media_encryption_srtp"), "SRTP", "CallCore"};
const TranslatedText EncryptionZrtp{QT_TRANSLATE_NOOP("CallCore", "media_encryption_zrtp"), "ZRTP", "CallCore"};
const TranslatedText EncryptionPostQuantum{QT_TRANSLATE_NOOP("CallCore", "media_encryption_post_quantum"),
                                           "Post quantum ZRTP", "CallCore"};
const TranslatedText EncryptionDtls{QT_TRANSLATE_NOOP("CallCore", "media_encryption_dtls"), "DTLS", "CallCore"};

// A direction that only receives gives false, so the video flags built from this mean that the
// side in question is sending.
bool sends(kestrova::MediaDirection direction) {
	return direction == kestrova::MediaDirection::SendOnly || direction == kestrova::MediaDirection::SendRecv;
}

const char *boolText(bool value) {
	return value ? "true" : "false";
}
} // namespace

QSharedPointer<CallCore> CallCore::create(const std::shared_ptr<kestrova::Call> &call) {
	// The steps keep this order: setSelf belongs to the core thread, and a QObject can be pushed
	// to another thread only from the one it lives in, so the move comes last. The custom deleter
	// is there because the last reference may go in the core thread, while the destructor insists
	// on the main thread for a mirror with a model.
	QSharedPointer<CallCore> me(new CallCore(call), &ThreadHandoff::deleteLater);
	me->setSelf(me);
	if (QCoreApplication *app = QCoreApplication::instance()) me->moveToThread(app->thread());
	return me;
}

CallCore::CallCore(QObject *parent) : QObject(parent) {
	// Without this the QML engine could take ownership of a mirror returned to it and delete it
	// while shared pointers still refer to it.
	QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

CallCore::CallCore(const std::shared_ptr<kestrova::Call> &call) : QObject(nullptr) {
	qDebug() << "[CallCore] new" << this;
	QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
	Thread::mustBeInKestrovaThread(getClassName());
	mDir = KestrovaEnums::fromKestrova(call->getDir());
	mCallModel = UtilsBase::makeQObject_ptr<CallModel>(call);
	// The aliasing constructor yields a listener pointer that shares ownership with mCallModel, so
	// whoever holds it keeps the model alive. That is why the destructor asks for the listener's
	// removal instead of just dropping its own pointer.
	mCallModel->setSelf(std::shared_ptr<kestrova::CallListener>(mCallModel, mCallModel.get()));
	mDuration = call->getDuration();
	mIsStarted = mDuration > 0;
	const auto params = call->getParams();
	mLocalVideoEnabled = params && sends(params->getVideoDirection());
	// The camera counts as on only while video is sent: a camera enabled in the parameters of a
	// call that only receives gives false.
	mCameraEnabled = mLocalVideoEnabled && params->cameraEnabled();
	qDebug().noquote() << "create call with camera enabled" << boolText(mLocalVideoEnabled)
	                   << boolText(params && params->cameraEnabled());
	const auto remoteParams = call->getRemoteParams();
	// Absent remote parameters read as no remote video and, further down, as no remote recording.
	mRemoteVideoEnabled = remoteParams && sends(remoteParams->getVideoDirection());
	mState = KestrovaEnums::fromKestrova(call->getState());
	const auto log = call->getCallLog();
	const auto remote = log->getRemoteAddress();
	mRemoteAddress = UtilsBase::coreStringToAppString(remote->asStringUriOnly());
	mRemoteUsername = UtilsBase::coreStringToAppString(remote->getUsername());
	mCallId = UtilsBase::coreStringToAppString(log->getCallId());
	const auto contact = ToolModel::findFriendByAddress(remote);
	mRemoteName = ToolModel::getPartyName(remote);
	mRemoteClaimedName = ToolModel::getClaimedName(remote);
	const auto core = CoreModel::currentCore();
	// A directory search makes sense only for a party without a contact and with at least one
	// directory configured. The constructor just records this: findRemoteFriend needs a shared
	// pointer to the mirror, which does not exist yet.
	mShouldFindRemoteFriend = !contact && core && !core->getRemoteContactDirectories().empty();
	mLocalAddress = UtilsBase::coreStringToAppString(log->getLocalAddress()->asStringUriOnly());
	mStatus = KestrovaEnums::fromKestrova(log->getStatus());
	mTransferState = KestrovaEnums::fromKestrova(call->getTransferState());
	mLocalToken = UtilsBase::coreStringToAppString(mCallModel->getLocalAtuhenticationToken());
	mRemoteTokens = mCallModel->getRemoteAtuhenticationTokens();
	mEncryption =
	    params ? KestrovaEnums::fromKestrova(params->getMediaEncryption()) : KestrovaEnums::MediaEncryption::None;
	mIsMismatch = call->getZrtpCacheMismatchFlag();
	// Read at once, so that a ZRTP call whose key agreement is already known starts with the right
	// encryption name.
	if (mEncryption == KestrovaEnums::MediaEncryption::Zrtp)
		if (const auto zrtp = CallStatsRefresh::zrtp(call)) mZrtpStats = *zrtp;
	const auto conference = call->getConference();
	mIsConference = conference != nullptr;
	if (conference) {
		mConference = ConferenceCore::create(conference);
		const auto conferenceParams = conference->getCurrentParams();
		// Missing conference parameters count as PointToPoint, so end-to-end is claimed only when
		// the conference states it. Outside a conference the level stays None.
		mConferenceSecurityLevel =
		    conferenceParams && conferenceParams->getSecurityLevel() == kestrova::Conference::SecurityLevel::EndToEnd
		        ? KestrovaEnums::ConferenceSecurityLevel::EndToEnd
		        : KestrovaEnums::ConferenceSecurityLevel::PointToPoint;
		// In a conference the mute state comes from the conference, otherwise from the call
		// itself.
		mMicrophoneMuted = conference->getMicrophoneMuted();
	} else {
		mMicrophoneMuted = call->getMicrophoneMuted();
	}
	mSpeakerMuted = call->getSpeakerMuted();
	using State = KestrovaEnums::CallState;
	// Pausing already counts as paused, and so does a pause made by the other side.
	mPaused = mState == State::Pausing || mState == State::Paused || mState == State::PausedByRemote;
	mRecording = params && params->isRecording();
	mRemoteRecording = remoteParams && remoteParams->isRecording();
	mMicrophoneVolume = call->getRecordVolume();
	mRecordable = mState == State::StreamsRunning;
	if (const auto settings = SettingsModel::getInstance())
		mConferenceVideoLayout = KestrovaEnums::fromKestrova(settings->getDefaultConferenceLayout());
	const auto source = call->getVideoSource();
	// The descriptor gets a clone rather than the object the call returned. A call without a
	// source still gets a descriptor, created from null.
	mVideoSourceDescriptor = VideoSourceDescriptorCore::create(source ? source->clone() : nullptr);
}

CallCore::~CallCore() {
	qDebug() << "[CallCore] delete" << this;
	// The search object holds its listener, the model, until told to let it go (queued to the
	// model's thread); a search already answered has let it go and was dropped.
	if (mRemoteMagicSearchModel) emit mRemoteMagicSearchModel->removeListener();
	if (!mCallModel) return; // a mirror of no call
	// The check follows the early return, so a mirror without a model is not bound to the main
	// thread here.
	Thread::mustBeInMainThread("~CallCore");
	// The bridge is cut before the listener is removed, so that no late model event is delivered
	// to a mirror that is being destroyed.
	if (mCallModelConnection) mCallModelConnection->disconnectBoth();
	emit mCallModel->removeListener();
}

// Members release in reverse order: the search bridge and model, the statistics, the model bridge,
// texts, the video source and conference mirrors, and last the call model (deleteLater in the core
// thread).

template <class T, class Signal> void CallCore::change(T &member, const T &value, Signal notify) {
	// The value is stored before the notification, so a binding that reads the getter at once sees
	// the new one. An equal value stays silent, which also ends write-back loops. The notifier is
	// called without arguments, so setters whose signal carries the value are written out by hand.
	if (member == value) return;
	member = value;
	(this->*notify)();
}

QString CallCore::getCallId() const {
	return mCallId;
}

void CallCore::setCallId(const QString &callId) {
	// Stored without a signal: the identifier is not a property, so no binding depends on it.
	mCallId = callId;
}

std::shared_ptr<CallModel> CallCore::getModel() const {
	return mCallModel;
}

QSharedPointer<ConferenceCore> CallCore::getConferenceCore() const {
	return mConference;
}

KestrovaEnums::CallStatus CallCore::getStatus() const {
	return mStatus;
}

void CallCore::setStatus(KestrovaEnums::CallStatus status) {
	// The fields have no lock and QML reads them in the main thread, so writes belong there too.
	// The same holds for the setters that do not check it.
	Thread::mustBeInMainThread(log().arg("void CallCore::setStatus(KestrovaEnums::CallStatus)"));
	if (mStatus == status) return;
	mStatus = status;
	emit statusChanged(status);
}

KestrovaEnums::CallDir CallCore::getDir() const {
	return mDir;
}

void CallCore::setDir(KestrovaEnums::CallDir dir) {
	Thread::mustBeInMainThread(log().arg("void CallCore::setDir(KestrovaEnums::CallDir)"));
	if (mDir == dir) return;
	mDir = dir;
	emit dirChanged(dir);
}

KestrovaEnums::CallState CallCore::getState() const {
	return mState;
}

void CallCore::setState(KestrovaEnums::CallState state) {
	Thread::mustBeInMainThread(log().arg("void CallCore::setState(KestrovaEnums::CallState)"));
	if (mState == state) return;
	mState = state;
	emit stateChanged(state);
}

QString CallCore::getLastErrorMessage() const {
	return mLastErrorMessage;
}

void CallCore::setLastErrorMessage(const QString &message) {
	change(mLastErrorMessage, message, &CallCore::lastErrorMessageChanged);
}

int CallCore::getDuration() const {
	return mDuration;
}

void CallCore::setDuration(int seconds) {
	if (mDuration == seconds) return;
	mDuration = seconds;
	// isStarted is updated first, so a slot on durationChanged already sees it right. Going from 0
	// to 1 emits isStartedChanged and then durationChanged(1); going from 1 to 2 emits only
	// durationChanged(2); a return to 0 clears the flag.
	setIsStarted(seconds > 0);
	emit durationChanged(seconds);
}

int CallCore::getCurrentQuality() const {
	return int(mQuality);
}

void CallCore::setCurrentQuality(float quality) {
	// The floats are compared, not their integer parts: going from 3.2 to 3.9 emits qualityChanged
	// although getCurrentQuality gives 3 both times.
	if (mQuality == quality) return;
	mQuality = quality;
	emit qualityChanged(quality);
}

bool CallCore::getSpeakerMuted() const {
	return mSpeakerMuted;
}

// A QML write to this property emits lSetSpeakerMuted and does not come here. This setter only
// updates the copy, so the property moves when the setter is called, not when the user asks.
// Microphone, pause, camera, layout and video source are split the same way.
void CallCore::setSpeakerMuted(bool muted) {
	change(mSpeakerMuted, muted, &CallCore::speakerMutedChanged);
}

bool CallCore::getMicrophoneMuted() const {
	return mMicrophoneMuted;
}

void CallCore::setMicrophoneMuted(bool muted) {
	change(mMicrophoneMuted, muted, &CallCore::microphoneMutedChanged);
}

bool CallCore::getPaused() const {
	return mPaused;
}

void CallCore::setPaused(bool paused) {
	change(mPaused, paused, &CallCore::pausedChanged);
}

QString CallCore::getRemoteName() const {
	return mRemoteName;
}

void CallCore::setRemoteName(const QString &name) {
	change(mRemoteName, name, &CallCore::remoteNameChanged);
}

QString CallCore::getRemoteClaimedName() const {
	return mRemoteClaimedName;
}

void CallCore::setRemoteClaimedName(const QString &name) {
	change(mRemoteClaimedName, name, &CallCore::remoteClaimedNameChanged);
}

QString CallCore::getRemoteAddress() const {
	return mRemoteAddress;
}

QString CallCore::getLocalAddress() const {
	return mLocalAddress;
}

bool CallCore::getTokenVerified() const {
	return mTokenVerified;
}

void CallCore::setTokenVerified(bool verified) {
	// securityUpdated is the shared notifier of tokenVerified, isMismatch, encryption and
	// encryptionString, so one emission makes QML read all four again.
	change(mTokenVerified, verified, &CallCore::securityUpdated);
}

bool CallCore::isMismatch() const {
	return mIsMismatch;
}

void CallCore::setIsMismatch(bool mismatch) {
	change(mIsMismatch, mismatch, &CallCore::securityUpdated);
}

KestrovaEnums::MediaEncryption CallCore::getEncryption() const {
	// mEncryption is masked, not overwritten: once setConference clears the conference, a read
	// returns the call's own value again.
	return mConference ? KestrovaEnums::MediaEncryption::Srtp : mEncryption;
}

void CallCore::setEncryption(KestrovaEnums::MediaEncryption encryption) {
	change(mEncryption, encryption, &CallCore::securityUpdated);
}

KestrovaEnums::ConferenceSecurityLevel CallCore::getConferenceSecurityLevel() const {
	return mConferenceSecurityLevel;
}

void CallCore::setConferenceSecurityLevel(KestrovaEnums::ConferenceSecurityLevel level) {
	change(mConferenceSecurityLevel, level, &CallCore::conferenceSecurityLevelChanged);
}

QString CallCore::getEncryptionString() const {
	// The same conference rule as in getEncryption, repeated so that the name and the enum value
	// agree. Change both together.
	if (mConference) return EncryptionSrtp.translated();
	switch (mEncryption) {
	case KestrovaEnums::MediaEncryption::None:
		return EncryptionNone.translated();
	case KestrovaEnums::MediaEncryption::Srtp:
		return EncryptionSrtp.translated();
	case KestrovaEnums::MediaEncryption::Zrtp:
		// Only a post-quantum key agreement is named so: every other ZRTP call is plain ZRTP.
		return (mZrtpStats.isPostQuantum ? EncryptionPostQuantum : EncryptionZrtp).translated();
	case KestrovaEnums::MediaEncryption::Dtls:
		return EncryptionDtls.translated();
	}
	// Reached only by a value outside the four cases, which gives an empty text.
	return {};
}

QString CallCore::getLocalToken() const {
	return mLocalToken;
}

void CallCore::setLocalToken(const QString &token) {
	change(mLocalToken, token, &CallCore::localTokenChanged);
}

QStringList CallCore::getRemoteTokens() const {
	return mRemoteTokens;
}

void CallCore::setRemoteTokens(const QStringList &tokens) {
	if (mRemoteTokens == tokens) return;
	// Their number only: one of them is the peer's code, which the user is to read out, not a log.
	qInfo().noquote() << log().arg("set %1 zrtp remote tokens").arg(tokens.size());
	mRemoteTokens = tokens;
	emit remoteTokensChanged();
}

bool CallCore::getRemoteVideoEnabled() const {
	return mRemoteVideoEnabled;
}

void CallCore::setRemoteVideoEnabled(bool enabled) {
	if (mRemoteVideoEnabled == enabled) return;
	mRemoteVideoEnabled = enabled;
	emit remoteVideoEnabledChanged(enabled);
}

bool CallCore::getLocalVideoEnabled() const {
	return mLocalVideoEnabled;
}

void CallCore::setLocalVideoEnabled(bool enabled) {
	if (mLocalVideoEnabled == enabled) return;
	mLocalVideoEnabled = enabled;
	qDebug().noquote() << "LocalVideoEnabled: " << boolText(enabled);
	emit localVideoEnabledChanged();
}

bool CallCore::getCameraEnabled() const {
	return mCameraEnabled;
}

void CallCore::setCameraEnabled(bool enabled) {
	// The setters do not combine the camera flag with mLocalVideoEnabled as the constructor does,
	// so the caller has to pass the final value.
	if (mCameraEnabled == enabled) return;
	mCameraEnabled = enabled;
	qDebug().noquote() << "CameraEnabled: " << boolText(enabled);
	emit cameraEnabledChanged();
}

bool CallCore::getRecording() const {
	return mRecording;
}

void CallCore::setRecording(bool recording) {
	change(mRecording, recording, &CallCore::recordingChanged);
}

bool CallCore::getRemoteRecording() const {
	return mRemoteRecording;
}

void CallCore::setRemoteRecording(bool recording) {
	change(mRemoteRecording, recording, &CallCore::remoteRecordingChanged);
}

bool CallCore::getRecordable() const {
	return mRecordable;
}

void CallCore::setRecordable(bool recordable) {
	change(mRecordable, recordable, &CallCore::recordableChanged);
}

float CallCore::getMicrophoneVolume() const {
	return mMicrophoneVolume;
}

void CallCore::setMicrophoneVolume(float volume) {
	change(mMicrophoneVolume, volume, &CallCore::microphoneVolumeChanged);
}

KestrovaEnums::CallState CallCore::getTransferState() const {
	return mTransferState;
}

void CallCore::setTransferState(KestrovaEnums::CallState state) {
	change(mTransferState, state, &CallCore::transferStateChanged);
}

ConferenceGui *CallCore::getConferenceGui() const {
	return mConference ? new ConferenceGui(mConference) : nullptr;
}

void CallCore::setConference(const QSharedPointer<ConferenceCore> &conference) {
	// Pointers are compared, not contents: a second ConferenceCore for the same conference counts
	// as a change.
	if (mConference == conference) return;
	mConference = conference;
	// mConference is already replaced when isConferenceChanged goes out, and isConference is right
	// when conferenceChanged follows, so slots on either signal find the two in agreement.
	setIsConference(conference != nullptr);
	emit conferenceChanged();
}

bool CallCore::isConference() const {
	return mIsConference;
}

void CallCore::setIsConference(bool isConference) {
	change(mIsConference, isConference, &CallCore::isConferenceChanged);
}

KestrovaEnums::ConferenceLayout CallCore::getConferenceVideoLayout() const {
	return mConferenceVideoLayout;
}

void CallCore::setConferenceVideoLayout(KestrovaEnums::ConferenceLayout layout) {
	change(mConferenceVideoLayout, layout, &CallCore::conferenceVideoLayoutChanged);
}

VideoSourceDescriptorGui *CallCore::getVideoSourceDescriptorGui() const {
	// Unlike getConferenceGui this returns a handle even around a null descriptor, as in a mirror
	// of no call.
	return new VideoSourceDescriptorGui(mVideoSourceDescriptor);
}

void CallCore::setVideoSourceDescriptor(const QSharedPointer<VideoSourceDescriptorCore> &descriptor) {
	change(mVideoSourceDescriptor, descriptor, &CallCore::videoSourceDescriptorChanged);
}

ZrtpStats CallCore::getZrtpStats() const {
	return mZrtpStats;
}

void CallCore::setZrtpStats(ZrtpStats stats) {
	if (mZrtpStats != stats) {
		// Compared before the assignment below; afterwards the two flags would always be equal and
		// the encryption name would not refresh.
		const bool postQuantumChanged = mZrtpStats.isPostQuantum != stats.isPostQuantum;
		mZrtpStats = stats;
		emit zrtpStatsChanged();
		if (postQuantumChanged) emit securityUpdated(); // the encryption's name follows the flag
	}
}

AudioStats CallCore::getAudioStats() const {
	return mAudioStats;
}

void CallCore::setAudioStats(AudioStats stats) {
	// The whole set is compared and replaced at once, so several changed figures cause one
	// notification.
	if (mAudioStats != stats) {
		mAudioStats = stats;
		emit audioStatsChanged();
	}
}

VideoStats CallCore::getVideoStats() const {
	return mVideoStats;
}

void CallCore::setVideoStats(VideoStats stats) {
	if (mVideoStats != stats) {
		mVideoStats = stats;
		emit videoStatsChanged();
	}
}

bool CallCore::isStarted() const {
	return mIsStarted;
}

void CallCore::setIsStarted(bool started) {
	change(mIsStarted, started, &CallCore::isStartedChanged);
}

// Remote name from the directories ------------------------------------------------------------------

void CallCore::releaseRemoteSearch() {
	// The bridge goes before the model it is attached to. An empty mRemoteMagicSearchModel also
	// tells the destructor that no search listener is left to remove.
	mRemoteMagicSearchModelConnection.reset();
	mRemoteMagicSearchModel.reset();
}

void CallCore::findRemoteFriend(const QSharedPointer<CallCore> &me) {
	Thread::mustBeInKestrovaThread(log().arg("void CallCore::findRemoteFriend(QSharedPointer<CallCore>)"));
	const auto core = CoreModel::currentCore();
	if (!core) return;
	auto search = core->createMagicSearch();
	search->setLimitedSearch(true);
	mRemoteMagicSearchModel = MagicSearchModel::create(search);
	mRemoteMagicSearchModelConnection = SafeConnection<CallCore, MagicSearchModel>::create(me, mRemoteMagicSearchModel);
	// A strong pointer inside the lambda would keep the bridge alive for as long as the model's
	// connection exists. The weak one lets an answer lapse once the mirror has gone.
	const QWeakPointer<SafeConnection<CallCore, MagicSearchModel>> bridge = mRemoteMagicSearchModelConnection;
	// Copied, so that the lambda never reads the mirror's members from the core thread.
	const QString remoteAddress = mRemoteAddress;
	MagicSearchModel *model = mRemoteMagicSearchModel.get();
	// The context is the model, not the mirror, and the connection is direct, so the lambda runs
	// in the emitting core thread. It is made before the search starts, so that even an immediate
	// answer is caught.
	connect(
	    model, &MagicSearchModel::searchResultsReceived, model,
	    [model, bridge, remoteAddress](const MagicSearchModel::Results &results) {
		    Thread::mustBeInKestrovaThread("CallCore: remote friend search results");
		    // One answer is all a call asks: the search lets its listener go once this emission is
		    // over, and the mirror drops the search.
		    emit model->removeListener();
		    const auto connection = bridge.toStrongRef();
		    // The bridge is gone when the mirror was destroyed or has already released this
		    // search; the answer is then ignored.
		    if (!connection) return;
		    const auto first = results.empty() ? nullptr : results.front();
		    // A contact found by address wins over the friend in the first result. Later results
		    // are not looked at. With neither a contact nor an address in that result, name stays
		    // empty and the mirror keeps its names.
		    auto contact = ToolModel::findFriendByAddress(remoteAddress);
		    if (!contact && first) contact = first->getFriend();
		    QString name;
		    if (contact)
			    name = UtilsBase::coreStringToAppString(contact->getName());
		    else if (first && first->getAddress())
			    name = UtilsBase::coreStringToAppString(first->getAddress()->getDisplayName());
		    // A directory's answer names the party beside its address, as a name from outside does;
		    // a contact the user keeps names it.
		    const bool own = ToolModel::isOwnContact(contact);
		    const auto remote = ToolModel::interpretUrl(remoteAddress);
		    // An address that cannot be interpreted leaves claimed empty, so a directory name is
		    // then not shown at all.
		    const QString claimed = own || !remote ? QString() : PartyName::claimed(name, *remote);
		    // The strong capture keeps the bridge alive until the posted work is done.
		    // releaseRemoteSearch resets the member from inside that work, and without the capture
		    // the bridge could be destroyed while still in use.
		    connection->invokeToCore([connection, name, own, claimed] {
			    Thread::mustBeInMainThread("CallCore: remote friend found");
			    // If the user's own contact is named "Ann", remoteName becomes "Ann" and the
			    // claimed name is cleared. If only a directory says "Ann", remoteName stays as it
			    // was and the name can appear only as the claimed one.
			    if (own && !name.isEmpty()) {
				    connection->mCore->setRemoteName(name);
				    connection->mCore->setRemoteClaimedName(QString());
			    } else if (!claimed.isEmpty()) {
				    connection->mCore->setRemoteClaimedName(claimed);
			    }
			    connection->mCore->releaseRemoteSearch();
		    });
	    },
	    Qt::DirectConnection);
	const auto settings = SettingsModel::getInstance();
	const bool ldap = settings && settings->getUsernameOnlyForLdapLookupsInCalls();
	const bool cardDav = settings && settings->getUsernameOnlyForCardDAVLookupsInCalls();
	// A bit mask: each setting adds its source, both give the two bits together, and neither
	// leaves 0.
	int sources = 0;
	if (ldap) sources |= int(KestrovaEnums::MagicSearchSource::LdapServers);
	if (cardDav) sources |= int(KestrovaEnums::MagicSearchSource::RemoteCardDAV);
	// One setting is enough to switch the whole search to the username, and the mask then names
	// only the sources whose setting is on. With neither, the full address is searched.
	mRemoteMagicSearchModel->search(ldap || cardDav ? mRemoteUsername : mRemoteAddress, sources,
	                                KestrovaEnums::MagicSearchAggregation::Friend, -1);
}
