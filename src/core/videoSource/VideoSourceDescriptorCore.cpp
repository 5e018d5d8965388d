#include "VideoSourceDescriptorCore.h"

#include "app/App.h"
#include "model/videoSource/VideoSourceDescriptorModel.h"
#include "tool/Utils.h"
#include "tool/thread/ThreadHandoff.h"

#include <QQmlEngine>

DEFINE_ABSTRACT_OBJECT(VideoSourceDescriptorCore)

QSharedPointer<VideoSourceDescriptorCore>
VideoSourceDescriptorCore::create(const std::shared_ptr<kestrova::VideoSourceDescriptor> &descriptor) {
	auto *core = new VideoSourceDescriptorCore(Utils::makeQObject_ptr<VideoSourceDescriptorModel>(descriptor));
	QQmlEngine::setObjectOwnership(core, QQmlEngine::CppOwnership);
	return ThreadHandoff::shareInThreadOf(core, App::getInstance());
}

VideoSourceDescriptorCore::VideoSourceDescriptorCore(std::shared_ptr<VideoSourceDescriptorModel> model)
    : mModel(std::move(model)) {
}

std::shared_ptr<VideoSourceDescriptorModel> VideoSourceDescriptorCore::getModel() const {
	return mModel;
}
