/*
 * Moves the whole set of settings between the model and a plain structure, in both directions.
 * Reading starts from the empty values with their fixed choices, fills the table rows through
 * macros, then the remaining fields, and finally those that depend on the default account. Writing
 * covers fewer fields than reading: device lists, shortcuts, fonts and do-not-disturb, for
 * instance, are read but not written back. Enumerated values are kept as maps whose "id" entry is
 * converted back on writing.
 */
#include "SettingsValues.h"

#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"
#include "tool/KestrovaEnums.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"

#include <kestrova/account.h>

SettingsValues SettingsValues::empty() {
	SettingsValues values;
	// Set here so that the choices are present both without a model and in read(), which builds on
	// this result.
	values.conferenceLayouts = KestrovaEnums::conferenceLayoutsToVariant(
	    {KestrovaEnums::ConferenceLayout::Grid, KestrovaEnums::ConferenceLayout::ActiveSpeaker});
	values.mediaEncryptions = KestrovaEnums::mediaEncryptionsToVariant(
	    {KestrovaEnums::MediaEncryption::None, KestrovaEnums::MediaEncryption::Srtp,
	     KestrovaEnums::MediaEncryption::Zrtp, KestrovaEnums::MediaEncryption::Dtls});
	return values;
}

SettingsValues SettingsValues::read(const SettingsModel &model) {
	SettingsValues values = empty();
// The trailing dots swallow the unused columns. The getter is built from the capitalised name, not
// from the reader column: the model is asked getMediaEncryptionMandatory(), although the mirror's
// reader is isMediaEncryptionMandatory.
#define SETTINGS_VALUES_READ_STAGED(Type, name, Name, ...) values.name = model.get##Name();
#define SETTINGS_VALUES_READ_DIRECT(Type, name, Name, ...) values.name = model.get##Name();
	SETTINGS_CORE_STAGED(SETTINGS_VALUES_READ_STAGED)
	SETTINGS_CORE_DIRECT(SETTINGS_VALUES_READ_DIRECT)
#undef SETTINGS_VALUES_READ_STAGED
#undef SETTINGS_VALUES_READ_DIRECT

	values.downloadFolder = model.getDownloadFolder();
	values.autoStart = model.getAutoStart();
	// This line and the next copy fields that the staged rows have just filled, so they must stay
	// below the macros.
	values.autoAnswerActive = values.autoAnswerEnabled;
	values.keepCallViewInBackgroundInForce = values.keepCallViewInBackground;
	values.dnd = model.dndEnabled();
	values.cardDAVMinCharForResearch = model.getCardDAVMinCharResearch();

	values.captureDevices = model.getCaptureDevices();
	values.playbackDevices = model.getPlaybackDevices();
	values.ringerDevices = model.getRingerDevices();
	values.captureDevice = model.getCaptureDevice();
	values.playbackDevice = model.getPlaybackDevice();
	values.ringerDevice = model.getRingerDevice();
	values.captureGain = model.getCaptureGain();
	values.playbackGain = model.getPlaybackGain();
	values.videoDevices = model.getVideoDevices();
	values.videoDevice = model.getVideoDevice();
	values.conferenceLayout = KestrovaEnums::toVariant(KestrovaEnums::fromKestrova(model.getDefaultConferenceLayout()));
	values.mediaEncryption = KestrovaEnums::toVariant(KestrovaEnums::fromKestrova(model.getDefaultMediaEncryption()));

	values.ringtonePath = model.getRingtone();
	values.logsEmail = model.getLogsEmail();
	values.logsFolder = model.getLogsFolder();
	values.shortcutCount = model.getShortcutCount();
	values.shortcuts = model.getShortcuts();
	values.emojiFont = model.getEmojiFont();
	values.textMessageFont = model.getTextMessageFont();
	values.defaultDomain = model.getDefaultDomain();
	values.checkForUpdateAvailable = model.isCheckForUpdateAvailable();
	values.autoCheckForUpdateOnStart = model.autoCheckForUpdateOnStart();

	values.disableMeetingsFeature = model.getDisableMeetingsFeature();
	const auto core = CoreModel::currentCore();
	const auto account = core ? core->getDefaultAccount() : nullptr;
	const auto params = account ? account->getParams() : nullptr;
	// Without account parameters hasDefaultAccount stays false and the model's own meetings flag
	// stands alone. With them, a flag of false becomes true if the account has no conference
	// factory address.
	if (params) {
		values.hasDefaultAccount = true;
		values.defaultAccountDomain = UtilsBase::coreStringToAppString(params->getDomain());
		// Needs defaultDomain, read further up; moving this block above that line would compare
		// with a value not yet filled.
		values.showAccountDevices = values.defaultAccountDomain == values.defaultDomain;
		values.disableMeetingsFeature =
		    values.disableMeetingsFeature || !params->getAudioVideoConferenceFactoryAddress();
	}
	return values;
}

void SettingsValues::writeInto(SettingsModel &model) const {
	Thread::mustBeInKestrovaThread(QStringLiteral("[SettingsValues]: writeInto"));
// The member itself is the argument: the hideFps row becomes model.setHideFps(hideFps).
#define SETTINGS_VALUES_WRITE_STAGED(Type, name, Name, ...) model.set##Name(name);
	SETTINGS_CORE_STAGED(SETTINGS_VALUES_WRITE_STAGED)
#undef SETTINGS_VALUES_WRITE_STAGED
	model.setRingerDevice(ringerDevice);
	model.setCaptureDevice(captureDevice);
	model.setPlaybackDevice(playbackDevice);
	model.setRingtone(ringtonePath);
	// Reverses the conversion made in read(). A map without an "id" gives 0 through toInt().
	model.setDefaultConferenceLayout(KestrovaEnums::toKestrova(
	    KestrovaEnums::ConferenceLayout(conferenceLayout.value(QStringLiteral("id")).toInt())));
	model.setDefaultMediaEncryption(
	    KestrovaEnums::toKestrova(KestrovaEnums::MediaEncryption(mediaEncryption.value(QStringLiteral("id")).toInt())));
	model.setCaptureGain(captureGain);
	model.setPlaybackGain(playbackGain);
	model.setVideoDevice(videoDevice);
// Restored is a literal from the table, so maxAccount is written while commandLine, with false, is
// skipped.
#define SETTINGS_VALUES_WRITE_DIRECT(Type, name, Name, Restored)                                                       \
	if (Restored) model.set##Name(name);
	SETTINGS_CORE_DIRECT(SETTINGS_VALUES_WRITE_DIRECT)
#undef SETTINGS_VALUES_WRITE_DIRECT
	model.setAutoStart(autoStart);
	model.setDownloadFolder(downloadFolder);
}
