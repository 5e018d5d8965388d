// The screen or window a call shares, as a model of the core thread: holds one video source
// descriptor of the core and points it at a display or a window.
#pragma once

#include "tool/AbstractObject.h"

#include <QObject>
#include <memory>

namespace kestrova {
class VideoSourceDescriptor;
}

class VideoSourceDescriptorModel : public QObject, public AbstractObject {
	Q_OBJECT
public:
	// A null descriptor gets a new one of the factory.
	explicit VideoSourceDescriptorModel(std::shared_ptr<kestrova::VideoSourceDescriptor> descriptor = nullptr,
	                                    QObject *parent = nullptr);

	std::shared_ptr<kestrova::VideoSourceDescriptor> getVideoSourceDescriptor() const;
	// Shares the display of that index, or the window of that native identifier.
	void setScreenSharingDisplay(int index);
	void setScreenSharingWindow(void *windowId);

signals:
	void videoDescriptorChanged();

private:
	std::shared_ptr<kestrova::VideoSourceDescriptor> mDescriptor;
	DECLARE_ABSTRACT_OBJECT
};
