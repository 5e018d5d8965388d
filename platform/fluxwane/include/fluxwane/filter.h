/* Filters: processing units linked output pin to input pin, driven by a ticker.
 *
 * Methods and events are 32-bit codes: (interface or filter kind << 16) | (index << 8) | the
 * size in bytes of the argument passed by address. */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

typedef struct FwFilter FwFilter;

#define FW_METHOD_CODE(kind, index, size)                                                                              \
	(((unsigned int)(kind) << 16) | ((unsigned int)(index) << 8) | (unsigned int)(size))
#define FW_METHOD_KIND(code) ((unsigned int)(code) >> 16)
#define FW_METHOD_INDEX(code) (((unsigned int)(code) >> 8) & 0xffu)
#define FW_METHOD_SIZE(code) ((unsigned int)(code)&0xffu)

/* Interface shared by every filter. */
#define FW_FILTER_BASE_ID 2
#define FW_FILTER_SET_SAMPLE_RATE FW_METHOD_CODE(FW_FILTER_BASE_ID, 0, 4)         /* int, input rate */
#define FW_FILTER_GET_SAMPLE_RATE FW_METHOD_CODE(FW_FILTER_BASE_ID, 1, 4)         /* int */
#define FW_FILTER_GET_NCHANNELS FW_METHOD_CODE(FW_FILTER_BASE_ID, 5, 4)           /* int */
#define FW_FILTER_SET_NCHANNELS FW_METHOD_CODE(FW_FILTER_BASE_ID, 6, 4)           /* int, input channels */
#define FW_FILTER_SET_OUTPUT_SAMPLE_RATE FW_METHOD_CODE(FW_FILTER_BASE_ID, 13, 4) /* int */
#define FW_FILTER_SET_OUTPUT_NCHANNELS FW_METHOD_CODE(FW_FILTER_BASE_ID, 28, 4)   /* int */
/* Event without argument: the filter's output format (rate or channels) changed. */
#define FW_FILTER_OUTPUT_FMT_CHANGED FW_METHOD_CODE(FW_FILTER_BASE_ID, 0, 0)

/* Creatable filter kinds. */
#define FW_RESAMPLE_ID 41 /* converts sample rate and channel count */
#define FW_VOLUME_ID 43   /* measures the level of what passes and applies a linear gain */

#define FW_VOLUME_GET FW_METHOD_CODE(FW_VOLUME_ID, 0, 4)      /* float, last measured level in dB */
#define FW_VOLUME_SET_GAIN FW_METHOD_CODE(FW_VOLUME_ID, 2, 4) /* float, linear gain */

/* Level of silence, and the floor of every level reading, in dB. */
#define FW_SILENCE_DB (-120.0f)

/* Called for each event the filter raises, with the user data given at registration. */
typedef void (*FwFilterNotifyFunc)(void *userData, FwFilter *filter, unsigned int event, void *argument);

/* flags: reserved, pass 0. The callback runs in the thread that caused the event. */
void fw_filter_add_notify_callback(FwFilter *filter, FwFilterNotifyFunc function, void *userData, int flags);
void fw_filter_remove_notify_callback(FwFilter *filter, FwFilterNotifyFunc function, void *userData);

/* Reads or writes through argument; 0 on success, -1 for a method the filter does not have. */
int fw_filter_call_method(FwFilter *filter, unsigned int method, void *argument);

/* 0 on success; -1 when a filter is NULL, a pin is out of range or already linked (link), or
 * the link does not exist (unlink). */
int fw_filter_link(FwFilter *from, int outputPin, FwFilter *to, int inputPin);
int fw_filter_unlink(FwFilter *from, int outputPin, FwFilter *to, int inputPin);

/* Frees the filter. Links and ticker attachments should be undone first. */
void fw_filter_destroy(FwFilter *filter);

#ifdef __cplusplus
}
#endif
