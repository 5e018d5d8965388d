// The screen or window a call shares, as a model of the core thread: holds one video source
// descriptor of the core (made on the first choice) and points it at a display or a window.
// Displays are named by their position among the online displays; the descriptor holds the
// display's identifier. A window's native identifier passes through unchanged.
#pragma once

#include "tool/AbstractObject.h"
#include "tool/KestrovaEnums.h"

#include <QObject>
#include <memory>

namespace kestrova {
class VideoSourceDescriptor;
}

class VideoSourceDescriptorModel : public QObject, public AbstractObject {
	Q_OBJECT
public:
	// The descriptor may be null: the first choice makes one. A display source's index is read
	// back from its identifier (0 when that display is gone).
	explicit VideoSourceDescriptorModel(std::shared_ptr<kestrova::VideoSourceDescriptor> descriptor = nullptr,
	                                    QObject *parent = nullptr);

	// What the call model installs; null until a display or a window was chosen.
	std::shared_ptr<kestrova::VideoSourceDescriptor> getVideoSourceDescriptor() const;

	// Shares the display at that index (a null identifier when out of range); always announces,
	// even for the same display again.
	void setScreenSharingDisplay(int index);
	// Shares that window; nothing when it is already the shared window.
	void setScreenSharingWindow(void *window);
	// Display when there is no descriptor.
	KestrovaEnums::VideoSourceScreenSharingType getVideoSourceType() const;
	void *getScreenSharing() const;
	// The descriptor's handle as a number, whatever its type; 0 without descriptor.
	quint64 getWindowId() const;
	// Shares that window unless it is the current handle (0 counts as the handle of no descriptor).
	void setWindowId(quint64 id);
	bool isScreenSharing() const;
	// -1 unless a display is shared.
	int getScreenSharingIndex() const;

signals:
	void videoDescriptorChanged();

private:
	std::shared_ptr<kestrova::VideoSourceDescriptor> descriptor();

	std::shared_ptr<kestrova::VideoSourceDescriptor> mDescriptor;
	int mScreenIndex = -1;
	DECLARE_ABSTRACT_OBJECT
};
