// Value objects of calls: error information and video sources.
#include "kestrova/error_info.h"
#include "kestrova/video_source.h"
#include "locked.h"

namespace kestrova {

// The copy gets the fields but its own mutex; only the source is locked, because no other thread
// can reach the new object yet.
std::shared_ptr<ErrorInfo> ErrorInfo::clone() const {
	auto copy = std::make_shared<ErrorInfo>();
	std::lock_guard<std::mutex> guard(mMutex);
	copy->mFields = mFields;
	return copy;
}

KESTROVA_LOCKED_PROPERTY(ErrorInfo, std::string, getProtocol, setProtocol, mFields.protocol)
KESTROVA_LOCKED_PROPERTY(ErrorInfo, Reason, getReason, setReason, mFields.reason)
KESTROVA_LOCKED_PROPERTY(ErrorInfo, int, getProtocolCode, setProtocolCode, mFields.code)
KESTROVA_LOCKED_PROPERTY(ErrorInfo, std::string, getPhrase, setPhrase, mFields.phrase)
KESTROVA_LOCKED_PROPERTY(ErrorInfo, std::string, getWarnings, setWarnings, mFields.warnings)

std::shared_ptr<VideoSourceDescriptor> VideoSourceDescriptor::clone() const {
	auto copy = std::make_shared<VideoSourceDescriptor>();
	std::lock_guard<std::mutex> guard(mMutex);
	// All three fields are read under one lock, so the copy cannot mix two calls of
	// setScreenSharing. The native pointer itself is copied: both descriptors then refer to the
	// same native object.
	copy->mSourceType = mSourceType;
	copy->mType = mType;
	copy->mNative = mNative;
	return copy;
}

// Stores the pointer as given and sets the source type along with it. Two getter calls take the
// lock separately, so a caller needing matching values should read them from a clone.
void VideoSourceDescriptor::setScreenSharing(VideoSourceScreenSharingType type, void *native) {
	std::lock_guard<std::mutex> guard(mMutex);
	mSourceType = Type::ScreenSharing;
	mType = type;
	mNative = native;
}

KESTROVA_LOCKED_GETTER(VideoSourceDescriptor, VideoSourceDescriptor::Type, getType, mSourceType)
KESTROVA_LOCKED_GETTER(VideoSourceDescriptor, VideoSourceScreenSharingType, getScreenSharingType, mType)
KESTROVA_LOCKED_GETTER(VideoSourceDescriptor, void *, getScreenSharing, mNative)

} // namespace kestrova
