#include "VideoSourceDescriptorCore.h"

#include "model/videoSource/VideoSourceDescriptorModel.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QCoreApplication>
#include <QQmlEngine>

DEFINE_ABSTRACT_OBJECT(VideoSourceDescriptorCore)

QSharedPointer<VideoSourceDescriptorCore>
VideoSourceDescriptorCore::create(const std::shared_ptr<kestrova::VideoSourceDescriptor> &descriptor) {
	// Joined while still in this thread, then handed to the UI thread.
	QSharedPointer<VideoSourceDescriptorCore> me(new VideoSourceDescriptorCore(descriptor),
	                                             &ThreadHandoff::deleteLater);
	me->setSelf(me);
	if (const QCoreApplication *app = QCoreApplication::instance()) me->moveToThread(app->thread());
	return me;
}

VideoSourceDescriptorCore::VideoSourceDescriptorCore(const std::shared_ptr<kestrova::VideoSourceDescriptor> &descriptor)
    : mModel(UtilsBase::makeQObject_ptr<VideoSourceDescriptorModel>(descriptor)) {
	QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
	Thread::mustBeInKestrovaThread(getClassName());
	mScreenSharingIndex = mModel->getScreenSharingIndex();
	mWindowId = mModel->getWindowId();
}

void VideoSourceDescriptorCore::setSelf(QSharedPointer<VideoSourceDescriptorCore> me) {
	using Bridge = SafeConnection<VideoSourceDescriptorCore, VideoSourceDescriptorModel>;
	mModelConnection = Bridge::create(me, mModel);
	const QWeakPointer<Bridge> weak = mModelConnection;
	VideoSourceDescriptorModel *model = mModel.get();
	connect(
	    this, &VideoSourceDescriptorCore::lSetWindowId, model,
	    [weak](quint64 id) {
		    if (const auto bridge = weak.toStrongRef())
			    bridge->invokeToModel(
			        [bridge, id] { bridge->mModel->setScreenSharingWindow(reinterpret_cast<void *>(quintptr(id))); });
	    },
	    Qt::DirectConnection);
	connect(
	    this, &VideoSourceDescriptorCore::lSetScreenIndex, model,
	    [weak](int index) {
		    if (const auto bridge = weak.toStrongRef())
			    bridge->invokeToModel([bridge, index] { bridge->mModel->setScreenSharingDisplay(index); });
	    },
	    Qt::DirectConnection);
	connect(
	    model, &VideoSourceDescriptorModel::videoDescriptorChanged, this,
	    [weak, model] {
		    const quint64 windowId = model->getWindowId();
		    const int index = model->getScreenSharingIndex();
		    if (const auto bridge = weak.toStrongRef())
			    bridge->invokeToCore([bridge, windowId, index] {
				    bridge->mCore->setWindowId(windowId);
				    bridge->mCore->setScreenSharingDisplay(index);
			    });
	    },
	    Qt::DirectConnection);
}

int VideoSourceDescriptorCore::getScreenSharingIndex() const {
	return mScreenSharingIndex;
}

quint64 VideoSourceDescriptorCore::getWindowId() const {
	return mWindowId;
}

void VideoSourceDescriptorCore::setScreenSharingDisplay(int index) {
	Thread::mustBeInMainThread(
	    log().arg(QStringLiteral("void VideoSourceDescriptorCore::setScreenSharingDisplay(int)")));
	if (index == mScreenSharingIndex) return;
	mScreenSharingIndex = index;
	if (index >= 0 && mWindowId != 0) setWindowId(0);
	emit screenIndexChanged();
}

void VideoSourceDescriptorCore::setWindowId(quint64 id) {
	Thread::mustBeInMainThread(log().arg(QStringLiteral("void VideoSourceDescriptorCore::setWindowId(quint64)")));
	if (id == mWindowId) return;
	mWindowId = id;
	if (id != 0 && mScreenSharingIndex >= 0) setScreenSharingDisplay(-1);
	emit windowIdChanged();
}

std::shared_ptr<VideoSourceDescriptorModel> VideoSourceDescriptorCore::getModel() const {
	return mModel;
}
