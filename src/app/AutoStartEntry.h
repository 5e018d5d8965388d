// The login item on a freedesktop desktop: "$XDG_CONFIG_HOME/autostart/orvelle.desktop". It counts
// as enabled while the file exists and is not marked Hidden=true (how desktops record a user's
// "off").
#pragma once

#include <QString>

class AutoStartEntry {
public:
	static QString filePath();
	static bool isEnabled();
	// Writes the entry starting program; false when it could not be written.
	static bool write(const QString &program);
	// False when an existing entry could not be removed.
	static bool remove();
	// program as one Exec argument: quoted, with the Exec and string-value escapes applied.
	static QString execArgument(const QString &program);
};
