// The settings model of the core thread. Only the class-level reads that logging needs exist so
// far; the settings work completes the class.
#pragma once

#include <QString>
#include <kestrova/config.h>
#include <memory>

class SettingsModel {
public:
	// ui "logs_folder"; the default logs folder when unset or without a configuration.
	static QString getLogsFolder(const std::shared_ptr<kestrova::Config> &config);
	// ui "full_logs_enabled" (integer, default 0); false without a configuration.
	static bool getFullLogsEnabled(const std::shared_ptr<kestrova::Config> &config);
};
