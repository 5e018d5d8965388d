/*
 * Supplies Qt Quick with a 2D-texture framebuffer of the requested size, while rendering and
 * synchronising do nothing.
 */
#include "CameraDummy.h"

#include <QOpenGLFramebufferObject>

CameraDummy::~CameraDummy() = default;

void CameraDummy::render() {
}

QOpenGLFramebufferObject *CameraDummy::createFramebufferObject(const QSize &size) {
	QOpenGLFramebufferObjectFormat format;
	format.setTextureTarget(GL_TEXTURE_2D);
	return new QOpenGLFramebufferObject(size, format);
}

void CameraDummy::synchronize(QQuickFramebufferObject *) {
}
