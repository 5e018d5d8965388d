// The rows of the settings mirror that share one shape, for SettingsCore and SettingsValues.
#pragma once

// Staged values: a write changes the mirror, announces it and marks the mirror unsaved; save()
// writes them into the model (same setter name there), and undo and reload take the model's
// value back (same getter name there). Columns: type, property, capitalised name, reader,
// parameters of the notify signal `<property>Changed`.
// clang-format off
#define SETTINGS_CORE_STAGED(X) \
	X(bool, vfsEnabled, VfsEnabled, getVfsEnabled, ()) \
	X(bool, videoEnabled, VideoEnabled, getVideoEnabled, ()) \
	X(bool, echoCancellationEnabled, EchoCancellationEnabled, getEchoCancellationEnabled, ()) \
	X(bool, noiseSuppressionEnabled, NoiseSuppressionEnabled, getNoiseSuppressionEnabled, ()) \
	X(bool, showPastMeetings, ShowPastMeetings, getShowPastMeetings, ()) \
	X(bool, autoDownloadReceivedFiles, AutoDownloadReceivedFiles, getAutoDownloadReceivedFiles, ()) \
	X(bool, displayNotificationContent, DisplayNotificationContent, getDisplayNotificationContent, ()) \
	X(bool, automaticallyRecordCallsEnabled, AutomaticallyRecordCallsEnabled, getAutomaticallyRecordCallsEnabled, ()) \
	X(bool, callToneIndicationsEnabled, CallToneIndicationsEnabled, getCallToneIndicationsEnabled, ()) \
	X(bool, autoAnswerEnabled, AutoAnswerEnabled, getAutoAnswerEnabled, ()) \
	X(bool, keepCallViewInBackground, KeepCallViewInBackground, getKeepCallViewInBackground, ()) \
	X(QString, callForwardToAddress, CallForwardToAddress, getCallForwardToAddress, ()) \
	X(bool, ipv6Enabled, Ipv6Enabled, getIpv6Enabled, ()) \
	X(bool, hideFps, HideFps, getHideFps, ()) \
	X(bool, mediaEncryptionMandatory, MediaEncryptionMandatory, isMediaEncryptionMandatory, (bool mandatory)) \
	X(bool, createEndToEndEncryptedMeetingsAndGroupCalls, CreateEndToEndEncryptedMeetingsAndGroupCalls, getCreateEndToEndEncryptedMeetingsAndGroupCalls, (bool endtoend)) \
	X(bool, logsEnabled, LogsEnabled, getLogsEnabled, ()) \
	X(bool, fullLogsEnabled, FullLogsEnabled, getFullLogsEnabled, ()) \
	X(bool, crashReporterEnabled, CrashReporterEnabled, getCrashReporterEnabled, ())

// The staged values above that follow the model's change signal of the same name with the
// staged rule (the others have rows of their own).
#define SETTINGS_CORE_STAGED_FROM_MODEL(X) \
	X(vfsEnabled, VfsEnabled) \
	X(videoEnabled, VideoEnabled) \
	X(echoCancellationEnabled, EchoCancellationEnabled) \
	X(noiseSuppressionEnabled, NoiseSuppressionEnabled) \
	X(ipv6Enabled, Ipv6Enabled) \
	X(callForwardToAddress, CallForwardToAddress) \
	X(hideFps, HideFps) \
	X(autoDownloadReceivedFiles, AutoDownloadReceivedFiles) \
	X(displayNotificationContent, DisplayNotificationContent) \
	X(automaticallyRecordCallsEnabled, AutomaticallyRecordCallsEnabled) \
	X(createEndToEndEncryptedMeetingsAndGroupCalls, CreateEndToEndEncryptedMeetingsAndGroupCalls) \
	X(logsEnabled, LogsEnabled) \
	X(fullLogsEnabled, FullLogsEnabled) \
	X(crashReporterEnabled, CrashReporterEnabled)

// Direct values: a write from QML only emits the request signal `set<Name>(value)`, which goes
// to the model's setter of the same name at once; the mirror changes when the model announces
// the new value (`<property>Changed(value)` there, `<property>Changed()` here) and never marks
// itself unsaved. Columns: type, property, capitalised name, and whether save() writes the
// value again and undo resends it (the command line and the theme only travel by request).
#define SETTINGS_CORE_DIRECT(X) \
	X(bool, disableChatFeature, DisableChatFeature, true) \
	X(bool, disableBroadcastFeature, DisableBroadcastFeature, true) \
	X(bool, disableCallForward, DisableCallForward, true) \
	X(bool, hideSettings, HideSettings, true) \
	X(bool, hideAccountSettings, HideAccountSettings, true) \
	X(bool, disableCallRecordings, DisableCallRecordings, true) \
	X(bool, assistantHideCreateAccount, AssistantHideCreateAccount, true) \
	X(bool, assistantDisableQrCode, AssistantDisableQrCode, true) \
	X(bool, assistantHideThirdPartyAccount, AssistantHideThirdPartyAccount, true) \
	X(bool, hideSipAddresses, HideSipAddresses, true) \
	X(bool, darkModeAllowed, DarkModeAllowed, true) \
	X(int, maxAccount, MaxAccount, true) \
	X(bool, assistantGoDirectlyToThirdPartySipAccountLogin, AssistantGoDirectlyToThirdPartySipAccountLogin, true) \
	X(QString, assistantThirdPartySipAccountDomain, AssistantThirdPartySipAccountDomain, true) \
	X(QString, assistantThirdPartySipAccountTransport, AssistantThirdPartySipAccountTransport, true) \
	X(bool, exitOnClose, ExitOnClose, true) \
	X(bool, syncLdapContacts, SyncLdapContacts, true) \
	X(QString, configLocale, ConfigLocale, true) \
	X(bool, disableCommandLine, DisableCommandLine, false) \
	X(QString, commandLine, CommandLine, false) \
	X(QString, themeMainColor, ThemeMainColor, false) \
	X(QString, themeAboutPictureUrl, ThemeAboutPictureUrl, false)
// clang-format on
