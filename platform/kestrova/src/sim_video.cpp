/*
 * Holds one process-wide record, behind a single mutex: the renderer factory last set and the
 * window id attachments in the order they came. The detail functions read and feed it for the
 * library, and a reset drops the factory and the list together.
 */
#include "sim_video.h"
#include "kestrova/sim.h"

#include <mutex>

namespace kestrova::sim {
namespace {
struct VideoRenderers {
	std::mutex mutex;
	std::function<void *()> factory;
	std::vector<WindowIdAttachment> attachments;
};

VideoRenderers &renderers() {
	static VideoRenderers instance;
	return instance;
}
} // namespace

void setVideoRendererFactory(std::function<void *()> factory) {
	std::lock_guard<std::mutex> guard(renderers().mutex);
	renderers().factory = std::move(factory);
}

std::vector<WindowIdAttachment> windowIdAttachments() {
	std::lock_guard<std::mutex> guard(renderers().mutex);
	// The copy is made while the guard is still held, so the caller can walk it while further
	// attachments are recorded.
	return renderers().attachments;
}

void *detail::createVideoRenderer() {
	std::function<void *()> factory;
	{
		std::lock_guard<std::mutex> guard(renderers().mutex);
		factory = renderers().factory;
	}
	// Called unlocked: a factory may itself ask the simulation something.
	return factory ? factory() : nullptr;
}

void detail::recordWindowIdAttachment(const char *source, const void *object, void *windowId) {
	std::lock_guard<std::mutex> guard(renderers().mutex);
	// The thread id is that of the caller, so this has to run on the thread that does the
	// attaching.
	renderers().attachments.push_back({source, object, windowId, std::this_thread::get_id()});
}

void detail::resetVideoRenderers() {
	std::lock_guard<std::mutex> guard(renderers().mutex);
	renderers().factory = nullptr;
	renderers().attachments.clear();
}

} // namespace kestrova::sim
