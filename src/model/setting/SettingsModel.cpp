/*
 * Reads and writes the application's settings on the core thread, mostly straight from the core's
 * configuration object, and announces changes through Qt signals. CoreModel must exist first: the
 * constructor takes its configuration from there and applies the stored do-not-disturb state.
 * Whenever the core comes up again or provisioning succeeds, the configuration pointer is replaced
 * and the interface values are announced anew. Plain keys get their accessors from the table
 * macros, while hand-written methods cover values held by the core and keys with extra conditions.
 * The shared instance sits behind a mutex, but instance methods that touch settings belong to the
 * core thread.
 */
#include "SettingsModel.h"

#include "SettingsModelEntries.h"
#include "model/core/CoreModel.h"
#include "model/logger/LoggerModel.h"
#include "model/tool/FluxwaneUtils.h"
#include "model/tool/ToolModel.h"
#include "tool/Constants.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"

#include <QDebug>
#include <QSysInfo>
#include <QThread>
#include <kestrova/account.h>
#include <kestrova/friend.h>

DEFINE_ABSTRACT_OBJECT(SettingsModel)

const std::string SettingsModel::UiSection = "ui";
const std::string SettingsModel::AppSection = "app";
// Section of the CardDAV key in the table, getCardDAVMinCharResearch(); the other table keys live
// elsewhere.
const std::string SettingsModel::CardDAVSection = "carddav_0";
// Guards the pointer below and nothing else: a caller on another thread may fetch the instance,
// yet still has to move to the core thread before using its settings.
std::mutex SettingsModel::gSettingsModelMutex;
std::shared_ptr<SettingsModel> SettingsModel::gSettingsModel;

using namespace settings;

// The order matters: mConfig has to be set before the do-not-disturb step, which reads and writes
// through it. create() holds the instance mutex during all of this, so nothing called from here
// may use create() or getInstance(), as std::mutex is not recursive.
SettingsModel::SettingsModel() {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	const auto coreModel = CoreModel::getInstance();
	// Dropping the shared reference when the thread finishes lets the destructor run there, as its
	// thread check demands, unless someone else still holds a copy. The lock is held meanwhile, so
	// the destructor must not ask for the instance either.
	connect(coreModel->thread(), &QThread::finished, this, [] {
		std::lock_guard<std::mutex> guard(gSettingsModelMutex);
		gSettingsModel.reset();
	});
	mConfig = coreModel->getCore()->getConfig();
	coreModel->getLogger()->applyConfig(mConfig);
	// The stored flag alone silences nothing; this applies it again to the call tones and the
	// ringing key at each start of the model.
	if (dndEnabled()) enableDnd(true);

	connect(coreModel.get(), &CoreModel::globalStateChanged, this,
	        [this](const std::shared_ptr<kestrova::Core> &core, kestrova::GlobalState state, const std::string &) {
		        Thread::mustBeInKestrovaThread(log().arg("globalStateChanged"));
		        if (state != kestrova::GlobalState::On) return;
		        // A restart made a new core, and with it a new configuration object: writes to the
		        // old one would be lost whatever the outcome of the provisioning.
		        if (core) mConfig = core->getConfig();
		        notifyConfigReady();
	        });
	// Provisioning can replace values without the core reaching On again, so success is handled by
	// itself. When both events occur in one start, every value is announced twice, and listeners
	// have to cope with repeats.
	connect(
	    coreModel.get(), &CoreModel::configuringStatus, this,
	    [this](const std::shared_ptr<kestrova::Core> &core, kestrova::ConfiguringState status, const std::string &) {
		    Thread::mustBeInKestrovaThread(log().arg("configuringStatus"));
		    if (status != kestrova::ConfiguringState::Successful || !core) return;
		    mConfig = core->getConfig();
		    notifyConfigReady();
	    });
	// The stored meetings key does not depend on the account. The signal carries no value, so a
	// listener that combines the key with account data has to read both again.
	connect(coreModel.get(), &CoreModel::defaultAccountChanged, this, [this] {
		Thread::mustBeInKestrovaThread(log().arg("defaultAccountChanged"));
		emit disableMeetingsFeatureChanged();
	});
	emit disableMeetingsFeatureChanged();
	connectCallEvents();
}

// Defined here rather than in the header because the unique_ptr to SimpleCaptureGraph needs the
// complete type when it is destroyed.
SettingsModel::~SettingsModel() {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	mConfig.reset();
}

// Construction happens under the lock, so two simultaneous first calls cannot make two models.
// Since the constructor checks its thread, the first call has to come from the core thread; later
// ones just get the existing model.
std::shared_ptr<SettingsModel> SettingsModel::create() {
	std::lock_guard<std::mutex> guard(gSettingsModelMutex);
	if (!gSettingsModel) gSettingsModel = std::make_shared<SettingsModel>();
	return gSettingsModel;
}

// Returns a shared copy: the model stays alive for as long as the caller keeps it, even past the
// reset at the end of the thread. Callers have to test for null.
std::shared_ptr<SettingsModel> SettingsModel::getInstance() {
	std::lock_guard<std::mutex> guard(gSettingsModelMutex);
	return gSettingsModel;
}

// The second argument puts a fresh "%1" into the result, giving "[class name]: %1", so that
// callers can add their message with another arg(). Serves the static methods, which have no
// object to log through.
QString SettingsModel::sLog() {
	return QStringLiteral("[%1]: %2").arg(QString::fromUtf8(gClassName), QStringLiteral("%1"));
}

// The mere presence of the entry decides, not its value: "secure_chat_enabled/readonly" set to 0
// still makes that key read-only.
bool SettingsModel::isReadOnly(const std::string &section, const std::string &name) const {
	return mConfig->hasEntry(section, name + "/readonly");
}

// Gives the name to read from. With "standard_chat_enabled/readonly" in the file, that entry wins
// and the plain "standard_chat_enabled" is ignored.
std::string SettingsModel::getEntryFullName(const std::string &section, const std::string &name) const {
	return isReadOnly(section, name) ? name + "/readonly" : name;
}

// Do-not-disturb and calls --------------------------------------------------------------

bool SettingsModel::dndEnabled() const {
	return dndEnabled(mConfig);
}

// Usable before a model exists; without a configuration the answer is off. Any non-zero number
// counts as on.
bool SettingsModel::dndEnabled(const std::shared_ptr<kestrova::Config> &config) {
	return config && config->getInt(UiSection, "do_not_disturb", 0) != 0;
}

// The call tones go through a comparing setter, so the core is touched only on a change, while
// both file entries are written on every call. Earlier states are not remembered: enableDnd(false)
// turns tones and ringing on, whatever they were before. The signal comes last, so that a listener
// reading back finds the new state.
void SettingsModel::enableDnd(bool enable) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	setCallToneIndicationsEnabled(!enable);
	enableRinging(!enable);
	mConfig->setInt(UiSection, "do_not_disturb", enable ? 1 : 0);
	emit dndChanged(enable);
}

bool SettingsModel::getIsInCall() const {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	const auto core = CoreModel::currentCore();
	return core && core->getCallsNb() != 0;
}

// Sends the values without comparing them to earlier ones, so listeners may receive what they
// already have. A key without a line here is not announced after provisioning; a new interface key
// that provisioning can set needs one. The getters check for the core thread, which binds this
// method to it as well.
void SettingsModel::notifyConfigReady() {
	emit disableChatFeatureChanged(getDisableChatFeature());
	emit disableMeetingsFeatureChanged();
	emit hideSettingsChanged(getHideSettings());
	emit hideAccountSettingsChanged(getHideAccountSettings());
	emit hideFpsChanged(getHideFps());
	emit disableCallRecordingsChanged(getDisableCallRecordings());
	emit assistantHideCreateAccountChanged(getAssistantHideCreateAccount());
	emit assistantDisableQrCodeChanged(getAssistantDisableQrCode());
	emit assistantHideThirdPartyAccountChanged(getAssistantHideThirdPartyAccount());
	emit hideSipAddressesChanged(getHideSipAddresses());
	emit darkModeAllowedChanged(getDarkModeAllowed());
	emit assistantGoDirectlyToThirdPartySipAccountLoginChanged(getAssistantGoDirectlyToThirdPartySipAccountLogin());
	emit assistantThirdPartySipAccountDomainChanged(getAssistantThirdPartySipAccountDomain());
	emit assistantThirdPartySipAccountTransportChanged(getAssistantThirdPartySipAccountTransport());
	emit autoStartChanged(getAutoStart());
	emit exitOnCloseChanged(getExitOnClose());
	emit syncLdapContactsChanged(getSyncLdapContacts());
	emit configLocaleChanged(getConfigLocale());
	emit downloadFolderChanged(getDownloadFolder());
	emit shortcutCountChanged(getShortcutCount());
	emit shortcutsChanged(getShortcuts());
	emit usernameOnlyForLdapLookupsInCallsChanged(getUsernameOnlyForLdapLookupsInCalls());
	emit usernameOnlyForCardDAVLookupsInCallsChanged(getUsernameOnlyForCardDAVLookupsInCalls());
	emit commandLineChanged(getCommandLine());
	emit disableCommandLineChanged(getDisableCommandLine());
	emit themeMainColorChanged(getThemeMainColor());
	emit themeAboutPictureUrlChanged(getThemeAboutPictureUrl());
}

// The plain keys, from the tables of the header ------------------------------------------

#define SETTINGS_MODEL_DEFINE_KEY(Type, Getter, Setter, Signal, Section, Key, Read, Write, Default, Kind)              \
	Type SettingsModel::Getter(const std::shared_ptr<kestrova::Config> &config) {                                      \
		return config ? readEntry(*config, Section, Key, Storage::Read, Type(Default)) : Type(Default);                \
	}                                                                                                                  \
	Type SettingsModel::Getter() const {                                                                               \
		Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));                                                        \
		return Getter(mConfig);                                                                                        \
	}                                                                                                                  \
	void SettingsModel::Setter(const Type &value) {                                                                    \
		/* A compared setter asserts through its getter. */                                                            \
		if constexpr (SetterKind::Kind == SetterKind::Compared) {                                                      \
			if (Getter() == value) return;                                                                             \
		} else {                                                                                                       \
			Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));                                                    \
		}                                                                                                              \
		writeEntry(*mConfig, Section, Key, Storage::Write, value);                                                     \
		emitChanged(this, &SettingsModel::Signal, value);                                                              \
	}
// For keys whose setter is absent or written by hand, such as the download folder. The Read column
// is pasted after Storage::, so Int becomes Storage::Int. The default serves twice: for a missing
// entry and for a null configuration.
#define SETTINGS_MODEL_DEFINE_READ_KEY(Type, Getter, Section, Key, Read, Default)                                      \
	Type SettingsModel::Getter(const std::shared_ptr<kestrova::Config> &config) {                                      \
		return config ? readEntry(*config, Section, Key, Storage::Read, Type(Default)) : Type(Default);                \
	}                                                                                                                  \
	Type SettingsModel::Getter() const {                                                                               \
		Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));                                                        \
		return Getter(mConfig);                                                                                        \
	}

// Each row yields an instance getter, a static getter and a setter. With no "max_account" entry,
// setMaxAccount(0) finds the default 0 equal and neither writes nor signals, whereas
// setVfsEnabled(false), being Unconditional, does both. Some signals in the table take no
// argument, for example disableMeetingsFeatureChanged(), so emitChanged() has to accept both
// forms.
SETTINGS_MODEL_KEYS(SETTINGS_MODEL_DEFINE_KEY)
SETTINGS_MODEL_READ_KEYS(SETTINGS_MODEL_DEFINE_READ_KEY)

void SettingsModel::setOverriddenBZipPath(const QString &path) {
	// Writes the key that getOverriddenBZipPath() reads. No signal follows, so users of the path
	// have to read it again.
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	writeEntry(*mConfig, MiscSection, "bzip_download_path", Storage::String, path);
}

// Values the core keeps -----------------------------------------------------------------

bool SettingsModel::getVideoEnabled() const {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	const auto core = CoreModel::currentCore();
	return core && core->videoEnabled();
}

// Capture and display are switched together. The signal goes out on every call, even without a
// core to apply the value to.
void SettingsModel::setVideoEnabled(bool enabled) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	if (const auto core = CoreModel::currentCore()) {
		core->enableVideoCapture(enabled);
		core->enableVideoDisplay(enabled);
	}
	emit videoEnabledChanged(enabled);
}

bool SettingsModel::getAutoDownloadReceivedFiles() const {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	const auto core = CoreModel::currentCore();
	// The core keeps a size limit rather than a flag: -1 means off and anything else reads as on,
	// so a limit of 5000000 also gives true.
	return core && core->getMaxSizeForAutoDownloadIncomingFiles() != -1;
}

void SettingsModel::setAutoDownloadReceivedFiles(bool enabled) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	// Switching on stores 0, which replaces any size limit set before.
	if (const auto core = CoreModel::currentCore()) core->setMaxSizeForAutoDownloadIncomingFiles(enabled ? 0 : -1);
	emit autoDownloadReceivedFilesChanged(enabled);
}

bool SettingsModel::getEchoCancellationEnabled() const {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	const auto core = CoreModel::currentCore();
	return core && core->echoCancellationEnabled();
}

void SettingsModel::setEchoCancellationEnabled(bool enabled) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	if (const auto core = CoreModel::currentCore()) core->enableEchoCancellation(enabled);
	emit echoCancellationEnabledChanged(enabled);
}

bool SettingsModel::getNoiseSuppressionEnabled() const {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	const auto core = CoreModel::currentCore();
	return core && core->noiseSuppressionEnabled();
}

void SettingsModel::setNoiseSuppressionEnabled(bool enabled) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	if (const auto core = CoreModel::currentCore()) core->enableNoiseSuppression(enabled);
	emit noiseSuppressionEnabledChanged(enabled);
}

bool SettingsModel::getCallToneIndicationsEnabled() const {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	const auto core = CoreModel::currentCore();
	return core && core->callToneIndicationsEnabled();
}

// The getter call also makes the thread check. Without a core it returns false, so a request for
// true is still announced though nothing is applied, and one for false ends at the comparison.
void SettingsModel::setCallToneIndicationsEnabled(const bool &enabled) {
	if (getCallToneIndicationsEnabled() == enabled) return;
	if (const auto core = CoreModel::currentCore()) core->enableCallToneIndications(enabled);
	emit callToneIndicationsEnabledChanged(enabled);
}

// When a model exists, the given core is ignored and the current core of CoreModel is used.
// getInstance() takes the instance mutex, so this overload must not be reached while create() is
// building the model.
void SettingsModel::setCallToneIndicationsEnabled(const std::shared_ptr<kestrova::Core> &core, bool enabled) {
	if (const auto settings = getInstance())
		settings->setCallToneIndicationsEnabled(enabled);
	else if (core)
		core->enableCallToneIndications(enabled);
}

bool SettingsModel::getIpv6Enabled() const {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	const auto core = CoreModel::currentCore();
	return core && core->ipv6Enabled();
}

void SettingsModel::setIpv6Enabled(const bool &enabled) {
	if (getIpv6Enabled() == enabled) return;
	if (const auto core = CoreModel::currentCore()) core->enableIpv6(enabled);
	emit ipv6EnabledChanged(enabled);
}

// -1 stands for "no core".
int SettingsModel::getEchoCancellationCalibration() const {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	const auto core = CoreModel::currentCore();
	return core ? core->getEchoCancellationCalibration() : -1;
}

void SettingsModel::startEchoCancellerCalibration() {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	if (const auto core = CoreModel::currentCore()) core->startEchoCancellerCalibration();
}

// Derived and special keys --------------------------------------------------------------

bool SettingsModel::getStandardChatEnabled() const {
	// The general chat switch overrides the key below, and its getter provides the thread check
	// this method lacks. A missing key counts as on.
	if (getDisableChatFeature()) return false;
	return mConfig->getInt(UiSection, getEntryFullName(UiSection, "standard_chat_enabled"), 1) != 0;
}

// Every condition has to hold: chat not disabled, the key not 0, LIME supported by the core, and a
// default account with both a LIME server and a conference factory. Without a default account the
// answer is therefore false, even when the key is 1.
bool SettingsModel::getSecureChatEnabled() const {
	if (getDisableChatFeature()) return false;
	if (mConfig->getInt(UiSection, getEntryFullName(UiSection, "secure_chat_enabled"), 1) == 0) return false;
	if (!getLimeIsSupported()) return false;
	const auto core = CoreModel::currentCore();
	const auto account = core ? core->getDefaultAccount() : nullptr;
	const auto params = account ? account->getParams() : nullptr;
	if (!params || params->getLimeServerUrl().empty()) return false;
	return getGroupChatEnabled();
}

bool SettingsModel::getLimeIsSupported() const {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	const auto core = CoreModel::currentCore();
	return core && core->limeX3DhAvailable();
}

// Depends on the default account alone: it needs a conference factory address, and the chat
// switches are not consulted here. getSecureChatEnabled() uses this as its last condition.
bool SettingsModel::getGroupChatEnabled() const {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	const auto core = CoreModel::currentCore();
	const auto account = core ? core->getDefaultAccount() : nullptr;
	const auto params = account ? account->getParams() : nullptr;
	return params && !params->getConferenceFactoryUri().empty();
}

QString SettingsModel::getVersionCheckUrl() {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	QString url = readEntry(*mConfig, MiscSection, "version_check_url_root", Storage::String, QString());
	if (url.isEmpty()) {
		url = Constants::VersionCheckReleaseUrl;
		// Once written, the address is an ordinary file value and is preferred to the built-in one
		// from then on. If both are empty, nothing is stored and the caller gets an empty string.
		if (!url.isEmpty()) writeEntry(*mConfig, MiscSection, "version_check_url_root", Storage::String, url);
	}
	return url;
}

// The comparison goes through the getter, which may itself first store the built-in address.
// Setting an empty address returns to the built-in one, if there is one: the empty value is
// stored, and the next read replaces it.
void SettingsModel::setVersionCheckUrl(const QString &url) {
	if (url == getVersionCheckUrl()) return;
	writeEntry(*mConfig, MiscSection, "version_check_url_root", Storage::String, url.trimmed());
	emit versionCheckUrlChanged();
}

// Changes the configuration entry only, with no signal and no direct call to the core; enableDnd()
// announces its own state instead.
void SettingsModel::enableRinging(bool enable) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	mConfig->setInt(SoundSection, "disable_ringing", enable ? 0 : 1);
}

bool SettingsModel::getVfsEncrypted() const {
	return false;
}

bool SettingsModel::isCheckForUpdateAvailable() const {
	return false;
}

bool SettingsModel::clearLocalLdapFriendsUponStartup(const std::shared_ptr<kestrova::Config> &config) {
	Thread::mustBeInKestrovaThread(sLog().arg(Q_FUNC_INFO));
	return config && config->getBool(UiSection, "clear_local_ldap_friends_upon_startup", false);
}

// The host name is used both without a configuration and when no name is stored, so a caller needs
// no fallback of its own.
QString SettingsModel::getDeviceName(const std::shared_ptr<kestrova::Config> &config) {
	const QString hostName = QSysInfo::machineHostName();
	return config ? readEntry(*config, UiSection, "device_name", Storage::String, hostName) : hostName;
}

// Being static, it takes the configuration from the current core instead of mConfig, and so works
// without a model. The LDAP list is also recognised by its name, which rejects it whatever type it
// reports.
std::shared_ptr<kestrova::FriendList> SettingsModel::getCardDAVListForNewFriends() {
	Thread::mustBeInKestrovaThread(sLog().arg(Q_FUNC_INFO));
	const auto core = CoreModel::currentCore();
	if (!core) return nullptr;
	const std::string name = core->getConfig()->getString(UiSection, "friend_list_to_store_newly_created_contacts", "");
	const auto list = name.empty() ? nullptr : core->getFriendListByName(name);
	// The user keeps what they save: a list the program empties (the directory answers' cache)
	// would lose it at the next start or directory change, or have a directory answer replace it.
	if (list &&
	    (list->getType() == kestrova::FriendList::Type::ApplicationCache || name == ToolModel::LdapFriendList)) {
		qWarning().noquote() << sLog().arg(QStringLiteral("New contacts are not kept in the list \"%1\": the program "
		                                                  "clears it. They go to the default list.")
		                                       .arg(UtilsBase::coreStringToAppString(name)));
		// Same result as for no configured name, so callers need only one fallback.
		return nullptr;
	}
	return list;
}

// Any name is stored unchecked, since the getter decides at each read whether the list can be
// used. An empty name removes the choice. Without a core the call has no effect, and no signal is
// sent in either case.
void SettingsModel::setCardDAVListForNewFriends(std::string name) {
	Thread::mustBeInKestrovaThread(sLog().arg(Q_FUNC_INFO));
	if (const auto core = CoreModel::currentCore())
		core->getConfig()->setString(UiSection, "friend_list_to_store_newly_created_contacts", name);
}
