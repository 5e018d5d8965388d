/* The media library: sound cards, filters and tickers (C interface). */
#pragma once

#include "fluxwane/factory.h"
#include "fluxwane/filter.h"
#include "fluxwane/media_player.h"
#include "fluxwane/snd_card.h"
#include "fluxwane/ticker.h"
