// The request machinery over the first half of the event play records.
#include "net/endpoints/event/event_play_requests.h"

VELMO_EVENT_PLAY_RECORDS(VELMO_EVENT_RECORDS_INSTANTIATE)
