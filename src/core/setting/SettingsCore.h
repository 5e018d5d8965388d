// The settings in the UI thread ("SettingsCpp"): a mirror of SettingsModel. Staged values are
// edited here and written by save(); direct values go to the model at once by request and come
// back when the model announces them; read-only values follow the model; the l-requests apply a
// device, gain or layout at once. The connections with the model are made by setSelf().
#pragma once

#include "SettingsTables.h"
#include "SettingsValues.h"
#include "tool/AbstractObject.h"
#include "tool/thread/SafeConnection.h"

#include <QFont>
#include <QObject>
#include <QSharedPointer>
#include <QUrl>
#include <memory>
#include <type_traits>

class CoreModel;
class SettingsModel;

// clang-format off
#define SETTINGS_CORE_STAGED_PROPERTY(Type, name, Name, Reader, Params) \
	Q_PROPERTY(Type name READ Reader WRITE set##Name NOTIFY name##Changed)
#define SETTINGS_CORE_STAGED_ACCESSORS(Type, name, Name, Reader, Params) Type Reader() const; void set##Name(Type value);
#define SETTINGS_CORE_STAGED_SIGNAL(Type, name, Name, Reader, Params) void name##Changed Params;
#define SETTINGS_CORE_DIRECT_PROPERTY(Type, name, Name, Restored) \
	Q_PROPERTY(Type name READ get##Name WRITE set##Name NOTIFY name##Changed)
#define SETTINGS_CORE_DIRECT_READER(Type, name, Name, Restored) Type get##Name() const;
#define SETTINGS_CORE_DIRECT_SIGNALS(Type, name, Name, Restored) void set##Name(const Type &data); void name##Changed();
// clang-format on

class SettingsCore : public QObject, public AbstractObject {
	Q_OBJECT

	SETTINGS_CORE_STAGED(SETTINGS_CORE_STAGED_PROPERTY)
	SETTINGS_CORE_DIRECT(SETTINGS_CORE_DIRECT_PROPERTY)

	Q_PROPERTY(bool disableMeetingsFeature READ getDisableMeetingsFeature WRITE setDisableMeetingsFeature NOTIFY
	               disableMeetingsFeatureChanged)
	Q_PROPERTY(QString downloadFolder READ getDownloadFolder WRITE setDownloadFolder NOTIFY downloadFolderChanged)
	Q_PROPERTY(
	    int echoCancellationCalibration READ getEchoCancellationCalibration NOTIFY echoCancellationCalibrationChanged)
	Q_PROPERTY(bool autoAnswerActive READ getAutoAnswerActive NOTIFY autoAnswerActiveChanged)
	Q_PROPERTY(bool captureGraphRunning READ getCaptureGraphRunning NOTIFY captureGraphRunningChanged)
	Q_PROPERTY(QVariantList captureDevices READ getCaptureDevices NOTIFY captureDevicesChanged)
	Q_PROPERTY(QVariantList playbackDevices READ getPlaybackDevices NOTIFY playbackDevicesChanged)
	Q_PROPERTY(QVariantList ringerDevices READ getRingerDevices NOTIFY ringerDevicesChanged)
	Q_PROPERTY(QVariantList conferenceLayouts READ getConferenceLayouts NOTIFY conferenceLayoutsChanged)
	Q_PROPERTY(QVariantList mediaEncryptions READ getMediaEncryptions NOTIFY mediaEncryptionsChanged)
	Q_PROPERTY(float playbackGain READ getPlaybackGain WRITE setPlaybackGain NOTIFY playbackGainChanged)
	Q_PROPERTY(float captureGain READ getCaptureGain WRITE setCaptureGain NOTIFY captureGainChanged)
	Q_PROPERTY(QVariantMap captureDevice READ getCaptureDevice WRITE setCaptureDevice NOTIFY captureDeviceChanged)
	Q_PROPERTY(QVariantMap playbackDevice READ getPlaybackDevice WRITE setPlaybackDevice NOTIFY playbackDeviceChanged)
	Q_PROPERTY(QVariantMap ringerDevice READ getRingerDevice WRITE setRingerDevice NOTIFY ringerDeviceChanged)
	Q_PROPERTY(bool autoStart READ getAutoStart WRITE setAutoStart NOTIFY autoStartChanged)
	Q_PROPERTY(
	    QVariantMap conferenceLayout READ getConferenceLayout WRITE setConferenceLayout NOTIFY conferenceLayoutChanged)
	Q_PROPERTY(
	    QVariantMap mediaEncryption READ getMediaEncryption WRITE setMediaEncryption NOTIFY mediaEncryptionChanged)
	Q_PROPERTY(QStringList videoDevices READ getVideoDevices NOTIFY videoDevicesChanged)
	Q_PROPERTY(QString videoDevice READ getVideoDevice WRITE setVideoDevice NOTIFY videoDeviceChanged)
	Q_PROPERTY(int videoDeviceIndex READ getVideoDeviceIndex NOTIFY videoDeviceChanged)
	Q_PROPERTY(float micVolume READ getMicVolume WRITE setMicVolume NOTIFY micVolumeChanged)
	Q_PROPERTY(QString logsEmail READ getLogsEmail)
	Q_PROPERTY(QString logsFolder READ getLogsFolder NOTIFY logsFolderChanged)
	Q_PROPERTY(QString ringtoneName READ getRingtoneFileName NOTIFY ringtoneChanged)
	Q_PROPERTY(QString ringtonePath READ getRingtonePath WRITE setRingtone NOTIFY ringtoneChanged)
	Q_PROPERTY(QUrl ringtoneFolder READ getRingtoneFolderUrl NOTIFY ringtoneChanged)
	Q_PROPERTY(QVariantList ringtonePresets READ getRingtonePresets NOTIFY ringtoneChanged)
	Q_PROPERTY(bool dnd READ dndEnabled WRITE lEnableDnd NOTIFY dndChanged)
	Q_PROPERTY(bool isSaved READ isSaved WRITE setIsSaved NOTIFY isSavedChanged)
	Q_PROPERTY(
	    bool showAccountDevices READ showAccountDevices WRITE setShowAccountDevices NOTIFY showAccountDevicesChanged)
	Q_PROPERTY(int shortcutCount READ getShortcutCount WRITE setShortcutCount NOTIFY shortcutCountChanged)
	Q_PROPERTY(QVariantList shortcuts READ getShortcuts WRITE setShortcuts NOTIFY shortcutsChanged)
	Q_PROPERTY(QFont emojiFont READ getEmojiFont CONSTANT)
	Q_PROPERTY(QFont textMessageFont READ getTextMessageFont CONSTANT)

public:
	// Made in the core thread from the model, wired to it, then moved to the UI thread.
	static QSharedPointer<SettingsCore> create();

	// From the model when there is one (core thread), else with empty values.
	explicit SettingsCore(QObject *parent = nullptr);
	// A detached copy of the values: no parent, no connections, saved.
	SettingsCore(const SettingsCore &other);
	~SettingsCore() override;

	// Makes the connections with the model and the driver (core thread, before the move).
	void setSelf(QSharedPointer<SettingsCore> me);
	// Takes the model's values again, by the rules of the setters. Any thread: the values are
	// read in the core thread and applied in the UI thread.
	void reloadSettings();

	// Staged and direct values of the tables.
	SETTINGS_CORE_STAGED(SETTINGS_CORE_STAGED_ACCESSORS)
	SETTINGS_CORE_DIRECT(SETTINGS_CORE_DIRECT_READER)

	bool getDisableMeetingsFeature() const;
	void setDisableMeetingsFeature(bool disable);
	// The folder for received files, "/"-terminated; the default one while none is set.
	QString getDownloadFolder() const;
	void setDownloadFolder(QString folder);
	int getEchoCancellationCalibration() const;
	bool getAutoAnswerActive() const;
	void setAutoAnswerActive(bool active);
	// What the calls window follows: the model's value, not the edited one.
	bool getKeepCallViewInBackgroundInForce() const;
	bool getCaptureGraphRunning() const;

	QVariantList getCaptureDevices() const;
	QVariantList getPlaybackDevices() const;
	QVariantList getRingerDevices() const;
	void setCaptureDevices(QVariantList devices);
	void setPlaybackDevices(QVariantList devices);
	void setRingerDevices(QVariantList devices);
	QVariantList getConferenceLayouts() const;
	void setConferenceLayouts(QVariantList layouts);
	QVariantList getMediaEncryptions() const;
	void setMediaEncryptions(QVariantList encryptions);

	// Devices compare by "id"; force applies an equal one all the same.
	QVariantMap getCaptureDevice() const;
	void setCaptureDevice(QVariantMap device, bool force = false);
	QVariantMap getPlaybackDevice() const;
	void setPlaybackDevice(QVariantMap device);
	QVariantMap getRingerDevice() const;
	void setRingerDevice(QVariantMap device);
	float getPlaybackGain() const;
	void setPlaybackGain(float gain);
	float getCaptureGain() const;
	void setCaptureGain(float gain);
	// The model's gain, without marking the mirror unsaved.
	void setPlaybackGainFromModel(float gain);
	void setCaptureGainFromModel(float gain);
	QStringList getVideoDevices() const;
	void setVideoDevices(QStringList devices);
	QString getVideoDevice() const;
	void setVideoDevice(QString id);
	// Position of the video device in the list, -1 when absent.
	int getVideoDeviceIndex() const;
	bool getAutoStart() const;
	void setAutoStart(bool start);
	// {"id": KestrovaEnums value, "display_name"}; layouts compare by "id", encryptions whole.
	QVariantMap getConferenceLayout() const;
	void setConferenceLayout(QVariantMap layout);
	QVariantMap getMediaEncryption() const;
	void setMediaEncryption(QVariantMap encryption);
	float getMicVolume() const;
	void setMicVolume(float volume);

	QString getLogsEmail() const;
	QString getLogsFolder() const;
	QString getRingtoneFileName() const;
	QString getRingtonePath() const;
	QUrl getRingtoneFolderUrl() const;
	// The ringtones to choose from (built on each read); the current one is selected.
	QVariantList getRingtonePresets() const;
	// Stored whether or not the file exists: save() checks it.
	void setRingtone(QString path);

	bool dndEnabled() const;
	void setDndEnabled(bool enabled);
	bool isSaved() const;
	void setIsSaved(bool saved);
	bool showAccountDevices() const;
	void setShowAccountDevices(bool show);
	int getShortcutCount() const;
	void setShortcutCount(int count);
	QVariantList getShortcuts() const;
	void setShortcuts(QVariantList shortcuts);
	QFont getEmojiFont() const;
	QFont getTextMessageFont() const;
	int getCardDAVMinCharForResearch() const;
	void setCardDAVMinCharForResearch(int min);
	bool isCheckForUpdateAvailable() const;
	bool autoCheckForUpdateOnStart() const;

	// Interface state kept in the platform settings store, not in the configuration file.
	Q_INVOKABLE void setFirstLaunch(bool first);
	Q_INVOKABLE bool getFirstLaunch() const;
	Q_INVOKABLE void setDisplayDeviceCheckConfirmation(bool display);
	Q_INVOKABLE bool getDisplayDeviceCheckConfirmation() const;
	Q_INVOKABLE void setLastActiveTabIndex(int index);
	Q_INVOKABLE int getLastActiveTabIndex();

	// Forwarded to the model; what comes back arrives through the connections.
	Q_INVOKABLE void startEchoCancellerCalibration();
	Q_INVOKABLE void accessCallSettings();
	Q_INVOKABLE void closeCallSettings();
	Q_INVOKABLE void updateMicVolume() const;
	// Checks and stores a copy of the file and chooses it; the error text, empty on success.
	Q_INVOKABLE QString importRingtone(QUrl source);
	Q_INVOKABLE void cleanLogs() const;
	Q_INVOKABLE void sendLogs() const;

	// Writes the staged values into the model and the configuration file; isSaved follows the
	// outcome. An unreadable ringtone stops it before anything is written.
	Q_INVOKABLE void save();
	// Brings the model's values back (the mirror stays unsaved when anything changed).
	Q_INVOKABLE void undo();

	// Core thread: the values a save writes, into the model's setters.
	void writeIntoModel(std::shared_ptr<SettingsModel> model) const;
	// Core thread, on a detached copy: takes the model's values, without signals.
	void writeFromModel(const std::shared_ptr<SettingsModel> &model);
	// UI thread: takes the values of other with the rules of the setters.
	void reset(const SettingsCore &other);
	void reset(const SettingsValues &values);

signals:
	SETTINGS_CORE_STAGED(SETTINGS_CORE_STAGED_SIGNAL)
	SETTINGS_CORE_DIRECT(SETTINGS_CORE_DIRECT_SIGNALS)
	void disableMeetingsFeatureChanged();
	void downloadFolderChanged();
	void echoCancellationCalibrationChanged();
	void autoAnswerActiveChanged();
	void captureGraphRunningChanged(bool running);
	void captureDevicesChanged(QVariantList devices);
	void playbackDevicesChanged(QVariantList devices);
	void ringerDevicesChanged(QVariantList devices);
	void conferenceLayoutsChanged(QVariantList layouts);
	void mediaEncryptionsChanged(QVariantList encryptions);
	void lSetPlaybackGain(float gain);
	void playbackGainChanged(float gain);
	void lSetCaptureGain(float gain);
	void captureGainChanged(float gain);
	void lSetCaptureDevice(QVariantMap device);
	void captureDeviceChanged(QVariantMap device);
	void lSetPlaybackDevice(QVariantMap device);
	void playbackDeviceChanged(QVariantMap device);
	void ringerDeviceChanged(QVariantMap device);
	void autoStartChanged();
	void lSetConferenceLayout(QVariantMap layout);
	void conferenceLayoutChanged();
	void mediaEncryptionChanged();
	void lSetVideoDevice(QString id);
	void videoDeviceChanged();
	void videoDevicesChanged();
	void micVolumeChanged(float volume);
	void ringtoneChanged();
	void cardDAVMinCharForResearchChanged(int min);
	void cardDAVAddressBookSynchronized();
	void isSavedChanged(bool saved);
	// The outcome of one save(): the "Saved" toast follows a save that succeeded, not any change
	// of isSaved.
	void saveFinished(bool success);
	void logsUploadTerminated(bool status, QString url);
	void logsFolderChanged(QString folder);
	void firstLaunchChanged(bool firstLaunch);
	void showVerifyDeviceConfirmationChanged(bool showVerifyDeviceConfirmation);
	void lastActiveTabIndexChanged();
	void dndChanged();
	void ldapConfigChanged();
	void lEnableDnd(bool value);
	void showAccountDevicesChanged(bool show);
	void shortcutCountChanged();
	void shortcutsChanged();

private:
	using ModelConnection = SafeConnection<SettingsCore, SettingsModel>;

	// The l-requests whose answer from the model is still to come. Answers of a request leave
	// isSaved alone; an edit never consults them, so it always marks the mirror unsaved.
	enum LiveRequest : unsigned {
		CaptureDeviceRequest = 1,
		PlaybackDeviceRequest = 2,
		VideoDeviceRequest = 4,
		ConferenceLayoutRequest = 8
	};

	// Setter rules. An edit: compare, store, notify, mark unsaved. A mirrored value: compare,
	// store, notify. An overwrite: store, notify.
	template <class T, class Signal> bool stage(T &member, const T &value, Signal notify);
	template <class T, class Signal> bool mirror(T &member, const T &value, Signal notify);
	template <class T, class Signal> void overwrite(T &member, const T &value, Signal notify);
	template <class Signal, class T> void emitNotify(Signal notify, const T &value);
	// isSaved false, announced once per run of unsaved changes.
	void markUnsaved();
	// After the model changed a value the mirror showed: an answer to a live request leaves
	// isSaved alone, anything else marks the mirror unsaved.
	void modelChanged(LiveRequest request);
	// The model's values of the guarded settings.
	void applyCaptureDeviceFromModel(const QVariantMap &device, bool force);
	void applyPlaybackDeviceFromModel(const QVariantMap &device);
	void applyVideoDeviceFromModel(const QString &id);
	void applyConferenceLayoutFromModel(const QVariantMap &layout);
	void applyModelValues(const SettingsValues &values);
	void applyReload(const SettingsValues &values);

	void showError(const QString &message) const;

	// Wiring (SettingsCoreWiring.cpp). A signal of sender (core thread): read(signal's values)
	// there, then apply(mirror, what read gave) in the UI thread.
	template <class Sender, class Signal, class Read, class Apply>
	void link(Sender *sender, Signal signal, Read read, Apply apply);
	// The same for a model signal with one value, applied as it is.
	template <class Signal, class Apply> void fromModel(Signal signal, Apply apply);
	// A request of the mirror, run on the model in the core thread; a live request is marked
	// as waiting for its answer.
	template <class Signal, class Run> void toModel(Signal signal, Run run, unsigned int liveRequest = 0);
	// Runs fn(model) in the core thread; nothing without the model.
	void runOnModel(std::function<void(SettingsModel &)> fn) const;

	SettingsValues mValues;
	bool mIsSaved = true;
	float mMicVolume = 0;
	bool mCaptureGraphRunning = false;
	unsigned int mLiveRequests = 0;
	QSharedPointer<ModelConnection> mModelConnection;

	DECLARE_ABSTRACT_OBJECT
};

template <class Signal, class T> void SettingsCore::emitNotify(Signal notify, const T &value) {
	if constexpr (std::is_invocable_v<Signal, SettingsCore *, const T &>)
		emit(this->*notify)(value);
	else
		emit(this->*notify)();
}

template <class T, class Signal> bool SettingsCore::mirror(T &member, const T &value, Signal notify) {
	if (member == value) return false;
	member = value;
	emitNotify(notify, value);
	return true;
}

template <class T, class Signal> bool SettingsCore::stage(T &member, const T &value, Signal notify) {
	if (!mirror(member, value, notify)) return false;
	markUnsaved();
	return true;
}

template <class T, class Signal> void SettingsCore::overwrite(T &member, const T &value, Signal notify) {
	member = value;
	emitNotify(notify, value);
}
