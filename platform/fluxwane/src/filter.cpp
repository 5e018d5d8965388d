/*
 * Links filters pin to pin, reads and writes their settings by method code, keeps their notify
 * callbacks and destroys them. Every public function locks the shared state and records a log
 * line, refused calls included. A link is stored twice, on the output pin and on the input pin,
 * and linking, unlinking and destroying change both halves together. Method calls go through one
 * lookup that turns a code into a pointer to the value behind it, so copying and logging are
 * written once.
 */
#include "state.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

using namespace fluxwane::detail;

namespace {

// Where a method reads from or writes to.
struct Field {
	bool write = false;
	// After findField() succeeds exactly one of the two pointers is set; users test integer first
	// and otherwise dereference real.
	int *integer = nullptr;
	float *real = nullptr;
};

// Returns true with field filled when the filter's type supports the method. The pointers lead
// into the live card or filter, so use them only under the state's lock.
bool findField(FwFilter *filter, unsigned int method, Field &field) {
	FwSndCard *card = filter->card;
	auto read = [&](int *i, float *f) { field = {false, i, f}; };
	auto write = [&](int *i, float *f) { field = {true, i, f}; };
	switch (filter->type) {
	// Rate, channels and gain belong to the card, so filters that point to the same card share
	// them. The gain codes depend on the direction: a writer refuses the capture ones.
	case FilterType::Reader:
	case FilterType::Writer:
		if (method == FW_FILTER_GET_SAMPLE_RATE)
			read(&card->info.sampleRate, nullptr);
		else if (method == FW_FILTER_GET_NCHANNELS)
			read(&card->info.channels, nullptr);
		else if (filter->type == FilterType::Reader && method == FW_AUDIO_CAPTURE_SET_VOLUME_GAIN)
			write(nullptr, &card->captureGain);
		else if (filter->type == FilterType::Reader && method == FW_AUDIO_CAPTURE_GET_VOLUME_GAIN)
			read(nullptr, &card->captureGain);
		else if (filter->type == FilterType::Writer && method == FW_AUDIO_PLAYBACK_SET_VOLUME_GAIN)
			write(nullptr, &card->playbackGain);
		else if (filter->type == FilterType::Writer && method == FW_AUDIO_PLAYBACK_GET_VOLUME_GAIN)
			read(nullptr, &card->playbackGain);
		else
			return false;
		return true;
	case FilterType::Volume:
		if (method == FW_VOLUME_GET)
			read(nullptr, &filter->level);
		else if (method == FW_VOLUME_SET_GAIN)
			write(nullptr, &filter->gain);
		else
			return false;
		return true;
	// These settings can be written but not read back by a method.
	case FilterType::Resampler:
		if (method == FW_FILTER_SET_SAMPLE_RATE)
			write(&filter->inputSampleRate, nullptr);
		else if (method == FW_FILTER_SET_NCHANNELS)
			write(&filter->inputChannels, nullptr);
		else if (method == FW_FILTER_SET_OUTPUT_SAMPLE_RATE)
			write(&filter->outputSampleRate, nullptr);
		else if (method == FW_FILTER_SET_OUTPUT_NCHANNELS)
			write(&filter->outputChannels, nullptr);
		else
			return false;
		return true;
	}
	return false;
}

// Kind, index and size: the code that sets the capture gain shows as 16393/0/4.
std::string methodText(unsigned int method) {
	return std::to_string(FW_METHOD_KIND(method)) + "/" + std::to_string(FW_METHOD_INDEX(method)) + "/" +
	       std::to_string(FW_METHOD_SIZE(method));
}

std::string valueText(const Field &field) {
	if (field.integer) return std::to_string(*field.integer);
	char text[32];
	std::snprintf(text, sizeof text, "%g", double(*field.real));
	return text;
}

std::string linkText(const char *function, FwFilter *from, int outputPin, FwFilter *to, int inputPin) {
	return std::string(function) + "(" + nameOf(from) + ", " + std::to_string(outputPin) + ", " + nameOf(to) + ", " +
	       std::to_string(inputPin) + ")";
}

bool validPins(int outputPin, int inputPin) {
	return outputPin >= 0 && outputPin < FwFilter::kPins && inputPin >= 0 && inputPin < FwFilter::kPins;
}

} // namespace

void fw_filter_add_notify_callback(FwFilter *filter, FwFilterNotifyFunc function, void *userData, int flags) {
	auto &s = state();
	std::lock_guard<std::mutex> lock(s.mutex);
	record(s, "fw_filter_add_notify_callback(" + nameOf(filter) + ", " + std::to_string(flags) + ")");
	// Duplicates are kept: a pair added twice is stored twice.
	if (filter && function) filter->notifies.push_back({function, userData});
}

void fw_filter_remove_notify_callback(FwFilter *filter, FwFilterNotifyFunc function, void *userData) {
	auto &s = state();
	std::lock_guard<std::mutex> lock(s.mutex);
	record(s, "fw_filter_remove_notify_callback(" + nameOf(filter) + ")");
	if (!filter) return;
	auto &list = filter->notifies;
	// Function and userData must both match; every entry with that pair goes, duplicates included.
	list.erase(std::remove_if(list.begin(), list.end(),
	                          [&](const auto &n) { return n.function == function && n.userData == userData; }),
	           list.end());
}

int fw_filter_call_method(FwFilter *filter, unsigned int method, void *argument) {
	auto &s = state();
	std::lock_guard<std::mutex> lock(s.mutex);
	std::string line = "fw_filter_call_method(" + nameOf(filter) + ", " + methodText(method);
	Field field;
	// Both copies below move exactly 4 bytes, so a code of another size is refused. The null test
	// must precede findField(), which dereferences the filter.
	if (!filter || !argument || FW_METHOD_SIZE(method) != 4 || !findField(filter, method, field)) {
		record(s, line + ") -> unsupported");
		return -1;
	}
	if (field.write) {
		std::memcpy(field.integer ? static_cast<void *>(field.integer) : field.real, argument, 4);
		// Formatted after the copy, so the log shows the value now stored.
		record(s, line + ", " + valueText(field) + ")");
	} else {
		std::memcpy(argument, field.integer ? static_cast<void *>(field.integer) : field.real, 4);
		record(s, line + ") -> " + valueText(field));
	}
	return 0;
}

int fw_filter_link(FwFilter *from, int outputPin, FwFilter *to, int inputPin) {
	auto &s = state();
	std::lock_guard<std::mutex> lock(s.mutex);
	std::string line = linkText("fw_filter_link", from, outputPin, to, inputPin);
	// A pin holds one link: one already in use is refused, not relinked. The pins are checked
	// before they index the arrays.
	if (!from || !to || !validPins(outputPin, inputPin) || from->outputs[outputPin].peer || to->inputs[inputPin].peer) {
		record(s, line + " -> -1");
		return -1;
	}
	from->outputs[outputPin] = {to, inputPin};
	to->inputs[inputPin] = {from, outputPin};
	record(s, line);
	return 0;
}

int fw_filter_unlink(FwFilter *from, int outputPin, FwFilter *to, int inputPin) {
	auto &s = state();
	std::lock_guard<std::mutex> lock(s.mutex);
	std::string line = linkText("fw_filter_unlink", from, outputPin, to, inputPin);
	// The output half is enough to check, because both halves are always written together.
	if (!from || !to || !validPins(outputPin, inputPin) || from->outputs[outputPin].peer != to ||
	    from->outputs[outputPin].peerPin != inputPin) {
		record(s, line + " -> -1");
		return -1;
	}
	from->outputs[outputPin] = {};
	to->inputs[inputPin] = {};
	record(s, line);
	return 0;
}

void fw_filter_destroy(FwFilter *filter) {
	auto &s = state();
	std::lock_guard<std::mutex> lock(s.mutex);
	record(s, "fw_filter_destroy(" + nameOf(filter) + ")");
	if (!filter) return;
	s.filters.erase(std::remove(s.filters.begin(), s.filters.end(), filter), s.filters.end());
	// Undo what the caller left so that no other object points here any more.
	if (FwTicker *ticker = filter->ticker) {
		auto &sources = ticker->sources;
		sources.erase(std::remove(sources.begin(), sources.end(), filter), sources.end());
		// Each leftover counts separately: a filter still attached and linked on one input and one
		// output adds 3.
		++s.untidyTeardowns;
	}
	for (int pin = 0; pin < FwFilter::kPins; ++pin) {
		if (auto &in = filter->inputs[pin]; in.peer) {
			in.peer->outputs[in.peerPin] = {};
			++s.untidyTeardowns;
		}
		if (auto &out = filter->outputs[pin]; out.peer) {
			out.peer->inputs[out.peerPin] = {};
			++s.untidyTeardowns;
		}
	}
	delete filter;
}
