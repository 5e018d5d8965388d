/*
 * Writes the stand-alone file of a simulated call recording: the path's ending chooses between a
 * WAV of silence and a short text stating the length.
 */
#include "recording_file.h"

#include <cstdint>
#include <fstream>

namespace kestrova::detail {
namespace {
// Writes the low byte first on any host: 8000 (0x1F40) in 4 bytes is 40 1F 00 00.
void putLe(std::ofstream &out, uint32_t value, int bytes) {
	for (int i = 0; i < bytes; ++i)
		out.put(char((value >> (8 * i)) & 0xff));
}

bool endsWith(const std::string &text, const std::string &suffix) {
	// The size test comes first, as the subtraction would wrap for a text shorter than the suffix.
	// Case counts: ".WAV" does not match.
	return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}
} // namespace

bool writeCallRecording(const std::string &path, long long lengthMs) {
	if (path.empty()) return false;
	std::ofstream out(path, std::ios::binary | std::ios::trunc);
	if (!out) return false;
	if (lengthMs < 0) lengthMs = 0;
	if (endsWith(path, ".wav")) {
		// 8 kHz, 16-bit mono silence.
		constexpr uint32_t Rate = 8000;
		// Two bytes a sample: 1500 ms is 12000 samples, so 24000 bytes.
		const uint32_t dataSize = uint32_t(lengthMs * Rate / 1000) * 2;
		out.write("RIFF", 4);
		// The RIFF size leaves out its own first 8 bytes: a 44-byte header less 8 is 36.
		putLe(out, 36 + dataSize, 4);
		out.write("WAVEfmt ", 8);
		putLe(out, 16, 4);
		putLe(out, 1, 2);
		putLe(out, 1, 2);
		putLe(out, Rate, 4);
		putLe(out, Rate * 2, 4);
		putLe(out, 2, 2);
		putLe(out, 16, 2);
		out.write("data", 4);
		putLe(out, dataSize, 4);
		for (uint32_t i = 0; i < dataSize; ++i)
			out.put(0);
	} else {
		out << "KESTROVA-MEDIA 1\nkind call-recording\nduration-ms " << lengthMs << "\n";
	}
	return bool(out);
}

} // namespace kestrova::detail
