#include "kestrova/core.h"
#include "chat_internal.h"
#include "config_reads.h"
#include "directory_store.h"
#include "icalendar.h"
#include "kestrova/account.h"
#include "kestrova/config.h"
#include "kestrova/logging.h"
#include "kestrova/magic_search.h"
#include "sim_chat.h"
#include "sim_state.h"
#include "sim_video.h"
#include "sqlite_db.h"
#include "stores.h"

#include <algorithm>
#include <future>

namespace kestrova {

Core::Core(std::shared_ptr<Config> config, std::string dataDir)
    : mConfig(config ? std::move(config) : Config::newEmpty()), mDataDir(std::move(dataDir)),
      mStores(std::make_shared<Stores>(mDataDir)) {
	detail::watchReadsOf(mConfig.get(), true);
}

Core::~Core() {
	detail::watchReadsOf(mConfig.get(), false);
}

std::shared_ptr<Config> Core::getConfig() const {
	return mConfig;
}

int Core::start() {
	if (mGlobalState == GlobalState::On) return 0;
	// The configuration was read as the core was made; one that could not be read is kept, and
	// told of as the other files are.
	if (!mConfig->wasRead() && !mConfigNotReadTold) {
		mConfigNotReadTold = true;
		notify([file = mConfig->getPath(), fault = mConfig->getReadFault()](const auto &listener, const auto &core) {
			listener->onStoreReadFailed(core, StoreKind::Configuration, file, {}, fault);
		});
	}
	directory_store::readBeforeProvisioning(*this, *mConfig);
	if (!getProvisioningUri().empty()) {
		setGlobalState(GlobalState::Configuring, "Configuring");
		applyProvisioning();
	}
	// Every file of the data folder is read as the core starts: one that cannot be read is known
	// (and told of) before anything changes it. Databases other programs hold are waited for
	// together, once.
	stores().startReadsUntil = detail::readDeadlineFromNow();
	loadFriendLists();
	loadCallLogs();
	stores().startReadsUntil.reset();
	mLoadingDirectories = true;
	directory_store::load(*this, *mConfig, mDirectorySecrets, mProvisionedSections);
	mLoadingDirectories = false;
	// A document of an earlier version comes out in today's form.
	directoriesChanged();
	loadAccounts();
	loadChatRooms();
	loadMeetings();
	sim::detail::joinNetwork(shared_from_this());
	setGlobalState(GlobalState::On, "Started");
	LoggingService::get()->write("kestrova", LogLevel::Message, "Core started");
	for (const auto &account : mAccounts)
		startRegistration(account);
	return 0;
}

void Core::stop() {
	sim::detail::recordOperation("Core::stop");
	if (mGlobalState == GlobalState::Off) return;
	setGlobalState(GlobalState::Shutdown, "Shutdown");
	terminateAllCalls();
	for (const auto &account : mAccounts)
		if (account->getState() != RegistrationState::None)
			setRegistrationState(account, RegistrationState::Cleared, "Unregistration done");
	saveFriendLists();
	// Its logs are saved as each call ends: a save another program held is tried a last time.
	if (stores().callHistory.waiting()) saveCallLogs();
	directoriesChanged();
	// Whole, whatever was marked: a meeting changed in place is kept too.
	saveChatRooms();
	saveMeetings();
	sim::detail::leaveNetwork(this);
	mConfig->sync();
	setGlobalState(GlobalState::Off, "Off");
	LoggingService::get()->write("kestrova", LogLevel::Message, "Core stopped");
}

GlobalState Core::getGlobalState() const {
	return mGlobalState;
}

void Core::setGlobalState(GlobalState state, const std::string &message) {
	mGlobalState = state;
	notify([state, message](const auto &listener, const auto &core) {
		listener->onGlobalStateChanged(core, state, message);
	});
}

void Core::notify(std::function<void(const std::shared_ptr<CoreListener> &, const std::shared_ptr<Core> &)> fn) {
	std::weak_ptr<Core> weak = weak_from_this();
	post([weak, fn = std::move(fn)] {
		if (auto core = weak.lock()) core->forEachListener([&](const auto &listener) { fn(listener, core); });
	});
}

void Core::post(std::function<void()> callback) {
	enqueue(std::move(callback), true);
}

void Core::postWithCore(std::function<void(const std::shared_ptr<Core> &)> callback) {
	// Work of the core's own (what another core sends it): it tells no listener by itself.
	enqueue(
	    [weak = weak_from_this(), callback = std::move(callback)] {
		    if (const auto core = weak.lock()) callback(core);
	    },
	    false);
}

void Core::enqueue(std::function<void()> callback, bool report) {
	std::lock_guard<std::mutex> guard(mQueueMutex);
	mQueue.push_back({std::move(callback), report});
}

size_t Core::pendingCallbacks() const {
	std::lock_guard<std::mutex> guard(mQueueMutex);
	return mQueue.size() + mFromNetwork.size();
}

void Core::fromNetwork(std::function<void()> event, bool wait) {
	const std::thread::id own = mOwnThread;
	if (own == std::thread::id() || own == std::this_thread::get_id()) {
		event();
		return;
	}
	// Set once the event ran; broken when the core goes with it unrun.
	auto ran = std::make_shared<std::promise<void>>();
	std::future<void> done = ran->get_future();
	{
		std::lock_guard<std::mutex> guard(mQueueMutex);
		mFromNetwork.push_back([event = std::move(event), ran] {
			event();
			ran->set_value();
		});
	}
	if (wait) done.wait();
}

void Core::iterate() {
	mOwnThread = std::this_thread::get_id();
	++mIterations;
	// The network first: what it brought, then what it answers, all reported in this same call.
	for (;;) {
		std::function<void()> event;
		{
			std::lock_guard<std::mutex> guard(mQueueMutex);
			if (mFromNetwork.empty()) break;
			event = std::move(mFromNetwork.front());
			mFromNetwork.pop_front();
		}
		event();
	}
	processRegistrations();
	Chat::process(shared_from_this());
	processCalls();
	processPlayers();
	for (;;) {
		Queued queued;
		{
			std::lock_guard<std::mutex> guard(mQueueMutex);
			if (mQueue.empty()) break;
			queued = std::move(mQueue.front());
			mQueue.pop_front();
		}
		// What a listener is told of is on disk before it hears of it: a program killed once it
		// has shown a message has that message in its files.
		if (queued.report) writeChangedStores();
		queued.callback();
	}
	writeChangedStores();
}

size_t Core::getIterateCount() const {
	return mIterations;
}

// User agent, media switches and security paths: the switches live in the core's sections of
// the configuration file, so a new core over the same file has them back.

void Core::setUserAgent(const std::string &name, const std::string &version) {
	mUserAgentName = name;
	mUserAgentVersion = version;
}

std::string Core::getUserAgent() const {
	return mUserAgentName + "/" + mUserAgentVersion;
}

void Core::usePreviewWindow(bool yes) {
	mPreviewWindow = yes;
}

bool Core::previewWindowUsed() const {
	return mPreviewWindow;
}

void Core::enableVideoPreview(bool enabled) {
	sim::detail::recordOperation(std::string("Core::enableVideoPreview ") + (enabled ? "1" : "0"));
	mVideoPreview = enabled;
}

void *Core::createNativePreviewWindowId(void *) {
	return sim::detail::createVideoRenderer();
}

void Core::setNativePreviewWindowId(void *windowId) {
	sim::detail::recordWindowIdAttachment("Core::setNativePreviewWindowId", this, windowId);
	mNativePreviewWindowId = windowId;
}

void *Core::getNativePreviewWindowId() const {
	return mNativePreviewWindowId;
}

bool Core::videoPreviewEnabled() const {
	return mVideoPreview;
}

#define KESTROVA_CORE_SWITCH(Setter, Getter, section, key, defaultValue)                                               \
	void Core::Setter(bool enabled) {                                                                                  \
		mConfig->setBool(section, key, enabled);                                                                       \
	}                                                                                                                  \
	bool Core::Getter() const {                                                                                        \
		return mConfig->getBool(section, key, defaultValue);                                                           \
	}

KESTROVA_CORE_SWITCH(enableVideoCapture, videoCaptureEnabled, "video", "capture", true)
KESTROVA_CORE_SWITCH(enableVideoDisplay, videoDisplayEnabled, "video", "display", true)
KESTROVA_CORE_SWITCH(enableEchoCancellation, echoCancellationEnabled, "sound", "echocancellation", true)
KESTROVA_CORE_SWITCH(enableNoiseSuppression, noiseSuppressionEnabled, "sound", "noise_suppression", false)
KESTROVA_CORE_SWITCH(enableCallToneIndications, callToneIndicationsEnabled, "misc", "tone_indications", true)
KESTROVA_CORE_SWITCH(enableIpv6, ipv6Enabled, "sip", "use_ipv6", false)
KESTROVA_CORE_SWITCH(setMediaEncryptionMandatory, isMediaEncryptionMandatory, "sip", "media_encryption_mandatory",
                     false)
#undef KESTROVA_CORE_SWITCH

bool Core::videoEnabled() const {
	return videoCaptureEnabled() || videoDisplayEnabled();
}

int Core::startEchoCancellerCalibration() {
	// A plausible delay for a desktop sound card.
	const int delay = 80;
	mConfig->setInt("sound", "ec_delay", delay);
	notify([delay](const auto &listener, const auto &core) {
		listener->onEcCalibrationResult(core, EcCalibratorStatus::Done, delay);
	});
	return 0;
}

int Core::getEchoCancellationCalibration() const {
	return mConfig->getInt("sound", "ec_delay", -1);
}

void Core::setVideoCodecPriorityPolicy(CodecPriorityPolicy policy) {
	mVideoCodecPriorityPolicy = policy;
}

CodecPriorityPolicy Core::getVideoCodecPriorityPolicy() const {
	return mVideoCodecPriorityPolicy;
}

void Core::setChatMessageFilesDirectories(const std::list<std::string> &directories) {
	mChatMessageFilesDirectories = directories;
}

std::list<std::string> Core::getChatMessageFilesDirectories() const {
	return mChatMessageFilesDirectories;
}

void Core::enableChatMessageFilesDeletion(bool enabled) {
	mChatMessageFilesDeletion = enabled;
}

bool Core::chatMessageFilesDeletionEnabled() const {
	return mChatMessageFilesDeletion;
}

void Core::playDtmf(char dtmf, int durationMs) {
	sim::detail::recordOperation("Core::playDtmf " + std::to_string(int(static_cast<unsigned char>(dtmf))) + " " +
	                             std::to_string(durationMs));
}

void Core::startHidDevicesDetection() {
	sim::detail::recordOperation("Core::startHidDevicesDetection");
	mHidDevicesDetection = true;
}

void Core::stopHidDevicesDetection() {
	sim::detail::recordOperation("Core::stopHidDevicesDetection");
	mHidDevicesDetection = false;
}

bool Core::hidDevicesDetectionRunning() const {
	return mHidDevicesDetection;
}

void Core::setMaxSizeForAutoDownloadIncomingFiles(int size) {
	mConfig->setInt("misc", "max_size_for_auto_download_incoming_files", size);
}

int Core::getMaxSizeForAutoDownloadIncomingFiles() const {
	return mConfig->getInt("misc", "max_size_for_auto_download_incoming_files", -1);
}

#define KESTROVA_CORE_PATH(Setter, Getter, section, key)                                                               \
	void Core::Setter(const std::string &path) {                                                                       \
		mConfig->setString(section, key, path);                                                                        \
	}                                                                                                                  \
	std::string Core::Getter() const {                                                                                 \
		return mConfig->getString(section, key, "");                                                                   \
	}

KESTROVA_CORE_PATH(setZrtpSecretsFile, getZrtpSecretsFile, "zrtp", "secrets_file")
KESTROVA_CORE_PATH(setUserCertificatesPath, getUserCertificatesPath, "sip", "user_certificates_path")
KESTROVA_CORE_PATH(setRootCa, getRootCa, "sip", "root_ca")
#undef KESTROVA_CORE_PATH

bool Core::limeX3DhAvailable() const {
	return sim::detail::limeAvailable();
}

void Core::enableLimeX3Dh(bool enabled) {
	mConfig->setBool("lime", "enabled", enabled);
}

bool Core::limeX3DhEnabled() const {
	return limeX3DhAvailable() && mConfig->getBool("lime", "enabled", true);
}

std::shared_ptr<MagicSearch> Core::createMagicSearch() {
	return std::make_shared<MagicSearch>(weak_from_this());
}

} // namespace kestrova
