// The request machinery over the lesson, work and encore records.
#include "net/endpoints/event/event_play_requests.h"

VELMO_EVENT_PLAY_RECORDS_2(VELMO_EVENT_RECORDS_INSTANTIATE)
