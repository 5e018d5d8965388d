// QML handle of a video source mirror; keeps it alive.
#pragma once

#include "core/videoSource/VideoSourceDescriptorCore.h"
#include "tool/QmlHandle.h"

class VideoSourceDescriptorGui : public QmlHandle<VideoSourceDescriptorCore> {
	Q_OBJECT
	Q_PROPERTY(VideoSourceDescriptorCore *core READ getCoreRaw CONSTANT)
public:
	explicit VideoSourceDescriptorGui(QSharedPointer<VideoSourceDescriptorCore> core) : QmlHandle(std::move(core)) {
	}
};
