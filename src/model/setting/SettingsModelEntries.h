// Shared by the SettingsModel sources: typed reads and writes of configuration entries, and the
// change signal of a generic setter. Not for use elsewhere.
#pragma once

#include "SettingsModel.h"
#include "model/core/CoreModel.h"
#include "tool/UtilsBase.h"

#include <type_traits>

namespace settings {

// Sections of the core named by literal strings.
inline const std::string MiscSection = "misc";
inline const std::string SoundSection = "sound";

// How a value is stored: Int writes a flag as 0 or 1 (any non-zero reads as true).
enum class Storage { Int, Bool, String };
enum class SetterKind { Compared, Unconditional };

inline bool readEntry(const kestrova::Config &config, const std::string &section, const std::string &key,
                      Storage storage, bool defaultValue) {
	return storage == Storage::Bool ? config.getBool(section, key, defaultValue)
	                                : config.getInt(section, key, defaultValue ? 1 : 0) != 0;
}

inline int readEntry(const kestrova::Config &config, const std::string &section, const std::string &key, Storage,
                     int defaultValue) {
	return config.getInt(section, key, defaultValue);
}

inline QString readEntry(const kestrova::Config &config, const std::string &section, const std::string &key, Storage,
                         const QString &defaultValue) {
	return UtilsBase::coreStringToAppString(
	    config.getString(section, key, UtilsBase::appStringToCoreString(defaultValue)));
}

inline void writeEntry(kestrova::Config &config, const std::string &section, const std::string &key, Storage storage,
                       bool value) {
	if (storage == Storage::Bool)
		config.setBool(section, key, value);
	else
		config.setInt(section, key, value ? 1 : 0);
}

inline void writeEntry(kestrova::Config &config, const std::string &section, const std::string &key, Storage,
                       int value) {
	config.setInt(section, key, value);
}

inline void writeEntry(kestrova::Config &config, const std::string &section, const std::string &key, Storage,
                       const QString &value) {
	config.setString(section, key, UtilsBase::appStringToCoreString(value));
}

// Emits signal with the value when it carries one.
template <class Signal, class T> void emitChanged(SettingsModel *model, Signal signal, const T &value) {
	if constexpr (std::is_invocable_v<Signal, SettingsModel *, const T &>)
		emit(model->*signal)(value);
	else
		emit(model->*signal)();
}

} // namespace settings
