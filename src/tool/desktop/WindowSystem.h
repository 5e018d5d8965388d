// The windows of the desktop, as the screen-sharing picker needs them.
#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <optional>

// One window as the window system describes it; an entry the system does not give stays empty.
struct WindowDescription {
	std::optional<quint32> number;
	std::optional<int> layer; // 0 for ordinary application windows
	std::optional<QString> name;
	QString ownerName;
	bool minimized = false;
};

class WindowSystem {
public:
	virtual ~WindowSystem() = default;
	// Every window but desktop elements, in the system's order. May run in any thread.
	virtual QList<WindowDescription> windows() = 0;
	// Null images when the window is gone or has no icon / cannot be read.
	virtual QImage windowIcon(quint32 windowId) = 0;
	virtual QImage windowImage(quint32 windowId) = 0;
};
