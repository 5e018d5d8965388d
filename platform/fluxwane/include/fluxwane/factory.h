/* The media factory: the entry to the sound cards and the creator of filters. */
#pragma once

#include "fluxwane/filter.h"
#include "fluxwane/snd_card.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct FwFactory FwFactory;

FwFactory *fw_factory_new(void);
void fw_factory_destroy(FwFactory *factory);

/* The factory's sound-card manager; NULL for a NULL factory. */
FwSndCardManager *fw_factory_get_snd_card_manager(FwFactory *factory);
/* A new filter of a creatable kind (FW_RESAMPLE_ID, FW_VOLUME_ID); NULL for any other kind.
 * The caller owns it and frees it with fw_filter_destroy(). */
FwFilter *fw_factory_create_filter(FwFactory *factory, int kind);

#ifdef __cplusplus
}
#endif
