// UI-side mirror of the screen or window a call shares: the chosen display index and window id
// for QML. A write from QML only sends the request (lSetScreenIndex, lSetWindowId); the value
// follows when the model has written the descriptor. At most one choice is set at a time.
#pragma once

#include "tool/AbstractObject.h"
#include "tool/thread/SafeConnection.h"

#include <QObject>
#include <QSharedPointer>
#include <memory>

class VideoSourceDescriptorModel;

namespace kestrova {
class VideoSourceDescriptor;
}

class VideoSourceDescriptorCore : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(int screenSharingIndex READ getScreenSharingIndex WRITE lSetScreenIndex NOTIFY screenIndexChanged)
	Q_PROPERTY(qulonglong windowId READ getWindowId WRITE lSetWindowId NOTIFY windowIdChanged)
public:
	// Core thread: a mirror over a new model of the descriptor (may be null), joined to it, moved
	// to the UI thread and released with a deferred deletion.
	static QSharedPointer<VideoSourceDescriptorCore>
	create(const std::shared_ptr<kestrova::VideoSourceDescriptor> &descriptor);
	explicit VideoSourceDescriptorCore(const std::shared_ptr<kestrova::VideoSourceDescriptor> &descriptor);
	void setSelf(QSharedPointer<VideoSourceDescriptorCore> me);

	// UI thread.
	int getScreenSharingIndex() const;
	quint64 getWindowId() const;
	// A display clears the window id and a window the display index, each with its own signal.
	void setScreenSharingDisplay(int index);
	void setWindowId(quint64 id);

	// The model behind the mirror; used in the core thread.
	std::shared_ptr<VideoSourceDescriptorModel> getModel() const;

signals:
	void videoDescriptorChanged();
	void windowIdChanged();
	void screenIndexChanged();
	void lSetWindowId(quint64 windowId);
	void lSetScreenIndex(int index);

private:
	int mScreenSharingIndex = -1;
	quint64 mWindowId = 0;
	const std::shared_ptr<VideoSourceDescriptorModel> mModel;
	QSharedPointer<SafeConnection<VideoSourceDescriptorCore, VideoSourceDescriptorModel>> mModelConnection;
	DECLARE_ABSTRACT_OBJECT
};
