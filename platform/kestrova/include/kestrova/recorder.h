// Voice recorder of the telephony core stand-in.
#pragma once

#include <mutex>
#include <string>

namespace kestrova {

class Recorder {
public:
	enum class State { Closed = 0, Paused = 1, Running = 2 };

	// Opens the file to record into: 0, or -1 for an empty path.
	int open(const std::string &file);
	std::string getFile() const;
	// Milliseconds recorded.
	int getDuration() const;

private:
	mutable std::mutex mMutex;
	std::string mFile;
	int mDurationMs = 0;
};

} // namespace kestrova
