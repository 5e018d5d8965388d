// WAV and Matroska, written whole in memory and read back by their headers. The files of the
// stand-in are seconds long, so building them in memory keeps the writer simple.
#include "fluxwane/media_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <wholefile/WholeFileWriter.h>

namespace fluxwane::media {
namespace {
using Bytes = std::string;

constexpr double Pi = 3.14159265358979323846;
constexpr int BitsPerSample = 16;

// Interleaved 16-bit samples of the recording, little-endian.
Bytes samples(const Recording &recording) {
	const AudioFormat &format = recording.format;
	// 1500 ms at 8000 Hz gives 12000 frames, which in stereo take 48000 bytes. A negative length
	// counts as zero.
	const long long frames = std::max(0LL, recording.lengthMs) * format.sampleRate / 1000;
	Bytes out;
	out.reserve(size_t(frames * format.channels * 2));
	for (long long i = 0; i < frames; ++i) {
		int16_t value = 0;
		// The tone peaks at 0.3 of full scale, about 9830; a toneHz of zero or less leaves
		// silence. The phase is computed from i each time, so no rounding error builds up along
		// the recording.
		if (recording.toneHz > 0)
			value =
			    int16_t(std::lround(0.3 * 32767 * std::sin(2 * Pi * recording.toneHz * double(i) / format.sampleRate)));
		for (int channel = 0; channel < format.channels; ++channel) {
			out.push_back(char(value & 0xff));
			out.push_back(char((value >> 8) & 0xff));
		}
	}
	return out;
}

// All of it or none: a recording cut short by a full disk leaves the file that was there.
bool replaceFile(const std::string &path, const Bytes &content) {
	if (path.empty()) return false;
	// Both conversions go by length, so zero bytes in the content survive.
	return WholeFileWriter::write(QString::fromStdString(path), QByteArray::fromStdString(content));
}

// Random reads of a file: probing reads headers and skips the media between them, so an hour of
// recording is never loaded.
class Source {
public:
	// Opened at its end, so that the first tellg() gives the size.
	explicit Source(const std::string &path) : mIn(path, std::ios::binary | std::ios::ate) {
		const std::streamoff end = mIn ? std::streamoff(mIn.tellg()) : -1;
		mOpen = end >= 0; // a folder opens, but has no end
		mSize = mOpen ? size_t(end) : 0;
	}
	bool isOpen() const {
		return mOpen;
	}
	size_t size() const {
		return mSize;
	}
	// Up to n bytes at `at` (fewer at the end of the file).
	Bytes read(size_t at, size_t n) {
		if (at >= mSize) return {};
		n = std::min(n, mSize - at);
		Bytes out(n, '\0');
		// An earlier read may have left the stream in a failed state, in which seekg() would do
		// nothing.
		mIn.clear();
		mIn.seekg(std::streamoff(at));
		mIn.read(out.data(), std::streamsize(n));
		// Trimmed to what really arrived, so the length of the result can be relied on.
		out.resize(size_t(std::max<std::streamsize>(0, mIn.gcount())));
		return out;
	}

private:
	std::ifstream mIn;
	bool mOpen = false;
	size_t mSize = 0;
};

bool endsWithWav(const std::string &path) {
	if (path.size() < 4) return false;
	std::string suffix = path.substr(path.size() - 4);
	// The parameter is unsigned char because std::tolower() is undefined for most negative values,
	// which bytes of a non-ASCII name can be.
	std::transform(suffix.begin(), suffix.end(), suffix.begin(), [](unsigned char c) { return char(std::tolower(c)); });
	return suffix == ".wav";
}

// WAV ------------------------------------------------------------------------------------------

void putLe(Bytes &out, uint32_t value, int bytes) {
	for (int i = 0; i < bytes; ++i)
		out.push_back(char((value >> (8 * i)) & 0xff));
}

// The range from at to at + bytes must lie within in. The cast to uint8_t keeps a byte of 0x80 or
// more from being sign-extended over the higher ones.
uint32_t getLe(const Bytes &in, size_t at, int bytes) {
	uint32_t value = 0;
	for (int i = 0; i < bytes; ++i)
		value |= uint32_t(uint8_t(in[at + size_t(i)])) << (8 * i);
	return value;
}

// The header of a PCM WAV file whose data chunk holds dataSize bytes.
Bytes wavHeader(const AudioFormat &format, uint32_t dataSize, uint32_t riffSize) {
	// Bytes per frame: stereo gives 2 * 16 / 8 = 4, and so a byte rate of 176400 at 44100 Hz.
	const uint32_t blockAlign = uint32_t(format.channels) * BitsPerSample / 8;
	Bytes out = "RIFF";
	putLe(out, riffSize, 4);
	out += "WAVEfmt ";
	// The size of the six fields that follow: 2 + 2 + 4 + 4 + 2 + 2 bytes.
	putLe(out, 16, 4);
	putLe(out, 1, 2); // PCM
	putLe(out, uint32_t(format.channels), 2);
	putLe(out, uint32_t(format.sampleRate), 4);
	putLe(out, uint32_t(format.sampleRate) * blockAlign, 4);
	putLe(out, blockAlign, 2);
	putLe(out, BitsPerSample, 2);
	out += "data";
	putLe(out, dataSize, 4);
	return out;
}

Bytes wavFile(const Recording &recording) {
	const Bytes data = samples(recording);
	// The RIFF size leaves out its own 8-byte header. The 36 are 4 for "WAVE", 24 for the whole
	// fmt chunk and 8 for the data chunk's header.
	return wavHeader(recording.format, uint32_t(data.size()), uint32_t(36 + data.size())) + data;
}

// Walks the chunks up to the data chunk, which must come after a usable fmt chunk; others are
// skipped. Running out of chunks first gives nothing.
std::optional<MediaInfo> probeWav(Source &source) {
	const Bytes riff = source.read(0, 12);
	if (riff.size() < 12 || riff.compare(0, 4, "RIFF") != 0 || riff.compare(8, 4, "WAVE") != 0) return std::nullopt;
	bool haveFormat = false;
	uint32_t byteRate = 0;
	MediaInfo info;
	info.container = Container::Wav;
	size_t at = 12;
	while (at + 8 <= source.size()) {
		const Bytes chunk = source.read(at, 8);
		const uint32_t size = getLe(chunk, 4, 4);
		const size_t body = at + 8;
		// The loop condition keeps body within the file, so the subtraction cannot wrap. The WAV
		// header of writeUnfinished() ends here, as it announces 0xffffffff bytes with none behind
		// it.
		if (size > source.size() - body) return std::nullopt; // truncated, or still being written
		if (chunk.compare(0, 4, "fmt ") == 0) {
			const Bytes format = source.read(body, 16);
			if (size < 16 || format.size() < 16) return std::nullopt;
			const uint32_t tag = getLe(format, 0, 2);
			if (tag != 1 && tag != 3 && tag != 0xfffe) return std::nullopt; // PCM, float, extensible
			info.format.channels = int(getLe(format, 2, 2));
			info.format.sampleRate = int(getLe(format, 4, 4));
			byteRate = getLe(format, 8, 4);
			// byteRate later divides the size, so a zero rate counts as no format.
			haveFormat = info.format.channels > 0 && byteRate > 0;
		} else if (chunk.compare(0, 4, "data") == 0) {
			if (!haveFormat) return std::nullopt;
			// Widened before the multiplication, which would overflow 32 bits from about 4.3 MB
			// on. 88200 bytes at a byte rate of 176400 give 500 ms.
			info.durationMs = (long long)(size)*1000 / byteRate;
			return info;
		}
		// The padding byte is not part of size: a body at 20 with size 5 puts the next chunk at
		// 26.
		at = body + size + (size & 1); // chunks are padded to an even size
	}
	return std::nullopt;
}

// Matroska -------------------------------------------------------------------------------------

namespace id {
// IDs include their length marker bits, the form in which putId() writes them and Reader::header()
// returns them, so they compare directly.
constexpr uint32_t Ebml = 0x1A45DFA3, EbmlVersion = 0x4286, EbmlReadVersion = 0x42F7, EbmlMaxIdLength = 0x42F2,
                   EbmlMaxSizeLength = 0x42F3, DocType = 0x4282, DocTypeVersion = 0x4287, DocTypeReadVersion = 0x4285;
constexpr uint32_t Segment = 0x18538067, Info = 0x1549A966, TimestampScale = 0x2AD7B1, Duration = 0x4489,
                   MuxingApp = 0x4D80, WritingApp = 0x5741;
constexpr uint32_t Tracks = 0x1654AE6B, TrackEntry = 0xAE, TrackNumber = 0xD7, TrackUid = 0x73C5, TrackType = 0x83,
                   CodecId = 0x86, Audio = 0xE1, SamplingFrequency = 0xB5, Channels = 0x9F, BitDepth = 0x6264,
                   Video = 0xE0, PixelWidth = 0xB0, PixelHeight = 0xBA;
constexpr uint32_t Cluster = 0x1F43B675, Timestamp = 0xE7, SimpleBlock = 0xA3;
} // namespace id

constexpr uint64_t TimestampScaleNs = 1000000; // timestamps in milliseconds
constexpr int TrackTypeVideo = 1;
constexpr int TrackTypeAudio = 2;
constexpr int BlockMs = 100;
constexpr int ClusterMs = 1000;
// The size of an element whose end is not known yet (all value bits set, 8 bytes).
const Bytes UnknownSize("\x01\xff\xff\xff\xff\xff\xff\xff", 8);

void putId(Bytes &out, uint32_t value) {
	// The marker bits in the value fix its length: 0xAE takes one byte, 0x4286 two, 0x2AD7B1 three
	// and 0x1549A966 four.
	int bytes = value > 0xffffff ? 4 : value > 0xffff ? 3 : value > 0xff ? 2 : 1;
	for (int i = bytes - 1; i >= 0; --i)
		out.push_back(char((value >> (8 * i)) & 0xff));
}

// A variable-size integer of the fewest bytes; all-ones values are reserved for "unknown".
void putSize(Bytes &out, uint64_t size) {
	int bytes = 1;
	// Each byte gives 7 bits of value, less the reserved pattern: 126 still fits in one byte, as
	// 0xFE, while 127 takes two, 0x40 0x7F.
	while (bytes < 8 && size >= (uint64_t(1) << (7 * bytes)) - 1)
		++bytes;
	// The bit just above the value bits tells a reader how many bytes the size has.
	const uint64_t marked = size | (uint64_t(1) << (7 * bytes));
	for (int i = bytes - 1; i >= 0; --i)
		out.push_back(char((marked >> (8 * i)) & 0xff));
}

// The size stands before the payload, so nested elements are built from the inside out.
Bytes element(uint32_t elementId, const Bytes &payload) {
	Bytes out;
	putId(out, elementId);
	putSize(out, payload.size());
	return out + payload;
}

Bytes uintElement(uint32_t elementId, uint64_t value) {
	Bytes payload;
	// Fewest bytes, high byte first, at least one even for zero: 640 becomes 0x02 0x80.
	int bytes = 1;
	while (bytes < 8 && (value >> (8 * bytes)) != 0)
		++bytes;
	for (int i = bytes - 1; i >= 0; --i)
		payload.push_back(char((value >> (8 * i)) & 0xff));
	return element(elementId, payload);
}

Bytes floatElement(uint32_t elementId, double value) {
	uint64_t bits;
	// Copies the bit pattern of the double, which goes out high byte first; floatAt() reverses
	// this.
	std::memcpy(&bits, &value, sizeof bits);
	Bytes payload;
	for (int i = 7; i >= 0; --i)
		payload.push_back(char((bits >> (8 * i)) & 0xff));
	return element(elementId, payload);
}

Bytes ebmlHeader() {
	return element(id::Ebml, uintElement(id::EbmlVersion, 1) + uintElement(id::EbmlReadVersion, 1) +
	                             uintElement(id::EbmlMaxIdLength, 4) + uintElement(id::EbmlMaxSizeLength, 8) +
	                             element(id::DocType, "matroska") + uintElement(id::DocTypeVersion, 4) +
	                             uintElement(id::DocTypeReadVersion, 2));
}

// Only the ID. The caller appends the size: the real one in matroskaFile(), UnknownSize in
// writeUnfinished().
Bytes segmentStart() {
	Bytes out;
	putId(out, id::Segment);
	return out;
}

Bytes tracks(const Recording &recording) {
	const Bytes audio = element(id::Audio, floatElement(id::SamplingFrequency, recording.format.sampleRate) +
	                                           uintElement(id::Channels, uint64_t(recording.format.channels)) +
	                                           uintElement(id::BitDepth, BitsPerSample));
	Bytes entries = element(id::TrackEntry, uintElement(id::TrackNumber, 1) + uintElement(id::TrackUid, 1) +
	                                            uintElement(id::TrackType, TrackTypeAudio) +
	                                            element(id::CodecId, "A_PCM/INT/LIT") + audio);
	// The video track is declared but gets no blocks; its TrackType alone makes the probe report
	// video.
	if (recording.videoTrack) {
		const Bytes video = element(id::Video, uintElement(id::PixelWidth, 640) + uintElement(id::PixelHeight, 480));
		entries += element(id::TrackEntry, uintElement(id::TrackNumber, 2) + uintElement(id::TrackUid, 2) +
		                                       uintElement(id::TrackType, TrackTypeVideo) +
		                                       element(id::CodecId, "V_UNCOMPRESSED") + video);
	}
	return element(id::Tracks, entries);
}

// The audio in clusters of a second, blocks of a tenth of a second.
Bytes clusters(const Recording &recording) {
	const Bytes pcm = samples(recording);
	const size_t bytesPerMs = size_t(recording.format.sampleRate) * size_t(recording.format.channels) * 2 / 1000;
	// 48 kHz stereo has 192 bytes per millisecond, so a block takes 19200. The minimum of 2 keeps
	// both loops moving when the rate is so low that bytesPerMs is 0.
	const size_t blockBytes = std::max<size_t>(2, bytesPerMs * BlockMs);
	Bytes out;
	for (size_t clusterStart = 0; clusterStart < pcm.size(); clusterStart += blockBytes * (ClusterMs / BlockMs)) {
		const uint64_t clusterMs = bytesPerMs ? clusterStart / bytesPerMs : 0;
		Bytes body = uintElement(id::Timestamp, clusterMs);
		for (int block = 0; block < ClusterMs / BlockMs; ++block) {
			const size_t start = clusterStart + size_t(block) * blockBytes;
			if (start >= pcm.size()) break;
			// The number is in the variable-size form of putSize() and matches the audio entry of
			// tracks(). After it come the block's time within its cluster, high byte first (block
			// 3 has 300, or 0x01 0x2C), and the flags.
			Bytes payload("\x81", 1); // track 1
			const uint16_t relative = uint16_t(block * BlockMs);
			payload.push_back(char(relative >> 8));
			payload.push_back(char(relative & 0xff));
			payload.push_back(char(0x80)); // keyframe
			// substr() cuts the last block to the samples that are left.
			payload += pcm.substr(start, blockBytes);
			body += element(id::SimpleBlock, payload);
		}
		out += element(id::Cluster, body);
	}
	return out;
}

Bytes matroskaFile(const Recording &recording) {
	// Duration counts in units of TimestampScale; with a scale of one millisecond the length goes
	// in unconverted.
	const Bytes info = element(id::Info, uintElement(id::TimestampScale, TimestampScaleNs) +
	                                         floatElement(id::Duration, double(std::max(0LL, recording.lengthMs))) +
	                                         element(id::MuxingApp, "fluxwane") + element(id::WritingApp, "fluxwane"));
	// Info and tracks come ahead of the clusters. The body is built before the segment's size can
	// be written.
	const Bytes body = info + tracks(recording) + clusters(recording);
	Bytes out = ebmlHeader() + segmentStart();
	putSize(out, body.size());
	return out + body;
}

// Reading: one element header at a time over the file's bytes.
struct Reader {
	// Held by reference, so the Source must outlive the Reader. Offsets in this struct are
	// absolute positions in the file.
	Source &in;

	struct Header {
		uint32_t id = 0;
		uint64_t size = 0;
		bool unknownSize = false;
		size_t body = 0; // where the payload starts
	};

	// False when the bytes at `at` are not an element header inside [at, end).
	bool header(size_t at, size_t end, Header &out) const {
		if (at >= end) return false;
		// The longest header accepted is 12 bytes: 4 of ID and 8 of size.
		const Bytes bytes = in.read(at, std::min<size_t>(12, end - at));
		const uint8_t first = uint8_t(bytes[0]);
		int idBytes = 1;
		// The position of the first set bit gives the length: 0xAE starts with a 1 and is a whole
		// ID, 0x1A starts with 0001 and opens one of four bytes.
		while (idBytes <= 4 && !(first & (0x80 >> (idBytes - 1))))
			++idBytes;
		// The second test leaves at least one byte for the size.
		if (idBytes > 4 || size_t(idBytes) >= bytes.size()) return false;
		out.id = 0;
		for (int i = 0; i < idBytes; ++i)
			out.id = (out.id << 8) | uint8_t(bytes[size_t(i)]);
		const size_t pos = size_t(idBytes);
		const uint8_t sizeFirst = uint8_t(bytes[pos]);
		int sizeBytes = 1;
		while (sizeBytes <= 8 && !(sizeFirst & (0x80 >> (sizeBytes - 1))))
			++sizeBytes;
		if (sizeBytes > 8 || pos + size_t(sizeBytes) > bytes.size()) return false;
		// Unlike in the ID, the marker bit is masked off: 0x40 0x7F starts from 0 and ends as 127.
		// A single 0xFF has all its value bits set and means unknown.
		uint64_t value = sizeFirst & (0xff >> sizeBytes);
		bool allOnes = value == uint64_t(0xff >> sizeBytes);
		for (int i = 1; i < sizeBytes; ++i) {
			const uint8_t byte = uint8_t(bytes[pos + size_t(i)]);
			value = (value << 8) | byte;
			allOnes = allOnes && byte == 0xff;
		}
		out.unknownSize = allOnes;
		out.size = value;
		out.body = at + pos + size_t(sizeBytes);
		return true;
	}

	// The end of the element; false when its payload runs past `end` (a truncated file).
	bool endOf(const Header &element, size_t end, size_t &elementEnd) const {
		// An unknown size reaches to the end of the parent. The segment of writeUnfinished() is
		// thus empty but well formed, and the probe turns it down later for lack of Info.
		if (element.unknownSize) {
			elementEnd = end;
			return true;
		}
		// header() keeps body at or before end, so the subtraction cannot wrap.
		if (element.size > end - element.body) return false;
		elementEnd = element.body + size_t(element.size);
		return true;
	}

	uint64_t uintAt(const Header &element) const {
		uint64_t value = 0;
		// An empty element gives 0; bytes after the eighth are ignored.
		for (char byte : in.read(element.body, size_t(std::min<uint64_t>(element.size, 8))))
			value = (value << 8) | uint8_t(byte);
		return value;
	}

	Bytes textAt(const Header &element) const {
		// Capped at 64 bytes, whatever size the file announces. The text ends at the first zero
		// byte, since strings may be padded with zeros.
		Bytes text = in.read(element.body, size_t(std::min<uint64_t>(element.size, 64)));
		if (text.find('\0') != Bytes::npos) text.resize(text.find('\0'));
		return text;
	}

	// Any size but 4 or 8 gives nothing, and the caller picks the fallback.
	std::optional<double> floatAt(const Header &element) const {
		if (element.size == 4) {
			uint32_t bits = uint32_t(uintAt(element));
			float value;
			std::memcpy(&value, &bits, sizeof value);
			return value;
		}
		if (element.size == 8) {
			uint64_t bits = uintAt(element);
			double value;
			std::memcpy(&value, &bits, sizeof value);
			return value;
		}
		return std::nullopt;
	}

	// Calls fn on each child of [begin, end); false when a child is cut off.
	template <class F> bool children(size_t begin, size_t end, F fn) const {
		// fn gets the child's header and end and returns false to stop, which fails this walk too;
		// nested walks pass a cut-off child up to the outermost that way. Each child has a header
		// of at least two bytes, so the loop always advances.
		size_t at = begin;
		while (at < end) {
			Header child;
			size_t childEnd = 0;
			if (!header(at, end, child) || !endOf(child, end, childEnd)) return false;
			if (!fn(child, childEnd)) return false;
			at = childEnd;
		}
		return true;
	}
};

// Checks the EBML header and its DocType, then the Segment header, then walks the Segment's
// children. Only Info and Tracks are opened; clusters are stepped over by their size.
std::optional<MediaInfo> probeMatroska(Source &in) {
	const Reader reader{in};
	Reader::Header ebml;
	size_t ebmlEnd = 0;
	if (!reader.header(0, in.size(), ebml) || ebml.id != id::Ebml || !reader.endOf(ebml, in.size(), ebmlEnd))
		return std::nullopt;
	// Stands when the header has no DocType element.
	std::string docType = "matroska";
	if (!reader.children(ebml.body, ebmlEnd, [&](const Reader::Header &child, size_t) {
		    if (child.id == id::DocType) docType = reader.textAt(child);
		    return true;
	    }))
		return std::nullopt;
	if (docType != "matroska" && docType != "webm") return std::nullopt;

	Reader::Header segment;
	size_t segmentEnd = 0;
	if (!reader.header(ebmlEnd, in.size(), segment) || segment.id != id::Segment ||
	    !reader.endOf(segment, in.size(), segmentEnd))
		return std::nullopt;

	MediaInfo info;
	info.container = Container::Matroska;
	bool haveInfo = false;
	bool haveTrack = false;
	// Used when Info gives no scale of its own.
	uint64_t scale = TimestampScaleNs;
	double duration = 0;
	const bool complete = reader.children(segment.body, segmentEnd, [&](const Reader::Header &child, size_t childEnd) {
		if (child.id == id::Info) {
			haveInfo = true;
			return reader.children(child.body, childEnd, [&](const Reader::Header &field, size_t) {
				if (field.id == id::TimestampScale) scale = reader.uintAt(field);
				if (field.id == id::Duration) duration = reader.floatAt(field).value_or(0);
				return true;
			});
		}
		if (child.id != id::Tracks) return true;
		return reader.children(child.body, childEnd, [&](const Reader::Header &entry, size_t entryEnd) {
			if (entry.id != id::TrackEntry) return true;
			haveTrack = true;
			return reader.children(entry.body, entryEnd, [&](const Reader::Header &field, size_t fieldEnd) {
				// One video entry is enough, as nothing sets the flag back.
				if (field.id == id::TrackType && reader.uintAt(field) == TrackTypeVideo) info.hasVideo = true;
				if (field.id != id::Audio) return true;
				return reader.children(field.body, fieldEnd, [&](const Reader::Header &audio, size_t) {
					// A missing value leaves info.format as it was; with several audio tracks the
					// last one to give a value wins.
					if (audio.id == id::SamplingFrequency)
						info.format.sampleRate = int(reader.floatAt(audio).value_or(info.format.sampleRate));
					if (audio.id == id::Channels) info.format.channels = int(reader.uintAt(audio));
					return true;
				});
			});
		});
	});
	// A child cut off anywhere fails the whole probe, even after Info and Tracks were read, so a
	// file truncated in its last cluster is not reported.
	if (!complete || !haveInfo || !haveTrack || scale == 0) return std::nullopt;
	// Ticks times nanoseconds per tick, over 1e6 nanoseconds per millisecond: 1250 ticks at a
	// scale of 2000000 give 2500 ms.
	info.durationMs = std::llround(duration * double(scale) / 1e6);
	return info;
}
} // namespace

Container containerFor(const std::string &path) {
	// Only the name decides here, while probe() goes by the first bytes, so a renamed file is
	// still read as what it is.
	return endsWithWav(path) ? Container::Wav : Container::Matroska;
}

bool write(const std::string &path, Container container, const Recording &recording) {
	// Checked once for both containers. A length of zero or less is accepted and gives a file
	// without samples.
	if (recording.format.sampleRate <= 0 || recording.format.channels <= 0) return false;
	return replaceFile(path, container == Container::Wav ? wavFile(recording) : matroskaFile(recording));
}

bool writeUnfinished(const std::string &path, Container container) {
	if (container == Container::Wav) {
		// A data chunk announced as long as it can be, as a stream being captured has it.
		return replaceFile(path, wavHeader(AudioFormat{}, 0xffffffffu, 0xffffffffu));
	}
	// The segment opens with no end given and holds nothing, so probe() finds neither Info nor
	// Tracks.
	return replaceFile(path, ebmlHeader() + segmentStart() + UnknownSize);
}

std::optional<MediaInfo> probe(const std::string &path) {
	if (path.empty()) return std::nullopt;
	Source source(path);
	if (!source.isOpen()) return std::nullopt;
	// Whatever does not start with "RIFF", an empty file included, is tried as Matroska and fails
	// there if it is not.
	if (source.read(0, 4) == "RIFF") return probeWav(source);
	return probeMatroska(source);
}

} // namespace fluxwane::media
