#include "SettingsModel.h"

#include "app/Paths.h"

QString SettingsModel::getLogsFolder(const std::shared_ptr<kestrova::Config> &config) {
	if (!config || !config->hasEntry("ui", "logs_folder")) return Paths::getLogsDirPath();
	return QString::fromStdString(config->getString("ui", "logs_folder", ""));
}

bool SettingsModel::getFullLogsEnabled(const std::shared_ptr<kestrova::Config> &config) {
	return config ? config->getInt("ui", "full_logs_enabled", 0) : false;
}
