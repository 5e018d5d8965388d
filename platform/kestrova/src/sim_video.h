// The video renderers behind kestrova::sim, as the library itself reads them.
#pragma once

namespace kestrova::sim::detail {

// A renderer of the factory; null without one.
void *createVideoRenderer();
void recordWindowIdAttachment(const char *source, const void *object, void *windowId);
void resetVideoRenderers();

} // namespace kestrova::sim::detail
