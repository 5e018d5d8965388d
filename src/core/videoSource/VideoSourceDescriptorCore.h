// UI-side mirror of the screen or window a call shares. Least form for the calls: the model it
// stands for; the media subsystem completes it.
#pragma once

#include "tool/AbstractObject.h"

#include <QObject>
#include <QSharedPointer>
#include <memory>

class VideoSourceDescriptorModel;

namespace kestrova {
class VideoSourceDescriptor;
}

class VideoSourceDescriptorCore : public QObject, public AbstractObject {
	Q_OBJECT
public:
	// Core thread: a mirror over a new model of the descriptor (null: a new descriptor), moved to
	// the UI thread and released with a deferred deletion.
	static QSharedPointer<VideoSourceDescriptorCore>
	create(const std::shared_ptr<kestrova::VideoSourceDescriptor> &descriptor);

	// The model behind the mirror; used in the core thread.
	std::shared_ptr<VideoSourceDescriptorModel> getModel() const;

private:
	explicit VideoSourceDescriptorCore(std::shared_ptr<VideoSourceDescriptorModel> model);

	const std::shared_ptr<VideoSourceDescriptorModel> mModel;
	DECLARE_ABSTRACT_OBJECT
};
