// The login item on a freedesktop desktop: "$XDG_CONFIG_HOME/autostart/orvelle.desktop". It counts
// as enabled while the file exists and is not turned off (Hidden=true, how desktops record a user's
// "off", or X-GNOME-Autostart-enabled=false). The entry is the desktop's record of the user's
// choice, which its own startup tool may have made: the program deletes only an entry it wrote
// itself (marked with OwnKey), and turns another one on or off in place, its other lines kept.
// What is no desktop entry at that name (a link, whatever it points to; a folder; a file whose
// first group is not "[Desktop Entry]") is not the program's: it reads as off, and it is neither
// written into nor replaced (turning the switch on is refused, and the log says why).
#pragma once

#include <QString>

class AutoStartEntry {
public:
	// The key of the entries this program writes.
	static constexpr char OwnKey[] = "X-Orvelle-Written";

	static QString filePath();
	static bool isEnabled();
	// Whether the entry there was written by this program (for program, by an earlier version
	// too, which wrote no mark); false without an entry.
	static bool isOwn(const QString &program);
	// Makes the entry start program: one of the desktop's is turned on in place, else ours is
	// written. False when it could not be.
	static bool enable(const QString &program);
	// Removes an entry of ours and turns another one off in place. False when it could not be.
	static bool disable(const QString &program);
	// Writes our entry starting program, over any other; false when it could not be written.
	static bool write(const QString &program);
	// program as one Exec argument: quoted, with the Exec and string-value escapes applied.
	static QString execArgument(const QString &program);

private:
	// Rewrites the entry there with its switches set to on, every other line kept; false when it
	// could not be.
	static bool turn(bool on);
};
