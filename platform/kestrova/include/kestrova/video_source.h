// What a call sends as its video instead of the camera: a display or a window shared. A value
// object.
#pragma once

#include "kestrova/enums.h"

#include <memory>
#include <mutex>

namespace kestrova {

class VideoSourceDescriptor {
public:
	// What the call sends: Unknown until a source is set.
	enum class Type { Unknown = 0, Call = 1, Camera = 2, Image = 3, ScreenSharing = 4 };

	std::shared_ptr<VideoSourceDescriptor> clone() const;

	Type getType() const;
	// Makes the descriptor a screen share. native: the display's identifier or the window's
	// native identifier, passed through untouched.
	void setScreenSharing(VideoSourceScreenSharingType type, void *native);
	VideoSourceScreenSharingType getScreenSharingType() const;
	void *getScreenSharing() const;

private:
	mutable std::mutex mMutex;
	Type mSourceType = Type::Unknown;
	VideoSourceScreenSharingType mType = VideoSourceScreenSharingType::Display;
	void *mNative = nullptr;
};

} // namespace kestrova
