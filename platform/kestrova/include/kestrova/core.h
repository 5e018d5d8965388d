// The telephony core: owns the callback queue that iterate() drains.
#pragma once

#include "kestrova/base.h"
#include "kestrova/conference.h"
#include "kestrova/enums.h"

#include <atomic>
#include <cstddef>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>

namespace kestrova {

class Account;
class AccountParams;
class AudioDevice;
class AuthInfo;
class Config;
class FriendList;
class MagicSearch;

class CoreListener : public Listener {
public:
	virtual void onGlobalStateChanged(const std::shared_ptr<Core> &core, GlobalState state,
	                                  const std::string &message) {
		(void)core, (void)state, (void)message;
	}
	virtual void onConfiguringStatus(const std::shared_ptr<Core> &core, ConfiguringState status,
	                                 const std::string &message) {
		(void)core, (void)status, (void)message;
	}
	virtual void onDefaultAccountChanged(const std::shared_ptr<Core> &core, const std::shared_ptr<Account> &account) {
		(void)core, (void)account;
	}
	virtual void onEcCalibrationResult(const std::shared_ptr<Core> &core, EcCalibratorStatus status, int delayMs) {
		(void)core, (void)status, (void)delayMs;
	}
	virtual void onLogCollectionUploadStateChanged(const std::shared_ptr<Core> &core, LogCollectionUploadState state,
	                                               const std::string &info) {
		(void)core, (void)state, (void)info;
	}
	virtual void onLogCollectionUploadProgressIndication(const std::shared_ptr<Core> &core, size_t offset,
	                                                     size_t total) {
		(void)core, (void)offset, (void)total;
	}
	virtual void onVersionUpdateCheckResultReceived(const std::shared_ptr<Core> &core, VersionUpdateCheckResult result,
	                                                const std::string &version, const std::string &url) {
		(void)core, (void)result, (void)version, (void)url;
	}
	virtual void onFriendListCreated(const std::shared_ptr<Core> &core, const std::shared_ptr<FriendList> &list) {
		(void)core, (void)list;
	}
	virtual void onFriendListRemoved(const std::shared_ptr<Core> &core, const std::shared_ptr<FriendList> &list) {
		(void)core, (void)list;
	}
	virtual void onAudioDevicesListUpdated(const std::shared_ptr<Core> &core) {
		(void)core;
	}
	virtual void onAudioDeviceChanged(const std::shared_ptr<Core> &core, const std::shared_ptr<AudioDevice> &device) {
		(void)core, (void)device;
	}
};

// Created by Factory::createCore over a configuration file; used in one thread (start, iterate,
// stop and every call), except post() and the static log-collection calls.
class Core : public Listenable<CoreListener>, public std::enable_shared_from_this<Core> {
public:
	using LogCollectionUploadState = kestrova::LogCollectionUploadState;

	// dataDir holds the core's databases; empty keeps everything in memory.
	explicit Core(std::shared_ptr<Config> config = nullptr, std::string dataDir = {});
	~Core() override;

	std::shared_ptr<Config> getConfig() const;

	// Lifecycle. start() leaves the core On when it returns, after applying the remote
	// provisioning when a provisioning URI is set (Configuring, then a configuring status);
	// every state change is reported in the next iterate(). stop() brings it back Off and
	// writes the configuration file and the friends database.
	int start();
	void stop();
	GlobalState getGlobalState() const;

	// Delivers every queued callback, first in first out. Callbacks queued while
	// delivering are delivered in the same call.
	void iterate();

	// Queues a callback for the next iterate(); any thread may queue.
	void post(std::function<void()> callback);
	size_t pendingCallbacks() const;

	// Remote provisioning: a file:, http: or https: URI fetched at every start. 0 when the
	// URI is usable, -1 otherwise (nothing is stored then); the empty text removes it.
	int setProvisioningUri(const std::string &uri);
	std::string getProvisioningUri() const;

	// Asks the version server found under "misc" "version_check_url_root" whether a newer
	// version than currentVersion exists; answered in iterate().
	void checkForUpdate(const std::string &currentVersion);

	// "name/version".
	void setUserAgent(const std::string &name, const std::string &version);
	std::string getUserAgent() const;

	// Video and the preview.
	void usePreviewWindow(bool yes);
	bool previewWindowUsed() const;
	void enableVideoPreview(bool enabled);
	bool videoPreviewEnabled() const;
	void enableVideoCapture(bool enabled);
	bool videoCaptureEnabled() const;
	void enableVideoDisplay(bool enabled);
	bool videoDisplayEnabled() const;
	// Capture or display enabled.
	bool videoEnabled() const;

	// Audio processing and tones.
	void enableEchoCancellation(bool enabled);
	bool echoCancellationEnabled() const;
	void enableNoiseSuppression(bool enabled);
	bool noiseSuppressionEnabled() const;
	void enableCallToneIndications(bool enabled);
	bool callToneIndicationsEnabled() const;
	// The calibration reports through onEcCalibrationResult; its delay is kept.
	int startEchoCancellerCalibration();
	int getEchoCancellationCalibration() const;

	void enableIpv6(bool enabled);
	bool ipv6Enabled() const;

	// Sound and video devices (core_media.cpp), listed from the simulated ones (sim.h). The
	// default devices are kept in the "sound" section; the input and output devices in use fall
	// back on them while unset. reloadSoundDevices() reports onAudioDevicesListUpdated when the
	// list changed; a new input or output device in use is reported by onAudioDeviceChanged.
	std::list<std::shared_ptr<AudioDevice>> getExtendedAudioDevices() const;
	void reloadSoundDevices();
	std::shared_ptr<AudioDevice> getInputAudioDevice() const;
	void setInputAudioDevice(const std::shared_ptr<AudioDevice> &device);
	std::shared_ptr<AudioDevice> getDefaultInputAudioDevice() const;
	void setDefaultInputAudioDevice(const std::shared_ptr<AudioDevice> &device);
	std::shared_ptr<AudioDevice> getOutputAudioDevice() const;
	void setOutputAudioDevice(const std::shared_ptr<AudioDevice> &device);
	std::shared_ptr<AudioDevice> getDefaultOutputAudioDevice() const;
	void setDefaultOutputAudioDevice(const std::shared_ptr<AudioDevice> &device);
	std::list<std::string> getVideoDevicesList() const;
	void reloadVideoDevices();
	// An identifier the core does not list leaves it without a camera ("").
	int setVideoDevice(const std::string &id);
	std::string getVideoDevice() const;
	// The ring file, "" for none.
	void setRing(const std::string &path);
	std::string getRing() const;
	// Defaults of new conferences and calls.
	void setDefaultConferenceLayout(Conference::Layout layout);
	Conference::Layout getDefaultConferenceLayout() const;
	int setMediaEncryption(MediaEncryption encryption);
	MediaEncryption getMediaEncryption() const;
	void setMediaEncryptionMandatory(bool mandatory);
	bool isMediaEncryptionMandatory() const;

	// -1: never download incoming files by themselves; 0: always; above: up to that size.
	void setMaxSizeForAutoDownloadIncomingFiles(int size);
	int getMaxSizeForAutoDownloadIncomingFiles() const;

	// Security files and folders.
	void setZrtpSecretsFile(const std::string &path);
	std::string getZrtpSecretsFile() const;
	void setUserCertificatesPath(const std::string &path);
	std::string getUserCertificatesPath() const;
	void setRootCa(const std::string &path);
	std::string getRootCa() const;
	// The end-to-end encryption engine (see sim::setLimeAvailable).
	bool limeX3DhAvailable() const;

	// Log collection, process-wide and usable from any thread: the logging service's messages
	// are appended to "<path>/<prefix>1.log"; a full file becomes "<prefix>2.log".
	static void setLogCollectionPath(const std::string &path);
	static std::string getLogCollectionPath();
	static void setLogCollectionPrefix(const std::string &prefix);
	static std::string getLogCollectionPrefix();
	static void setLogCollectionMaxFileSize(size_t size);
	static size_t getLogCollectionMaxFileSize();
	static void enableLogCollection(LogCollectionState state);
	static LogCollectionState logCollectionEnabled();
	// Deletes the collected files.
	static void resetLogCollection();
	// Upload of the collected files to a log server (see sim::setLogUploadServer): reported as
	// InProgress, progress, then Delivered (info: the link to the logs) or NotDelivered
	// (info: the reason), all in iterate().
	void setLogCollectionUploadServerUrl(const std::string &url);
	std::string getLogCollectionUploadServerUrl() const;
	void uploadLogCollection();

	// Friend lists, kept in the friends database of the data folder.
	std::shared_ptr<FriendList> createFriendList();
	// Reports onFriendListCreated; a list already in the core is left alone.
	void addFriendList(const std::shared_ptr<FriendList> &list);
	// Reports onFriendListRemoved when the list was in the core.
	void removeFriendList(const std::shared_ptr<FriendList> &list);
	std::list<std::shared_ptr<FriendList>> getFriendsLists() const;
	// The first list bearing that name, null when none does.
	std::shared_ptr<FriendList> getFriendListByName(const std::string &name) const;
	void enableFriendListSubscription(bool enabled);
	bool isFriendListSubscriptionEnabled() const;

	std::shared_ptr<MagicSearch> createMagicSearch();

	// Accounts, in memory only so far.
	std::shared_ptr<AccountParams> createAccountParams() const;
	std::shared_ptr<Account> createAccount(const std::shared_ptr<AccountParams> &params) const;
	// 0, or -1 for a null account or one already added.
	int addAccount(const std::shared_ptr<Account> &account);
	void removeAccount(const std::shared_ptr<Account> &account);
	std::list<std::shared_ptr<Account>> getAccountList() const;
	// Reports onDefaultAccountChanged when the default changes.
	void setDefaultAccount(const std::shared_ptr<Account> &account);
	std::shared_ptr<Account> getDefaultAccount() const;

	// Ends the authentication an authentication request asked for (no answer will come).
	void abortAuthentication(const std::shared_ptr<const AuthInfo> &authInfo);

	int getCallsNb() const;

	// Test side: how many times iterate() ran.
	size_t getIterateCount() const;

private:
	struct MediaDevices;

	void setGlobalState(GlobalState state, const std::string &message);
	// Posts a callback that calls fn(listener, core) on every listener.
	void notify(std::function<void(const std::shared_ptr<CoreListener> &, const std::shared_ptr<Core> &)> fn);
	void applyProvisioning();
	void loadFriendLists() const;
	void saveFriendLists() const;
	std::string friendsDatabasePath() const;

	std::shared_ptr<Config> mConfig;
	const std::string mDataDir;
	mutable std::mutex mQueueMutex;
	std::deque<std::function<void()>> mQueue;
	std::atomic<size_t> mIterations{0};
	GlobalState mGlobalState = GlobalState::Off;

	std::string mUserAgentName;
	std::string mUserAgentVersion;
	bool mPreviewWindow = false;
	bool mVideoPreview = false;
	std::string mLogUploadUrl;

	// Read from the database on first use.
	mutable bool mFriendListsLoaded = false;
	mutable std::list<std::shared_ptr<FriendList>> mFriendLists;
	bool mFriendListSubscription = false;

	std::list<std::shared_ptr<Account>> mAccounts;
	std::shared_ptr<Account> mDefaultAccount;

	// Read on first use (core_media.cpp).
	MediaDevices &media() const;
	mutable std::shared_ptr<MediaDevices> mMedia;
};

} // namespace kestrova
