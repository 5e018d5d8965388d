// Local player of the telephony core stand-in: plays a WAV or Matroska file to a sound card.
// Sound is simulated: the position follows the simulated clock (sim::now()) while playing.
#pragma once

#include "kestrova/base.h"

#include <memory>
#include <mutex>
#include <string>

namespace kestrova {

class Player;

class PlayerListener : public Listener {
public:
	// The position reached the end of the file; the player is then paused there. Delivered in
	// the core's iterate(), once per end reached.
	virtual void onEofReached(const std::shared_ptr<Player> &player) {
		(void)player;
	}
};

// Made by Core::createLocalPlayer; used in the core's thread.
class Player : public Listenable<PlayerListener>, public std::enable_shared_from_this<Player> {
public:
	enum class State { Closed = 0, Paused = 1, Playing = 2 };

	// cardId: the sound card it plays to.
	explicit Player(std::string cardId);
	~Player() override;

	// 0, or -1 when a file is already open or the file is not a readable WAV or Matroska file
	// (nothing is open then). An opened file is Paused at 0.
	int open(const std::string &filename);
	// Plays from the current position: 0, or -1 when nothing is open or its sound card can no
	// longer play (unplugged: gone from sim::setAudioDevices).
	int start();
	// 0, or -1 when nothing is open.
	int pause();
	// Moves to offsetMs, kept within the file: 0, or -1 when nothing is open.
	int seek(int offsetMs);
	void close();

	State getState() const;
	// Milliseconds; 0 while nothing is open.
	int getCurrentPosition() const;
	int getDuration() const;
	bool getIsVideoAvailable() const;
	std::string getCardId() const;

	// A new native surface to draw the video into (see sim::setVideoRendererFactory); null when
	// the process has no video renderer (sim::setVideoRendererAvailable).
	void *createWindowId();
	void setWindowId(void *windowId);
	void *getWindowId() const;

	// Library-internal: true once per end of file reached while playing (the core's iterate()
	// reports it).
	bool takeEndOfFile();

private:
	int positionLocked() const;

	const std::string mCardId;
	mutable std::mutex mMutex;
	State mState = State::Closed;
	std::string mFile;
	int mDurationMs = 0;
	bool mHasVideo = false;
	int mPositionMs = 0;         // where playing started or the player stands
	long long mPlayingSince = 0; // the clock when playing started
	bool mEndReported = false;
	void *mWindowId = nullptr;
};

} // namespace kestrova
