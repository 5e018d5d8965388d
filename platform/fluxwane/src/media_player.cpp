/*
 * Backs a C-style player handle with an optional probe result: opening a file only probes it, and
 * the queries read what the probe stored until close empties it.
 */
#include "fluxwane/media_player.h"
#include "fluxwane/media_file.h"

#include <algorithm>
#include <climits>
#include <optional>

struct FwMediaPlayer {
	std::optional<fluxwane::media::MediaInfo> open;
};

extern "C" {

FwMediaPlayer *fw_media_player_new(FwFactory *factory, const char *, const char *, void *) {
	return factory ? new FwMediaPlayer : nullptr;
}

void fw_media_player_free(FwMediaPlayer *player) {
	delete player;
}

int fw_media_player_open(FwMediaPlayer *player, const char *filename) {
	// A player that already holds a file refuses another until it is closed.
	if (!player || !filename || player->open) return -1;
	player->open = fluxwane::media::probe(filename);
	return player->open ? 0 : -1;
}

void fw_media_player_close(FwMediaPlayer *player) {
	if (player) player->open.reset();
}

int fw_media_player_get_duration(FwMediaPlayer *player) {
	if (!player || !player->open) return -1;
	// Capped to fit the return type: 3000000000 ms comes back as 2147483647.
	return int(std::min<long long>(player->open->durationMs, INT_MAX));
}

int fw_media_player_has_video_track(FwMediaPlayer *player) {
	return player && player->open && player->open->hasVideo ? 1 : 0;
}

} // extern "C"
