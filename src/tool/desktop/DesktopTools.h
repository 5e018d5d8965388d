// Desktop integrations for QML ("DesktopToolsCpp") and screen sharing: keeping the display awake
// while a window is full screen, the shareable windows with their icons and images, and the
// displays with their identifiers. The platform parts sit behind ScreenSaverInhibitor and
// WindowSystem, which tests replace.
#pragma once

#include <QImage>
#include <QObject>
#include <QVariantList>
#include <memory>

class QScreen;
class ScreenSaverInhibitor;
class WindowSystem;

class DesktopTools : public QObject {
	Q_OBJECT
	Q_PROPERTY(
	    bool screenSaverStatus READ getScreenSaverStatus WRITE setScreenSaverStatus NOTIFY screenSaverStatusChanged)
public:
	explicit DesktopTools(QObject *parent = nullptr);
	~DesktopTools() override;

	// Start-up hook, UI thread: starts following the screens for the display list.
	static void init();

	// True while the display may blank; false while this object keeps it awake.
	bool getScreenSaverStatus() const;
	void setScreenSaverStatus(bool status);

	// Process-wide display blanking, UI thread; both return whether the state is now the one
	// asked for (already being there counts as success).
	static bool enableScreenSaver();
	static bool disableScreenSaver();

	// Shareable windows: maps with "name" (the title) and "windowId" (unsigned).
	static QVariantList getWindows();
	// Null images on failure. Any thread (the image providers load asynchronously).
	static QImage getWindowIcon(quintptr windowId);
	static QImage takeScreenshot(quintptr windowId);

	// Display identifier at a position of the display list, 0 when there is none; and the
	// position of an identifier, 0 when it is not listed. Any thread.
	static quint32 getDisplay(int index);
	static int getDisplayIndex(quint32 displayId);
	// A non-zero identifier that stays the same for the same screen across runs.
	static quint32 displayIdOf(const QScreen *screen);

	// Platform seams; the defaults are the desktop's D-Bus screen saver and, on X11, its
	// window manager. A null window system lists no windows.
	static void setScreenSaverInhibitor(std::shared_ptr<ScreenSaverInhibitor> inhibitor);
	static void setWindowSystem(std::shared_ptr<WindowSystem> windowSystem);

signals:
	void screenSaverStatusChanged(bool status);

private:
	bool mScreenSaverStatus = true;
};
