// Voice recorder of the telephony core stand-in: records what the simulated microphone hears
// (sim::setCaptureSignal) into a WAV or Matroska file.
#pragma once

#include <memory>
#include <mutex>
#include <string>

namespace kestrova {

enum class MediaFileFormat { Unknown = 0, Wav = 1, Matroska = 2 };

class RecorderParams {
public:
	std::shared_ptr<RecorderParams> clone() const;

	// Matroska unless set.
	void setFileFormat(MediaFileFormat format);
	MediaFileFormat getFileFormat() const;
	// Empty: audio only. A Matroska recording with a video codec also has a video track.
	void setVideoCodec(const std::string &codec);
	std::string getVideoCodec() const;

private:
	mutable std::mutex mMutex;
	MediaFileFormat mFileFormat = MediaFileFormat::Matroska;
	std::string mVideoCodec;
};

// Made by Core::createRecorder; used in the core's thread. Closed → open() → Paused ⇄ Running
// → close() → Closed. The file exists from open() on and reads back once closed.
class Recorder {
public:
	enum class State { Closed = 0, Paused = 1, Running = 2 };

	explicit Recorder(std::shared_ptr<const RecorderParams> params = nullptr);
	~Recorder();

	// 0, or -1 for an empty path, a recorder already open or a file that cannot be created.
	int open(const std::string &file);
	// 0, or -1 when nothing is open. Recording goes on where it paused.
	int start();
	// 0, or -1 when nothing is open.
	int pause();
	// Finishes the file with what was recorded; nothing when closed.
	void close();

	State getState() const;
	// The file of the last open(), kept after close().
	std::string getFile() const;
	// Milliseconds recorded (running time), kept after close().
	int getDuration() const;
	// The level the microphone hears while running, 0 otherwise.
	float getCaptureVolume() const;
	std::shared_ptr<const RecorderParams> getParams() const;

private:
	int durationLocked() const;

	const std::shared_ptr<const RecorderParams> mParams;
	mutable std::mutex mMutex;
	State mState = State::Closed;
	std::string mFile;
	long long mRecordedMs = 0;   // before the current run
	long long mRunningSince = 0; // the clock when the current run started
};

} // namespace kestrova
