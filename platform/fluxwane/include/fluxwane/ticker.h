/* Tickers: each runs its own thread that processes, every 10 ms, the chains of the sources
 * attached to it (a source and every filter downstream of it). */
#pragma once

#include "fluxwane/filter.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct FwTicker FwTicker;

FwTicker *fw_ticker_new(void);
/* Stops the thread; sources still attached are detached. */
void fw_ticker_destroy(FwTicker *ticker);

/* 0 on success; -1 for NULL arguments or a source attached already (to any ticker). */
int fw_ticker_attach(FwTicker *ticker, FwFilter *source);
/* 0 on success; -1 for NULL arguments or a source not attached to this ticker. */
int fw_ticker_detach(FwTicker *ticker, FwFilter *source);

#ifdef __cplusplus
}
#endif
