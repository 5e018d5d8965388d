// The file a call recording is written to. One function, so the media library's real container
// writer can take its place.
#pragma once

#include <string>

namespace kestrova::detail {

// Writes a recording of lengthMs of the simulated media at path, replacing what was there; a
// ".wav" path gets a WAV file of silence, any other a small container of the simulated media.
// False when the file cannot be written.
bool writeCallRecording(const std::string &path, long long lengthMs);

} // namespace kestrova::detail
