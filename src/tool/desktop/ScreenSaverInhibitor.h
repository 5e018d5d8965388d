// Keeps the display from blanking on the program's behalf.
#pragma once

#include <QString>
#include <optional>

class ScreenSaverInhibitor {
public:
	virtual ~ScreenSaverInhibitor() = default;
	// Asks the desktop to keep the display awake: the cookie that ends the request, or nothing
	// when the desktop refused or could not be reached.
	virtual std::optional<quint32> inhibit(const QString &reason) = 0;
	virtual bool uninhibit(quint32 cookie) = 0;
};
