// Under the leak sanitizer: Qt's software scene graph (the offscreen platform's) frees the
// textures of cached pictures only on a later frame, never with the last window. Once the windows
// are gone, the picture cache is purged and one frame drawn, so that the leak check at exit holds
// the program's own memory to account. Nothing happens in other builds.
#pragma once

#include <QQuickWindow>

namespace orvelle {
inline void releaseCachedPictures() {
#if defined(__SANITIZE_ADDRESS__)
	QQuickWindow window;
	window.resize(1, 1);
	window.show();
	window.releaseResources();
	window.grabWindow();
#endif
}
} // namespace orvelle::test
