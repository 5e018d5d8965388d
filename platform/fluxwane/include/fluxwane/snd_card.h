/* Sound cards: looked up by identifier, giving reader (capture) and writer (playback) filters. */
#pragma once

#include "fluxwane/filter.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct FwSndCardManager FwSndCardManager;
typedef struct FwSndCard FwSndCard;

#define FW_SND_CARD_CAP_CAPTURE 1
#define FW_SND_CARD_CAP_PLAYBACK 2

/* Interfaces of the card filters: the card's own gain, linear in [0, 1]. */
#define FW_SND_CARD_CAPTURE_INTERFACE_ID 16393
#define FW_SND_CARD_PLAYBACK_INTERFACE_ID 16394
#define FW_AUDIO_CAPTURE_SET_VOLUME_GAIN FW_METHOD_CODE(FW_SND_CARD_CAPTURE_INTERFACE_ID, 0, 4)   /* float */
#define FW_AUDIO_CAPTURE_GET_VOLUME_GAIN FW_METHOD_CODE(FW_SND_CARD_CAPTURE_INTERFACE_ID, 1, 4)   /* float */
#define FW_AUDIO_PLAYBACK_SET_VOLUME_GAIN FW_METHOD_CODE(FW_SND_CARD_PLAYBACK_INTERFACE_ID, 0, 4) /* float */
#define FW_AUDIO_PLAYBACK_GET_VOLUME_GAIN FW_METHOD_CODE(FW_SND_CARD_PLAYBACK_INTERFACE_ID, 1, 4) /* float */

/* The card with that identifier; NULL when there is none (or for NULL arguments). */
FwSndCard *fw_snd_card_manager_get_card(FwSndCardManager *manager, const char *id);

/* Identifier, display name and FW_SND_CARD_CAP_* flags of a card ("" or 0 for NULL). */
const char *fw_snd_card_get_string_id(const FwSndCard *card);
const char *fw_snd_card_get_name(const FwSndCard *card);
unsigned int fw_snd_card_get_capabilities(const FwSndCard *card);

/* A new capture (reader) or playback (writer) filter of the card; NULL when the card cannot
 * capture, or play, respectively. The caller frees it with fw_filter_destroy(). */
FwFilter *fw_snd_card_create_reader(FwSndCard *card);
FwFilter *fw_snd_card_create_writer(FwSndCard *card);

#ifdef __cplusplus
}
#endif
