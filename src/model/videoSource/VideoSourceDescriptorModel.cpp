#include "VideoSourceDescriptorModel.h"

#include <cstdint>
#include <kestrova/factory.h>
#include <kestrova/video_source.h>

DEFINE_ABSTRACT_OBJECT(VideoSourceDescriptorModel)

VideoSourceDescriptorModel::VideoSourceDescriptorModel(std::shared_ptr<kestrova::VideoSourceDescriptor> descriptor,
                                                       QObject *parent)
    : QObject(parent),
      mDescriptor(descriptor ? std::move(descriptor) : kestrova::Factory::get()->createVideoSourceDescriptor()) {
}

std::shared_ptr<kestrova::VideoSourceDescriptor> VideoSourceDescriptorModel::getVideoSourceDescriptor() const {
	return mDescriptor;
}

void VideoSourceDescriptorModel::setScreenSharingDisplay(int index) {
	mDescriptor->setScreenSharing(kestrova::VideoSourceScreenSharingType::Display,
	                              reinterpret_cast<void *>(static_cast<intptr_t>(index)));
	emit videoDescriptorChanged();
}

void VideoSourceDescriptorModel::setScreenSharingWindow(void *windowId) {
	mDescriptor->setScreenSharing(kestrova::VideoSourceScreenSharingType::Window, windowId);
	emit videoDescriptorChanged();
}
