/* A media player of the factory, used to probe a media file: its duration and whether it has a
 * video track. Reads WAV and Matroska headers (see media_file.h). */
#pragma once

#include "fluxwane/factory.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct FwMediaPlayer FwMediaPlayer;

/* A player over the factory's cards; snd_card and video_display may be NULL (no output). NULL
 * for a NULL factory. Freed with fw_media_player_free(). */
FwMediaPlayer *fw_media_player_new(FwFactory *factory, const char *snd_card, const char *video_display,
                                   void *window_id);
void fw_media_player_free(FwMediaPlayer *player);

/* 0 once the file's headers read back; -1 for a missing, truncated or unknown file,
 * or when a file is already open. */
int fw_media_player_open(FwMediaPlayer *player, const char *filename);
void fw_media_player_close(FwMediaPlayer *player);
/* Milliseconds; -1 when nothing is open. */
int fw_media_player_get_duration(FwMediaPlayer *player);
/* 1 when the open file has a video track, 0 otherwise. */
int fw_media_player_has_video_track(FwMediaPlayer *player);

#ifdef __cplusplus
}
#endif
