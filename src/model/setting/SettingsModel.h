// The settings of the core thread: a typed view of the telephony core's configuration file (and
// of the values the core keeps itself), one per process. Every getter reads the configuration
// on each call; a setter either compares with the current value and writes and signals only on
// a change, or writes and signals on every call.
#pragma once

#include "tool/AbstractObject.h"

#include <QFont>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <kestrova/config.h>
#include <kestrova/core.h>
#include <memory>
#include <mutex>
#include <string>

namespace kestrova {
class Account;
class FriendList;
} // namespace kestrova

namespace FluxwaneUtils {
class SimpleCaptureGraph;
}

// The plain keys, one row each. Columns: value type, getter, setter, signal, section, key, read
// as, written as (Int: 0/1 for a flag, Bool, String), default, setter kind (Compared: write and
// signal only on a change; Unconditional: on every call).
// clang-format off
#define SETTINGS_MODEL_KEYS(X) \
	X(bool, getDisplayNotificationContent, setDisplayNotificationContent, displayNotificationContentChanged, UiSection, "display_notification_content", Int, Int, true, Unconditional) \
	X(bool, getAutomaticallyRecordCallsEnabled, setAutomaticallyRecordCallsEnabled, automaticallyRecordCallsEnabledChanged, UiSection, "automatically_record_calls", Int, Int, false, Unconditional) \
	X(bool, getAutoAnswerEnabled, setAutoAnswerEnabled, autoAnswerEnabledChanged, UiSection, "auto_answer", Int, Int, false, Compared) \
	X(bool, getKeepCallViewInBackground, setKeepCallViewInBackground, keepCallViewInBackgroundChanged, UiSection, "keep_calls_window_in_background", Int, Int, false, Compared) \
	X(bool, getVfsEnabled, setVfsEnabled, vfsEnabledChanged, UiSection, "vfs_enabled", Int, Int, false, Unconditional) \
	X(bool, getDisableMeetingsFeature, setDisableMeetingsFeature, disableMeetingsFeatureChanged, UiSection, "disable_meetings_feature", Int, Bool, false, Unconditional) \
	X(bool, getShowPastMeetings, setShowPastMeetings, showPastMeetingsChanged, UiSection, "show_past_meetings", Int, Bool, false, Unconditional) \
	X(bool, autoCheckForUpdateOnStart, setAutoCheckForUpdateOnStart, autoCheckForUpdateOnStartChanged, UiSection, "auto_check_for_update_on_start", Int, Int, false, Unconditional) \
	X(bool, isCheckForUpdateEnabled, setCheckForUpdateEnabled, checkForUpdateEnabledChanged, UiSection, "check_for_update_enabled", Int, Int, false, Unconditional) \
	X(int, getMaxAccount, setMaxAccount, maxAccountChanged, UiSection, "max_account", Int, Int, 0, Compared) \
	X(int, getShortcutCount, setShortcutCount, shortcutCountChanged, UiSection, "shortcut_count", Int, Int, 0, Compared) \
	X(QString, getCallForwardToAddress, setCallForwardToAddress, callForwardToAddressChanged, UiSection, "call_forward_to_address", String, String, "", Unconditional) \
	X(bool, getDisableChatFeature, setDisableChatFeature, disableChatFeatureChanged, UiSection, "disable_chat_feature", Bool, Bool, false, Compared) \
	X(bool, getDisableBroadcastFeature, setDisableBroadcastFeature, disableBroadcastFeatureChanged, UiSection, "disable_broadcast_feature", Bool, Bool, true, Compared) \
	X(bool, getDisableCallForward, setDisableCallForward, disableCallForwardChanged, UiSection, "disable_call_forward", Bool, Bool, true, Compared) \
	X(bool, getHideSettings, setHideSettings, hideSettingsChanged, UiSection, "hide_settings", Bool, Bool, false, Compared) \
	X(bool, getHideAccountSettings, setHideAccountSettings, hideAccountSettingsChanged, UiSection, "hide_account_settings", Bool, Bool, false, Compared) \
	X(bool, getHideFps, setHideFps, hideFpsChanged, UiSection, "hide_fps", Bool, Bool, true, Compared) \
	X(bool, getDisableCallRecordings, setDisableCallRecordings, disableCallRecordingsChanged, UiSection, "disable_call_recordings_feature", Bool, Bool, false, Compared) \
	X(bool, getAssistantHideCreateAccount, setAssistantHideCreateAccount, assistantHideCreateAccountChanged, UiSection, "assistant_hide_create_account", Bool, Bool, false, Compared) \
	X(bool, getAssistantDisableQrCode, setAssistantDisableQrCode, assistantDisableQrCodeChanged, UiSection, "assistant_disable_qr_code", Bool, Bool, true, Compared) \
	X(bool, getAssistantHideThirdPartyAccount, setAssistantHideThirdPartyAccount, assistantHideThirdPartyAccountChanged, UiSection, "assistant_hide_third_party_account", Bool, Bool, false, Compared) \
	X(bool, getHideSipAddresses, setHideSipAddresses, hideSipAddressesChanged, UiSection, "hide_sip_addresses", Bool, Bool, false, Compared) \
	X(bool, getDarkModeAllowed, setDarkModeAllowed, darkModeAllowedChanged, UiSection, "dark_mode_allowed", Bool, Bool, false, Compared) \
	X(bool, getAssistantGoDirectlyToThirdPartySipAccountLogin, setAssistantGoDirectlyToThirdPartySipAccountLogin, assistantGoDirectlyToThirdPartySipAccountLoginChanged, UiSection, "assistant_go_directly_to_third_party_sip_account_login", Bool, Bool, false, Compared) \
	X(bool, getAutoStart, setAutoStart, autoStartChanged, UiSection, "auto_start", Bool, Bool, false, Compared) \
	X(bool, getExitOnClose, setExitOnClose, exitOnCloseChanged, UiSection, "exit_on_close", Bool, Bool, false, Compared) \
	X(bool, getSyncLdapContacts, setSyncLdapContacts, syncLdapContactsChanged, UiSection, "sync_ldap_contacts", Bool, Bool, false, Compared) \
	X(bool, getUsernameOnlyForLdapLookupsInCalls, setUsernameOnlyForLdapLookupsInCalls, usernameOnlyForLdapLookupsInCallsChanged, UiSection, "username_only_for_ldap_lookups_in_calls", Bool, Bool, false, Compared) \
	X(bool, getUsernameOnlyForCardDAVLookupsInCalls, setUsernameOnlyForCardDAVLookupsInCalls, usernameOnlyForCardDAVLookupsInCallsChanged, UiSection, "username_only_for_carddav_lookups_in_calls", Bool, Bool, false, Compared) \
	X(bool, getDisableCommandLine, setDisableCommandLine, disableCommandLineChanged, UiSection, "disable_command_line", Bool, Bool, false, Compared) \
	X(QString, getAssistantThirdPartySipAccountDomain, setAssistantThirdPartySipAccountDomain, assistantThirdPartySipAccountDomainChanged, UiSection, "assistant_third_party_sip_account_domain", String, String, "", Compared) \
	X(QString, getAssistantThirdPartySipAccountTransport, setAssistantThirdPartySipAccountTransport, assistantThirdPartySipAccountTransportChanged, UiSection, "assistant_third_party_sip_account_transport", String, String, "TLS", Compared) \
	X(QString, getConfigLocale, setConfigLocale, configLocaleChanged, UiSection, "locale", String, String, "", Compared) \
	X(QString, getCommandLine, setCommandLine, commandLineChanged, UiSection, "command_line", String, String, "", Compared) \
	X(QString, getThemeMainColor, setThemeMainColor, themeMainColorChanged, UiSection, "theme_main_color", String, String, "orange", Compared) \
	X(QString, getThemeAboutPictureUrl, setThemeAboutPictureUrl, themeAboutPictureUrlChanged, UiSection, "theme_about_picture_url", String, String, "", Compared) \
	X(int, getCardDAVMinCharResearch, setCardDAVMinCharResearch, cardDAVMinCharResearchChanged, CardDAVSection, "min_characters", Int, Int, 0, Unconditional) \
	X(bool, getCrashReporterEnabled, setCrashReporterEnabled, crashReporterEnabledChanged, AppSection, "send_logs_to_crashlytics", Int, Int, true, Unconditional) \
	X(bool, getCreateEndToEndEncryptedMeetingsAndGroupCalls, setCreateEndToEndEncryptedMeetingsAndGroupCalls, createEndToEndEncryptedMeetingsAndGroupCallsChanged, AppSection, "create_e2e_encrypted_conferences", Bool, Bool, false, Unconditional)

// Keys without a generic setter. Columns: value type, getter, section, key, read as, default.
#define SETTINGS_MODEL_READ_KEYS(X) \
	X(bool, isSystrayNotificationBlinkEnabled, UiSection, "systray_notification_blink", Int, true) \
	X(bool, isSystrayNotificationGlobal, UiSection, "systray_notification_global", Int, true) \
	X(bool, isSystrayNotificationFiltered, UiSection, "systray_notification_filtered", Int, false) \
	X(QString, getDefaultDomain, AppSection, "default_domain", String, "") \
	X(QString, getOverriddenBZipPath, MiscSection, "bzip_download_path", String, "") \
	X(int, getEphemeralNotReadLifetime, MiscSection, "ephemeral_not_read_lifetime", Int, -1) \
	X(QString, getLogsEmail, UiSection, "logs_email", String, Constants::DefaultLogsEmail) \
	X(QString, getDownloadFolder, UiSection, "download_folder", String, "") \
	X(int, getEmojiFontSize, UiSection, "emoji_font_size", Int, 10) \
	X(int, getTextMessageFontSize, UiSection, "text_message_font_size", Int, 10)
// clang-format on

// Each getter also reads a given configuration (any thread; the default without one).
#define SETTINGS_MODEL_DECLARE_KEY(Type, Getter, Setter, ...)                                                          \
	Type Getter() const;                                                                                               \
	static Type Getter(const std::shared_ptr<kestrova::Config> &config);                                               \
	void Setter(const Type &value);
#define SETTINGS_MODEL_DECLARE_READ_KEY(Type, Getter, ...)                                                             \
	Type Getter() const;                                                                                               \
	static Type Getter(const std::shared_ptr<kestrova::Config> &config);

class SettingsModel : public QObject, public AbstractObject {
	Q_OBJECT
public:
	static const std::string UiSection;
	static const std::string AppSection;
	static const std::string CardDAVSection;

	// Core thread, once the core has started.
	SettingsModel();
	~SettingsModel() override;

	// The process-wide model, made on the first call (core thread); released when the core
	// thread ends.
	static std::shared_ptr<SettingsModel> create();
	// Null before create() and once the core thread has ended. Any thread.
	static std::shared_ptr<SettingsModel> getInstance();
	static QString sLog();

	// Read-only convention: a provisioned value stands under "<key>/readonly" when it exists.
	bool isReadOnly(const std::string &section, const std::string &name) const;
	std::string getEntryFullName(const std::string &section, const std::string &name) const;

	bool dndEnabled() const;
	static bool dndEnabled(const std::shared_ptr<kestrova::Config> &config);
	// Call tones and ringing off while on; announces the state on every call.
	void enableDnd(bool enable);
	bool getIsInCall() const;
	// Re-announces the interface values that provisioning may have changed.
	void notifyConfigReady();

	SETTINGS_MODEL_KEYS(SETTINGS_MODEL_DECLARE_KEY)
	SETTINGS_MODEL_READ_KEYS(SETTINGS_MODEL_DECLARE_READ_KEY)

	// Values the core keeps.
	bool getVideoEnabled() const;
	void setVideoEnabled(bool enabled);
	bool getAutoDownloadReceivedFiles() const;
	void setAutoDownloadReceivedFiles(bool enabled);
	bool getEchoCancellationEnabled() const;
	void setEchoCancellationEnabled(bool enabled);
	bool getNoiseSuppressionEnabled() const;
	void setNoiseSuppressionEnabled(bool enabled);
	bool getCallToneIndicationsEnabled() const;
	void setCallToneIndicationsEnabled(const bool &enabled);
	// Through the model when there is one (it announces the change), else on that core.
	static void setCallToneIndicationsEnabled(const std::shared_ptr<kestrova::Core> &core, bool enabled);
	bool getIpv6Enabled() const;
	void setIpv6Enabled(const bool &enabled);
	int getEchoCancellationCalibration() const;
	// The result comes as CoreModel::ecCalibrationResult.
	void startEchoCancellerCalibration();

	// Derived and special keys.
	bool getStandardChatEnabled() const;
	bool getSecureChatEnabled() const;
	bool getLimeIsSupported() const;
	bool getGroupChatEnabled() const;
	// Falls back on the built-in release address, which is then written to the file.
	QString getVersionCheckUrl();
	void setVersionCheckUrl(const QString &url);
	void setOverriddenBZipPath(const QString &path);
	// "sound" "disable_ringing", the inverse of enable.
	void enableRinging(bool enable);
	bool getVfsEncrypted() const;
	bool isCheckForUpdateAvailable() const;
	static bool clearLocalLdapFriendsUponStartup(const std::shared_ptr<kestrova::Config> &config);
	static QString getDeviceName(const std::shared_ptr<kestrova::Config> &config);
	// The list that receives newly created contacts; null without a core or a name, and for a list
	// the program clears (the LDAP answers' cache), which is said in the log.
	static std::shared_ptr<kestrova::FriendList> getCardDAVListForNewFriends();
	static void setCardDAVListForNewFriends(std::string name);

	// Logs (SettingsModelLogs.cpp).
	bool getLogsEnabled() const;
	void setLogsEnabled(bool enabled);
	static bool getLogsEnabled(const std::shared_ptr<kestrova::Config> &config);
	bool getFullLogsEnabled() const;
	void setFullLogsEnabled(bool enabled);
	static bool getFullLogsEnabled(const std::shared_ptr<kestrova::Config> &config);
	QString getLogsFolder() const;
	static QString getLogsFolder(const std::shared_ptr<kestrova::Config> &config);
	QString getLogsUploadUrl() const;
	void setLogsUploadUrl(const QString &url);
	// The outcome comes as CoreModel::logCollectionUploadStateChanged.
	void sendLogs() const;
	void cleanLogs() const;

	// Shortcuts, folders and fonts (SettingsModelFiles.cpp).
	QVariantList getShortcuts() const;
	void setShortcuts(const QVariantList &shortcuts);
	void setDownloadFolder(const QString &folder);
	// Where received files go: the configured folder (the default one when none), cleaned, with
	// a trailing "/". Any thread.
	static QString effectiveDownloadFolder(const QString &configured);
	QString getSavedCallsFolder() const;
	QString getChatNotificationSoundPath() const;
	void setChatNotificationSoundPath(const QString &path);
	QFont getEmojiFont() const;
	QFont getTextMessageFont() const;

	// Devices, gains and the microphone test (SettingsModelDevices.cpp). Devices are maps
	// {"id", "display_name"}; gains are linear factors in [0, 1].
	QVariantList getCaptureDevices() const;
	QVariantList getPlaybackDevices() const;
	QVariantList getRingerDevices() const;
	QStringList getVideoDevices() const;
	QVariantMap getCaptureDevice() const;
	QVariantMap getPlaybackDevice() const;
	QVariantMap getRingerDevice() const;
	QString getVideoDevice() const;
	// An unknown identifier is reported by setCaptureDeviceFailed.
	void setCaptureDevice(const QVariantMap &device);
	void setPlaybackDevice(const QVariantMap &device);
	// The one device that rings; an unknown identifier leaves none.
	void setRingerDevice(QVariantMap device);
	void setVideoDevice(QString id);
	QString getRingtone() const;
	// Ignored unless path names an existing file.
	void setRingtone(QString path);

	float getPlaybackGain() const;
	float getCaptureGain() const;
	// Stored, and applied to the running test; announced when it moved at the third decimal.
	void setPlaybackGain(float gain);
	void setCaptureGain(float gain);
	// Level of the microphone in [0, 1], also announced by micVolumeChanged.
	float getMicVolume();

	// The device form: opening takes a reference on the microphone test and refreshes the
	// devices, closing drops it; the test pauses during calls.
	void accessCallSettings();
	void closeCallSettings();
	void updateCallSettings();
	void startCaptureGraph();
	void stopCaptureGraph();
	void stopCaptureGraphs();
	void createCaptureGraph();
	void deleteCaptureGraph();
	void resetCaptureGraph();
	bool getCaptureGraphRunning() const;
	int getCaptureGraphRefCount() const;

	// Defaults of calls and conferences, kept by the core; announced on every call.
	kestrova::Conference::Layout getDefaultConferenceLayout() const;
	void setDefaultConferenceLayout(kestrova::Conference::Layout layout);
	kestrova::MediaEncryption getDefaultMediaEncryption() const;
	void setDefaultMediaEncryption(kestrova::MediaEncryption encryption);
	bool getMediaEncryptionMandatory() const;
	void setMediaEncryptionMandatory(bool mandatory);

signals:
	void disableChatFeatureChanged(bool value);
	void disableBroadcastFeatureChanged(bool value);
	void disableCallForwardChanged(bool value);
	void hideSettingsChanged(bool value);
	void hideAccountSettingsChanged(bool value);
	void hideFpsChanged(bool value);
	void disableCallRecordingsChanged(bool value);
	void assistantHideCreateAccountChanged(bool value);
	void assistantDisableQrCodeChanged(bool value);
	void assistantHideThirdPartyAccountChanged(bool value);
	void hideSipAddressesChanged(bool value);
	void darkModeAllowedChanged(bool value);
	void maxAccountChanged(int value);
	void assistantGoDirectlyToThirdPartySipAccountLoginChanged(bool value);
	void assistantThirdPartySipAccountDomainChanged(QString value);
	void assistantThirdPartySipAccountTransportChanged(QString value);
	void autoStartChanged(bool value);
	void exitOnCloseChanged(bool value);
	void syncLdapContactsChanged(bool value);
	void ipv6EnabledChanged(bool value);
	void configLocaleChanged(QString value);
	void downloadFolderChanged(QString value);
	void shortcutCountChanged(int value);
	void shortcutsChanged(QVariantList value);
	void usernameOnlyForLdapLookupsInCallsChanged(bool value);
	void usernameOnlyForCardDAVLookupsInCallsChanged(bool value);
	void commandLineChanged(QString value);
	void disableCommandLineChanged(bool value);
	void callForwardToAddressChanged(QString value);
	void chatNotificationSoundPathChanged(QString value);
	void themeMainColorChanged(QString value);
	void themeAboutPictureUrlChanged(QString value);
	void logsUploadUrlChanged();
	void vfsEnabledChanged(bool value);
	void videoEnabledChanged(bool value);
	void captureGraphRunningChanged(bool running);
	void playbackGainChanged(float gain);
	void captureGainChanged(float gain);
	void captureDevicesChanged(QVariantList devices);
	void playbackDevicesChanged(QVariantList devices);
	void ringerDevicesChanged(QVariantList devices);
	void videoDevicesChanged(QStringList devices);
	void captureDeviceChanged(QVariantMap device);
	void playbackDeviceChanged(QVariantMap device);
	void ringerDeviceChanged(QVariantMap device);
	void videoDeviceChanged(QString device);
	void ringtoneChanged(QString ringtonePath);
	void conferenceLayoutChanged();
	void mediaEncryptionChanged();
	void mediaEncryptionMandatoryChanged();
	void createEndToEndEncryptedMeetingsAndGroupCallsChanged(bool endtoend);
	void cardDAVMinCharResearchChanged(int value);
	void echoCancellationEnabledChanged(bool value);
	void noiseSuppressionEnabledChanged(bool value);
	void automaticallyRecordCallsEnabledChanged(bool value);
	void autoAnswerEnabledChanged(bool value);
	void keepCallViewInBackgroundChanged(bool keep);
	void callToneIndicationsEnabledChanged(bool value);
	void showAudioCodecsChanged(bool status);
	void micVolumeChanged(float volume);
	void logsEnabledChanged(bool value);
	void fullLogsEnabledChanged(bool value);
	void crashReporterEnabledChanged(bool value);
	void dndChanged(bool value);
	void disableMeetingsFeatureChanged();
	void showPastMeetingsChanged(bool value);
	void autoCheckForUpdateOnStartChanged();
	void checkForUpdateEnabledChanged();
	void versionCheckUrlChanged();
	void setCaptureDeviceFailed(const QString &error);
	void autoDownloadReceivedFilesChanged(bool value);
	void displayNotificationContentChanged(bool display);

private:
	// Follows the core's calls and devices.
	void connectCallEvents();
	// The audio devices, the ones in use and the gains.
	void announceAudioDevices();

	std::shared_ptr<kestrova::Config> mConfig;
	std::unique_ptr<FluxwaneUtils::SimpleCaptureGraph> mCaptureGraph;
	int mCaptureGraphRefCount = 0;

	static std::mutex gSettingsModelMutex;
	static std::shared_ptr<SettingsModel> gSettingsModel;
	DECLARE_ABSTRACT_OBJECT
};
