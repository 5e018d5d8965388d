// The renderer of a video item whose source has none yet: it draws nothing, so the placeholder
// that QML shows beside an item that is not ready stays what the user sees.
#pragma once

#include <QQuickFramebufferObject>

class CameraDummy : public QQuickFramebufferObject::Renderer {
public:
	~CameraDummy() override;
	void render() override;
	QOpenGLFramebufferObject *createFramebufferObject(const QSize &size) override;
	void synchronize(QQuickFramebufferObject *item) override;
};
