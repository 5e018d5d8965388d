/*
 * Builds an audio chain from a capture card to a playback card, so that the level of the
 * microphone can be read while the output stays mute. The constructor looks up the cards and has
 * init() create and link the filters; start() and stop() then attach the chain to its ticker and
 * detach it. When a card filter reports a new output format, the callback sets the converter's
 * rates and channels again. The card gains are reached only while the chain runs, and destroy()
 * takes everything down, the ticker last.
 */
#include "FluxwaneUtils.h"

#include <QtGlobal>
#include <fluxwane/fluxwane.h>
#include <iterator>
#include <kestrova/core.h>
#include <kestrova/fluxwane.h>

namespace FluxwaneUtils {
namespace {

// Registered on both card filters; only a change of the output format matters.
void device_notify_cb(void *userData, FwFilter *filter, unsigned int event, void *argument) {
	Q_UNUSED(filter)
	Q_UNUSED(argument)
	if (event != FW_FILTER_OUTPUT_FMT_CHANGED) return;
	// The cast relies on init() registering the graph itself as user data. The destructor destroys
	// both card filters, so neither outlives the graph it points to.
	static_cast<SimpleCaptureGraph *>(userData)->updateConverterFormats();
}

// The library is never handed a missing filter.
void call(FwFilter *filter, unsigned int method, void *argument) {
	// The getters write through the argument, so with a null filter the caller's starting value
	// stands as the result: 0 for rates and gains, FW_SILENCE_DB for the level.
	if (filter) fw_filter_call_method(filter, method, argument);
}

void unlinkBoth(FwFilter *from, FwFilter *to) {
	if (from && to) fw_filter_unlink(from, 0, to, 0);
}

// Takes the pointer by reference to null the member itself: a second destroy() then passes over
// it, and init() knows to create the filter anew.
void destroyFilter(FwFilter *&filter) {
	if (filter) fw_filter_destroy(filter);
	filter = nullptr;
}

} // namespace

SimpleCaptureGraph::SimpleCaptureGraph(const std::string &captureCardId, const std::string &playbackCardId,
                                       const std::shared_ptr<kestrova::Core> &core)
    : captureCardId(captureCardId), playbackCardId(playbackCardId) {
	factory = kestrova_core_get_fw_factory(core.get());
	if (!factory) qWarning("Cannot get the media factory: no telephony core");
	FwSndCardManager *manager = factory ? fw_factory_get_snd_card_manager(factory) : nullptr;
	if (manager) playbackCard = fw_snd_card_manager_get_card(manager, playbackCardId.c_str());
	if (!playbackCard) qWarning("Cannot get playback card from FWFactory with : %s", playbackCardId.c_str());
	if (manager) captureCard = fw_snd_card_manager_get_card(manager, captureCardId.c_str());
	if (!captureCard) qWarning("Cannot get capture card from FWFactory with : %s", captureCardId.c_str());
	// One card alone builds nothing, as the chain needs both ends.
	if (playbackCard && captureCard) init();
}

SimpleCaptureGraph::~SimpleCaptureGraph() {
	destroy();
}

void SimpleCaptureGraph::init() {
	// A second build would leak the first chain and its ticker.
	if (!captureCard || !playbackCard || ticker) return;
	if (!captureFilter) {
		captureFilter = fw_snd_card_create_reader(captureCard);
		if (captureFilter) fw_filter_add_notify_callback(captureFilter, device_notify_cb, this, 0);
	}
	if (!playbackFilter) {
		playbackFilter = fw_snd_card_create_writer(playbackCard);
		if (playbackFilter) fw_filter_add_notify_callback(playbackFilter, device_notify_cb, this, 0);
	}
	if (!inputVolume) inputVolume = fw_factory_create_filter(factory, FW_VOLUME_ID);
	if (!outputVolume) outputVolume = fw_factory_create_filter(factory, FW_VOLUME_ID);
	if (!converter) converter = fw_factory_create_filter(factory, FW_RESAMPLE_ID);

	// Done once by hand before linking; from then on the callback repeats it when a card's format
	// changes.
	updateConverterFormats();

	// Five filters in the order of the sound give four links. One that could not be created loses
	// the links on both its sides: without the converter, only capture to input volume and output
	// volume to playback are linked.
	FwFilter *const chain[] = {captureFilter, inputVolume, converter, outputVolume, playbackFilter};
	for (size_t i = 0; i + 1 < std::size(chain); ++i)
		if (chain[i] && chain[i + 1]) fw_filter_link(chain[i], 0, chain[i + 1], 0);

	// Nothing of the microphone may be heard.
	float silent = 0;
	// Muting acts behind inputVolume, so the level getCaptureVolume() reads there is that of the
	// sound before the mute.
	call(outputVolume, FW_VOLUME_SET_GAIN, &silent);

	// Made last, as an existing ticker is what tells init() that the chain is already built.
	ticker = fw_ticker_new();
	running = false;
}

// The converter takes in what the capture filter gives and puts out what the playback filter
// takes: capture at 16000 Hz mono and playback at 48000 Hz stereo set it to 16000 and 1 in, 48000
// and 2 out.
void SimpleCaptureGraph::updateConverterFormats() {
	// A failed read leaves 0, which the converter then gets as it is.
	int captureRate = 0, playbackRate = 0, captureChannels = 0, playbackChannels = 0;
	call(captureFilter, FW_FILTER_GET_SAMPLE_RATE, &captureRate);
	call(playbackFilter, FW_FILTER_GET_SAMPLE_RATE, &playbackRate);
	call(captureFilter, FW_FILTER_GET_NCHANNELS, &captureChannels);
	call(playbackFilter, FW_FILTER_GET_NCHANNELS, &playbackChannels);

	call(converter, FW_FILTER_SET_SAMPLE_RATE, &captureRate);
	call(converter, FW_FILTER_SET_OUTPUT_SAMPLE_RATE, &playbackRate);
	call(converter, FW_FILTER_SET_NCHANNELS, &captureChannels);
	call(converter, FW_FILTER_SET_OUTPUT_NCHANNELS, &playbackChannels);
}

void SimpleCaptureGraph::destroy() {
	// Detached first, so that the ticker no longer drives filters while they are unlinked and
	// destroyed.
	if (running && captureFilter) {
		fw_ticker_detach(ticker, captureFilter);
		running = false;
	}
	unlinkBoth(outputVolume, playbackFilter);
	unlinkBoth(inputVolume, converter);
	unlinkBoth(converter, outputVolume);
	unlinkBoth(captureFilter, inputVolume);

	destroyFilter(outputVolume);
	destroyFilter(inputVolume);
	destroyFilter(converter);
	destroyFilter(playbackFilter);
	destroyFilter(captureFilter);
	if (ticker) fw_ticker_destroy(ticker);
	ticker = nullptr;
}

void SimpleCaptureGraph::start() {
	if (running || !captureFilter) return;
	running = true;
	fw_ticker_attach(ticker, captureFilter);
}

// Filters and links stay in place, so start() can attach the same chain again without init().
void SimpleCaptureGraph::stop() {
	if (!running || !captureFilter) return;
	fw_ticker_detach(ticker, captureFilter);
	running = false;
}

bool SimpleCaptureGraph::isRunning() const {
	return running;
}

// Gives 0 while the chain is stopped, which a caller cannot tell from a real gain of 0;
// isRunning() tells them apart.
float SimpleCaptureGraph::getCaptureGain() {
	float gain = 0;
	if (running) call(captureFilter, FW_AUDIO_CAPTURE_GET_VOLUME_GAIN, &gain);
	return gain;
}

// A gain given while the chain is stopped is dropped, not kept for the next start().
void SimpleCaptureGraph::setCaptureGain(float gain) {
	if (running) call(captureFilter, FW_AUDIO_CAPTURE_SET_VOLUME_GAIN, &gain);
}

float SimpleCaptureGraph::getPlaybackGain() {
	float gain = 0;
	if (running) call(playbackFilter, FW_AUDIO_PLAYBACK_GET_VOLUME_GAIN, &gain);
	return gain;
}

void SimpleCaptureGraph::setPlaybackGain(float gain) {
	if (running) call(playbackFilter, FW_AUDIO_PLAYBACK_SET_VOLUME_GAIN, &gain);
}

// Asks the filter even when the chain is stopped, unlike the gains.
float SimpleCaptureGraph::getCaptureVolume() {
	float level = FW_SILENCE_DB;
	call(inputVolume, FW_VOLUME_GET, &level);
	return level;
}

} // namespace FluxwaneUtils
