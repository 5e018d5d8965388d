// The core-thread side of a sound player: one local player of the telephony core, driven by its
// mirror (SoundPlayerCore), reporting what each call did through signals. It keeps no state of
// its own but the path of the open file: every operation asks the player.
//
// The owner registers the model on the player with setSelf and detaches it with
// removeListener() before letting it go.
#pragma once

#include "tool/AbstractObject.h"
#include "tool/KestrovaEnums.h"
#include "tool/thread/Listener.h"

#include <QObject>
#include <QString>
#include <kestrova/player.h>
#include <memory>

class SoundPlayerModel : public ::Listener<kestrova::Player, kestrova::PlayerListener>,
                         public kestrova::PlayerListener,
                         public AbstractObject {
	Q_OBJECT
public:
	explicit SoundPlayerModel(const std::shared_ptr<kestrova::Player> &player, QObject *parent = nullptr);
	// Closes the player.
	~SoundPlayerModel() override;

	// Opens source unless it is the open file already (then true at once, with no signal).
	bool open(QString source);
	// Plays source, opening it when needed; fromStart closes the player first so that playback
	// begins at 0. An empty source is false, with nothing reported.
	bool play(QString source, bool fromStart);
	void pause();
	// Closes the player; force is only passed on in stopped(force).
	void stop(bool force);
	// Opens source when needed and moves to offset milliseconds.
	void seek(QString source, int offset);
	int getPosition() const;
	int getDuration() const;
	bool hasVideo() const;
	// A native surface for the player's video; null without a player.
	void *createWindowId();
	void setWindowId(void *windowId);

	void onEofReached(const std::shared_ptr<kestrova::Player> &player) override;

signals:
	void sourceChanged(const QString &source);
	void paused();
	void open();
	void playing();
	void stopped(bool force);
	void positionChanged(int position);
	void durationChanged(int duration);
	void videoAvailabilityChanged(bool hasVideo);
	void errorChanged(QString error);
	void playbackStateChanged(KestrovaEnums::PlaybackState playbackState);
	void eofReached(const std::shared_ptr<kestrova::Player> &player);

private:
	void closePlayer();
	// The open failure as play and seek report it.
	void reportOpenFailure(const QString &operation, const QString &source);

	QString mPath;
	DECLARE_ABSTRACT_OBJECT
};
