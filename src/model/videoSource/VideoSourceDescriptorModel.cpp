/*
 * Keeps one video source descriptor pointed at the display or window being shared, and announces
 * the choices made through it. Both setters go through descriptor(), which makes the descriptor on
 * first use, while the getters cope with a null one. A display's identifier and a window's handle
 * share the same pointer-sized field, so that field means something only together with the sharing
 * type. The display index is kept beside the descriptor, because the descriptor holds only the
 * identifier.
 */
#include "VideoSourceDescriptorModel.h"

#include "tool/desktop/DesktopTools.h"

#include <kestrova/factory.h>
#include <kestrova/video_source.h>

DEFINE_ABSTRACT_OBJECT(VideoSourceDescriptorModel)

namespace {
using SharingType = KestrovaEnums::VideoSourceScreenSharingType;

// Display identifiers travel in the descriptor's pointer-sized handle.
void *displayHandle(quint32 displayId) {
	// Goes through quintptr because the identifier is 32 bits wide and a pointer may be wider; the
	// constructor undoes the same casts.
	return reinterpret_cast<void *>(quintptr(displayId));
}
} // namespace

VideoSourceDescriptorModel::VideoSourceDescriptorModel(std::shared_ptr<kestrova::VideoSourceDescriptor> descriptor,
                                                       QObject *parent)
    : QObject(parent), mDescriptor(std::move(descriptor)) {
	// Only a display's handle may be turned into an index; for a window the index stays -1.
	if (mDescriptor && mDescriptor->getScreenSharingType() == kestrova::VideoSourceScreenSharingType::Display)
		mScreenIndex =
		    DesktopTools::getDisplayIndex(quint32(reinterpret_cast<quintptr>(mDescriptor->getScreenSharing())));
}

std::shared_ptr<kestrova::VideoSourceDescriptor> VideoSourceDescriptorModel::getVideoSourceDescriptor() const {
	return mDescriptor;
}

std::shared_ptr<kestrova::VideoSourceDescriptor> VideoSourceDescriptorModel::descriptor() {
	if (!mDescriptor) mDescriptor = kestrova::Factory::get()->createVideoSourceDescriptor();
	return mDescriptor;
}

void VideoSourceDescriptorModel::setScreenSharingDisplay(int index) {
	const auto target = descriptor();
	// Kept as it was passed, so getScreenSharingIndex returns the caller's index without asking
	// the desktop again.
	mScreenIndex = index;
	target->setScreenSharing(kestrova::VideoSourceScreenSharingType::Display,
	                         displayHandle(DesktopTools::getDisplay(index)));
	emit videoDescriptorChanged();
}

void VideoSourceDescriptorModel::setScreenSharingWindow(void *window) {
	// The type is compared as well as the handle: a display with identifier 5 and a window with
	// handle 5 store the same pointer, and switching between them is still a change.
	if (mDescriptor && getVideoSourceType() == SharingType::VideoSourceScreenSharingTypeWindow &&
	    mDescriptor->getScreenSharing() == window)
		return;
	descriptor()->setScreenSharing(kestrova::VideoSourceScreenSharingType::Window, window);
	emit videoDescriptorChanged();
}

KestrovaEnums::VideoSourceScreenSharingType VideoSourceDescriptorModel::getVideoSourceType() const {
	return mDescriptor ? KestrovaEnums::fromKestrova(mDescriptor->getScreenSharingType())
	                   : SharingType::VideoSourceScreenSharingTypeDisplay;
}

void *VideoSourceDescriptorModel::getScreenSharing() const {
	return mDescriptor ? mDescriptor->getScreenSharing() : nullptr;
}

quint64 VideoSourceDescriptorModel::getWindowId() const {
	return quint64(reinterpret_cast<quintptr>(getScreenSharing()));
}

void VideoSourceDescriptorModel::setWindowId(quint64 id) {
	if (id == getWindowId()) return;
	setScreenSharingWindow(reinterpret_cast<void *>(quintptr(id)));
}

bool VideoSourceDescriptorModel::isScreenSharing() const {
	return mDescriptor && mDescriptor->getType() == kestrova::VideoSourceDescriptor::Type::ScreenSharing;
}

int VideoSourceDescriptorModel::getScreenSharingIndex() const {
	// The index outlives a switch to a window, so the type must be tested before the index is
	// trusted.
	if (!mDescriptor || getVideoSourceType() != SharingType::VideoSourceScreenSharingTypeDisplay) return -1;
	return mScreenIndex;
}
