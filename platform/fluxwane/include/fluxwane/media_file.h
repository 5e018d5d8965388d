// Media files of the media library: the one reader and the one writer of the recordings, the
// players and the probes. Two containers: WAV (RIFF, PCM) and Matroska (EBML) with a PCM audio
// track and optionally a video track. Any thread; no shared state.
#pragma once

#include <optional>
#include <string>

namespace fluxwane::media {

enum class Container { Wav, Matroska };

// 16-bit little-endian PCM.
struct AudioFormat {
	int sampleRate = 16000;
	int channels = 1;
};

// What a recording holds: lengthMs of a sine at toneHz (silence at 0 Hz), and in Matroska an
// empty video track when videoTrack is set (WAV has none).
struct Recording {
	long long lengthMs = 0;
	AudioFormat format;
	int toneHz = 0;
	bool videoTrack = false;
};

struct MediaInfo {
	Container container = Container::Wav;
	long long durationMs = 0;
	bool hasVideo = false;
	AudioFormat format;
};

// ".wav" (any case) is WAV, any other name Matroska.
Container containerFor(const std::string &path);

// Replaces the file at path with the whole recording. False when it cannot be written.
bool write(const std::string &path, Container container, const Recording &recording);
// Replaces the file at path with the start of a file still being written: it exists but does not
// read back (probe() fails) until write() finishes it.
bool writeUnfinished(const std::string &path, Container container);

// Reads the headers of a WAV or Matroska file: its duration, audio format and whether it has a
// video track. Nothing for a missing file, another format, or a truncated or unfinished one.
std::optional<MediaInfo> probe(const std::string &path);

} // namespace fluxwane::media
