// The connections between the mirror and the model. A model signal is handled in the core
// thread, inside its emission: the values are copied (and what the row needs of the model or
// the core read there), then applied to the mirror in the UI thread. A request of the mirror is
// carried to the model in the core thread. Both cross through the bridge, so nothing runs once
// either end is gone.
#include "SettingsCore.h"

#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"
#include "tool/KestrovaEnums.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"

#include <kestrova/account.h>
#include <kestrova/address.h>

namespace {
// The signal's only value, as it is.
const auto Same = [](const auto &value) { return value; };
} // namespace

// Joins one signal of a core-side object to one change of the mirror. Read gets exactly the
// signal's arguments and runs inside the emission; whatever it returns is stored by value in the
// closure, and Apply later receives the mirror and that value. A signal without arguments
// therefore needs a Read that takes none and fetches the value itself.
template <class Sender, class Signal, class Read, class Apply>
void SettingsCore::link(Sender *sender, Signal signal, Read read, Apply apply) {
	// Held weakly, so the connection does not keep the bridge alive. setSelf() must have created
	// mModelConnection before this copy is made, otherwise each call would return at the null
	// check.
	const QWeakPointer<ModelConnection> weak = mModelConnection;
	connect(
	    sender, signal, this,
	    [weak, read, apply](const auto &...args) {
		    // The strong reference keeps the bridge alive while the value is read and posted. The
		    // posted closure carries only the raw pointer, so a queued call does not prolong the
		    // bridge's life.
		    const auto bridge = weak.toStrongRef();
		    if (!bridge) return;
		    auto value = read(args...);
		    bridge->invokeToCore(
		        [bridge = bridge.get(), apply, value = std::move(value)] { apply(bridge->getCore(), value); });
	    },
	    Qt::DirectConnection);
}

// Same takes a single argument, so this form only suits model signals that carry exactly one
// value. Rows whose signal has no value, or that need something more from the model, call link()
// directly.
template <class Signal, class Apply> void SettingsCore::fromModel(Signal signal, Apply apply) {
	link(mModelConnection->getModel(), signal, Same, apply);
}

// The reverse of link(): a signal emitted by the mirror is the request, and Run calls the model's
// setter with copies of its arguments. liveRequest is the bit that records the request as pending
// in mLiveRequests.
template <class Signal, class Run> void SettingsCore::toModel(Signal signal, Run run, unsigned int liveRequest) {
	const QWeakPointer<ModelConnection> weak = mModelConnection;
	connect(
	    this, signal, mModelConnection->getModel(),
	    [this, weak, run, liveRequest](const auto &...args) {
		    const auto bridge = weak.toStrongRef();
		    // When the bridge is gone or its lock cannot be taken, the request is dropped before
		    // its bit is set, so nothing is left waiting for an answer.
		    if (!bridge || !bridge->tryLock()) return;
		    // Marked before the request leaves: the model's answer is posted back after it.
		    mLiveRequests |= liveRequest;
		    // The arguments are captured by copy because the references given to the slot end with
		    // the emission. The OR above leaves the bits of other pending requests in place.
		    bridge->invokeToModel([bridge = bridge.get(), run, args...] { run(*bridge->getModel(), args...); });
		    // Every path that passes tryLock() must come here; the lock covers only the marking
		    // and the posting, not the work of the model.
		    bridge->unlock();
	    },
	    Qt::DirectConnection);
}

// Does nothing before the bridge exists. The function is copied into the closure and may run after
// the caller has returned, so it must not capture references to the caller's locals.
void SettingsCore::runOnModel(std::function<void(SettingsModel &)> fn) const {
	if (!mModelConnection) return;
	mModelConnection->invokeToModel([bridge = mModelConnection.get(), fn] { fn(*bridge->getModel()); });
}

// Must run in the core thread, and creates the bridge before any row, since link() and toModel()
// copy it at once. Without a settings model no row is made at all, not even those for telephony
// events.
void SettingsCore::setSelf(QSharedPointer<SettingsCore> me) {
	Thread::mustBeInKestrovaThread(getClassName());
	const auto settingsModel = SettingsModel::getInstance();
	mModelConnection = ModelConnection::create(me, settingsModel);
	if (!settingsModel) return;
	// The raw pointer is enough for the Read functions below: they run inside an emission of this
	// same model, so it exists whenever they are called.
	SettingsModel *model = settingsModel.get();
	using Model = SettingsModel;
	using Core = SettingsCore;

	// This value lives in a member of its own, outside mValues, so it is not part of what a reload
	// or a save copies.
	fromModel(&Model::captureGraphRunningChanged, [](Core *core, bool running) {
		core->overwrite(core->mCaptureGraphRunning, running, &Core::captureGraphRunningChanged);
	});
// For hideFps this gives a row from SettingsModel::hideFpsChanged to core->setHideFps(value), the
// same setter that a write to the mirror uses.
#define SETTINGS_CORE_STAGED_ROW(name, Name)                                                                           \
	fromModel(&Model::name##Changed, [](Core *core, const auto &value) { core->set##Name(value); });
	// Five staged values are absent from this list and have rows below: showPastMeetings,
	// callToneIndicationsEnabled, autoAnswerEnabled, keepCallViewInBackground and
	// mediaEncryptionMandatory. Adding one of them here would handle its signal twice.
	SETTINGS_CORE_STAGED_FROM_MODEL(SETTINGS_CORE_STAGED_ROW)
#undef SETTINGS_CORE_STAGED_ROW
	// Two rows: the change marks the mirror unsaved, then every announcement reaches the
	// application, which applies the login item.
	fromModel(&Model::autoStartChanged, [](Core *core, bool start) {
		// With the mirror at false and true announced, this row stores true, marks the mirror
		// unsaved and emits; the next row then emits again. With the mirror already at true, this
		// row stops here and only the next one emits.
		if (core->mValues.autoStart == start) return;
		core->mValues.autoStart = start;
		core->markUnsaved();
		emit core->autoStartChanged();
	});
	// There is deliberately no comparison in this row: an announcement of the value already held
	// must still be emitted.
	fromModel(&Model::autoStartChanged, [](Core *core, bool start) {
		core->mValues.autoStart = start;
		emit core->autoStartChanged();
	});
	// Two rows: the edit rule, then the text exactly as the model has it.
	fromModel(&Model::downloadFolderChanged,
	          [](Core *core, const QString &folder) { core->setDownloadFolder(folder); });
	// Qt calls the slots of a signal in the order they were connected, so this row has to stay
	// after the setter's row for the model's text to be the one that remains.
	fromModel(&Model::downloadFolderChanged, [](Core *core, const QString &folder) {
		core->overwrite(core->mValues.downloadFolder, folder, &Core::downloadFolderChanged);
	});
	// The model's announcement moves both the staged choice and the active state, which
	// SettingsValues::read() also starts from the same value.
	fromModel(&Model::autoAnswerEnabledChanged, [](Core *core, bool enabled) {
		core->setAutoAnswerEnabled(enabled);
		core->setAutoAnswerActive(enabled);
	});
	fromModel(&Model::keepCallViewInBackgroundChanged, [](Core *core, bool keep) {
		core->setKeepCallViewInBackground(keep);
		// Takes the value the model announced, next to the staged one, and has no notify signal of
		// its own here.
		core->mValues.keepCallViewInBackgroundInForce = keep;
	});
	// Goes through overwrite() instead of the staged setter, as do the call tones below.
	fromModel(&Model::showPastMeetingsChanged, [](Core *core, bool show) {
		core->overwrite(core->mValues.showPastMeetings, show, &Core::showPastMeetingsChanged);
	});
	fromModel(&Model::callToneIndicationsEnabledChanged, [](Core *core, bool enabled) {
		core->overwrite(core->mValues.callToneIndicationsEnabled, enabled, &Core::callToneIndicationsEnabledChanged);
	});

	// Devices, gains and the microphone test.
	toModel(
	    &Core::lSetCaptureDevice, [](Model &m, const QVariantMap &device) { m.setCaptureDevice(device); },
	    CaptureDeviceRequest);
	fromModel(&Model::captureDeviceChanged,
	          [](Core *core, const QVariantMap &device) { core->applyCaptureDeviceFromModel(device, false); });
	// The message and the device in use are read together during the emission; reading the device
	// later, from the UI thread, could give a different one and would touch the model outside its
	// thread.
	link(
	    model, &Model::setCaptureDeviceFailed,
	    [model](const QString &message) { return std::make_pair(message, model->getCaptureDevice()); },
	    [](Core *core, const std::pair<QString, QVariantMap> &failure) {
		    // The device in use is shown again, whatever the mirror held.
		    core->mLiveRequests |= CaptureDeviceRequest;
		    // The bit is raised by hand just before, as toModel() does for a request, and the
		    // device is put back before the error is shown.
		    core->applyCaptureDeviceFromModel(failure.second, true);
		    core->showError(failure.first);
	    });
	toModel(
	    &Core::lSetPlaybackDevice, [](Model &m, const QVariantMap &device) { m.setPlaybackDevice(device); },
	    PlaybackDeviceRequest);
	fromModel(&Model::playbackDeviceChanged,
	          [](Core *core, const QVariantMap &device) { core->applyPlaybackDeviceFromModel(device); });
	// The ringer has no request row here: its choice reaches the model when
	// SettingsValues::writeInto() saves it.
	fromModel(&Model::ringerDeviceChanged,
	          [](Core *core, const QVariantMap &device) { core->setRingerDevice(device); });
	// A gain's answer never marks the mirror unsaved: nothing to wait for.
	toModel(&Core::lSetPlaybackGain, [](Model &m, float gain) { m.setPlaybackGain(gain); });
	fromModel(&Model::playbackGainChanged, [](Core *core, float gain) { core->setPlaybackGainFromModel(gain); });
	toModel(&Core::lSetCaptureGain, [](Model &m, float gain) { m.setCaptureGain(gain); });
	fromModel(&Model::captureGainChanged, [](Core *core, float gain) { core->setCaptureGainFromModel(gain); });
	// A passing level: it is emitted again and not stored in the mirror.
	fromModel(&Model::micVolumeChanged, [](Core *core, float volume) { emit core->micVolumeChanged(volume); });
	fromModel(&Model::captureDevicesChanged,
	          [](Core *core, const QVariantList &list) { core->setCaptureDevices(list); });
	fromModel(&Model::playbackDevicesChanged,
	          [](Core *core, const QVariantList &list) { core->setPlaybackDevices(list); });
	fromModel(&Model::ringerDevicesChanged, [](Core *core, const QVariantList &list) { core->setRingerDevices(list); });
	toModel(
	    &Core::lSetVideoDevice, [](Model &m, const QString &id) { m.setVideoDevice(id); }, VideoDeviceRequest);
	fromModel(&Model::ringtoneChanged, [](Core *core, const QString &path) { core->setRingtone(path); });
	// The signal brings no value, so the result is worked out here in the core thread, where the
	// account may be read. Meetings are disabled by the model's flag, by a missing account, or by
	// an account without a conference factory address: a flag of false with no such address still
	// gives true.
	link(
	    model, &Model::disableMeetingsFeatureChanged,
	    [model] {
		    const auto driver = CoreModel::getInstance();
		    const auto account = driver && driver->getCore() ? driver->getCore()->getDefaultAccount() : nullptr;
		    const auto params = account ? account->getParams() : nullptr;
		    return model->getDisableMeetingsFeature() || !params || !params->getAudioVideoConferenceFactoryAddress();
	    },
	    [](Core *core, bool disabled) { core->setDisableMeetingsFeature(disabled); });
	fromModel(&Model::videoDeviceChanged, [](Core *core, const QString &id) { core->applyVideoDeviceFromModel(id); });
	toModel(
	    &Core::lSetConferenceLayout,
	    [](Model &m, const QVariantMap &layout) {
		    // No audio-only layout in the core: it gets the grid, as does a map without an id.
		    m.setDefaultConferenceLayout(
		        KestrovaEnums::toKestrova(KestrovaEnums::ConferenceLayout(layout.value(QStringLiteral("id")).toInt())));
	    },
	    ConferenceLayoutRequest);
	// The layout is turned into a QVariantMap before it crosses, so the mirror receives plain data
	// and no type of the telephony library. The encryption row does the same.
	link(
	    model, &Model::conferenceLayoutChanged,
	    [model] { return KestrovaEnums::toVariant(KestrovaEnums::fromKestrova(model->getDefaultConferenceLayout())); },
	    [](Core *core, const QVariantMap &layout) { core->applyConferenceLayoutFromModel(layout); });
	link(
	    model, &Model::mediaEncryptionChanged,
	    [model] { return KestrovaEnums::toVariant(KestrovaEnums::fromKestrova(model->getDefaultMediaEncryption())); },
	    [](Core *core, const QVariantMap &encryption) { core->setMediaEncryption(encryption); });
	link(
	    model, &Model::mediaEncryptionMandatoryChanged, [model] { return model->getMediaEncryptionMandatory(); },
	    [](Core *core, bool mandatory) { core->setMediaEncryptionMandatory(mandatory); });
	fromModel(&Model::videoDevicesChanged, [](Core *core, const QStringList &list) { core->setVideoDevices(list); });

	// Do-not-disturb, contacts, shortcuts.
	toModel(&Core::lEnableDnd, [](Model &m, bool enable) { m.enableDnd(enable); });
	fromModel(&Model::dndChanged, [](Core *core, bool enabled) { core->setDndEnabled(enabled); });
	fromModel(&Model::cardDAVMinCharResearchChanged,
	          [](Core *core, int min) { core->setCardDAVMinCharForResearch(min); });
	fromModel(&Model::shortcutCountChanged, [](Core *core, int count) {
		core->overwrite(core->mValues.shortcutCount, count, &Core::shortcutCountChanged);
	});
	fromModel(&Model::shortcutsChanged, [](Core *core, const QVariantList &list) {
		core->overwrite(core->mValues.shortcuts, list, &Core::shortcutsChanged);
	});

	// Direct values: the request goes to the model, the model's announcement comes back.
#define SETTINGS_CORE_DIRECT_ROWS(Type, name, Name, Restored)                                                          \
	toModel(&Core::set##Name, [](Model &m, const Type &value) { m.set##Name(value); });                                \
	fromModel(&Model::name##Changed,                                                                                   \
	          [](Core *core, const Type &value) { core->mirror(core->mValues.name, value, &Core::name##Changed); });
	// For maxAccount, the mirror's signal setMaxAccount(value) calls the model's setter of that
	// name, and the model's maxAccountChanged(value) updates mValues.maxAccount. The Restored
	// column is ignored here, so commandLine and the theme values are connected both ways too.
	SETTINGS_CORE_DIRECT(SETTINGS_CORE_DIRECT_ROWS)
#undef SETTINGS_CORE_DIRECT_ROWS

	// Events of the telephony core.
	const auto driver = CoreModel::getInstance();
	// Only the telephony rows depend on this object; the model rows above stay connected without
	// it.
	if (!driver) return;
	link(
	    driver.get(), &CoreModel::logCollectionUploadStateChanged,
	    [](const std::shared_ptr<kestrova::Core> &, kestrova::Core::LogCollectionUploadState state,
	       const std::string &info) { return std::make_pair(state, info); },
	    [](Core *core, const std::pair<kestrova::Core::LogCollectionUploadState, std::string> &outcome) {
		    // Progress steps are not an end. Delivered is reported as true and any other state as
		    // false, each with the text that came with it.
		    if (outcome.first == kestrova::Core::LogCollectionUploadState::InProgress) return;
		    emit core->logsUploadTerminated(outcome.first == kestrova::Core::LogCollectionUploadState::Delivered,
		                                    UtilsBase::coreStringToAppString(outcome.second));
	    });
	// Only the domain is extracted in the core thread. The comparison waits for the UI thread
	// because defaultDomain belongs to the mirror's values.
	link(
	    driver.get(), &CoreModel::defaultAccountChanged,
	    [](const std::shared_ptr<kestrova::Core> &, const std::shared_ptr<kestrova::Account> &account) {
		    const auto params = account ? account->getParams() : nullptr;
		    return params ? UtilsBase::coreStringToAppString(params->getDomain()) : QString();
	    },
	    [](Core *core, const QString &domain) { core->setShowAccountDevices(domain == core->mValues.defaultDomain); });
}
