// Log settings and the collected log files.
#include "SettingsModel.h"
#include "SettingsModelEntries.h"
#include "model/logger/LoggerModel.h"
#include "tool/Paths.h"
#include "tool/thread/Thread.h"

#include <QDebug>

using namespace settings;

namespace {
// Entries under UiSection: the two switches are stored as the integers 0 and 1, the folder as a
// string. A renamed key would leave the stored value unread, and the default would apply in its
// place.
constexpr char LogsEnabledKey[] = "logs_enabled";
constexpr char FullLogsEnabledKey[] = "full_logs_enabled";
constexpr char LogsFolderKey[] = "logs_folder";
} // namespace

// What the logger does, which the switch shows: the key acts at the start (a provisioning may
// change it in between).
bool SettingsModel::getLogsEnabled() const {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	return CoreModel::getInstance()->getLogger()->isEnabled();
}

// Reads the stored key from the given config and never asks the logger. Logs are on by default: a
// null config or a missing entry gives true, and so does a stored number other than 0.
bool SettingsModel::getLogsEnabled(const std::shared_ptr<kestrova::Config> &config) {
	return config ? config->getInt(UiSection, LogsEnabledKey, 1) != 0 : true;
}

void SettingsModel::setLogsEnabled(bool enabled) {
	// A save writes every setting back: one that leaves the switch as it was touches neither the
	// collection nor the key.
	if (getLogsEnabled() == enabled) return;
	// The thread check for this setter is the one getLogsEnabled() makes in the comparison above.
	mConfig->setInt(UiSection, LogsEnabledKey, enabled ? 1 : 0);
	CoreModel::getInstance()->getLogger()->enable(enabled);
	emit logsEnabledChanged(enabled);
}

bool SettingsModel::getFullLogsEnabled() const {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	return getFullLogsEnabled(mConfig);
}

// Off by default, unlike the plain switch: a null config or a missing entry gives false. The
// member getter goes through here too, so it shows the stored key and not the logger's state.
bool SettingsModel::getFullLogsEnabled(const std::shared_ptr<kestrova::Config> &config) {
	return config ? config->getInt(UiSection, FullLogsEnabledKey, 0) != 0 : false;
}

// Makes no comparison first, so each call writes the key, hands the value to the logger and emits
// the signal, even for a value already set.
void SettingsModel::setFullLogsEnabled(bool enabled) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	mConfig->setInt(UiSection, FullLogsEnabledKey, enabled ? 1 : 0);
	CoreModel::getInstance()->getLogger()->enableFullLogs(enabled);
	emit fullLogsEnabledChanged(enabled);
}

QString SettingsModel::getLogsFolder() const {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	return getLogsFolder(mConfig);
}

QString SettingsModel::getLogsFolder(const std::shared_ptr<kestrova::Config> &config) {
	Thread::mustBeInKestrovaThread(sLog().arg(Q_FUNC_INFO));
	// Worked out before the config is looked at, because it serves both as the default given to
	// readEntry() and as the answer for a null config.
	const QString defaultFolder = Paths::getLogsDirPath();
	return config ? readEntry(*config, UiSection, LogsFolderKey, Storage::String, defaultFolder) : defaultFolder;
}

QString SettingsModel::getLogsUploadUrl() const {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	const auto core = CoreModel::currentCore();
	return core ? UtilsBase::coreStringToAppString(core->getLogCollectionUploadServerUrl()) : QString();
}

void SettingsModel::setLogsUploadUrl(const QString &url) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	// Without a core the getter gives an empty string, so an empty url ends here as unchanged.
	if (url == getLogsUploadUrl()) return;
	if (const auto core = CoreModel::currentCore())
		core->setLogCollectionUploadServerUrl(UtilsBase::appStringToCoreString(url));
	emit logsUploadUrlChanged();
}

void SettingsModel::sendLogs() const {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	const auto core = CoreModel::currentCore();
	if (!core) return;
	// Both values go into one arg() call, which fills the places in a single pass. With two
	// chained calls, a "%1F" inside the URL would be taken for a place and receive the path.
	qInfo().noquote() << QStringLiteral("Send logs to: `%1` from `%2`.")
	                         .arg(UtilsBase::coreStringToAppString(core->getLogCollectionUploadServerUrl()),
	                              UtilsBase::coreStringToAppString(core->getLogCollectionPath()));
	core->uploadLogCollection();
}

void SettingsModel::cleanLogs() const {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	if (const auto core = CoreModel::currentCore()) core->resetLogCollection();
}
