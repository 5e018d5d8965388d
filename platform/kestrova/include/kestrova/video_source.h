// What a call sends as its video instead of the camera: a display or a window shared. A value
// object.
#pragma once

#include "kestrova/enums.h"

#include <memory>
#include <mutex>

namespace kestrova {

class VideoSourceDescriptor {
public:
	std::shared_ptr<VideoSourceDescriptor> clone() const;

	// native: the display's index (as a pointer-sized number) or the window's identifier.
	void setScreenSharing(VideoSourceScreenSharingType type, void *native);
	VideoSourceScreenSharingType getScreenSharingType() const;
	void *getScreenSharing() const;

private:
	mutable std::mutex mMutex;
	VideoSourceScreenSharingType mType = VideoSourceScreenSharingType::Display;
	void *mNative = nullptr;
};

} // namespace kestrova
