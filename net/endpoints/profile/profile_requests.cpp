// The record pairs of this area, built once here.
#include "net/endpoints/profile/profile_requests.h"

VELMO_PROFILE_RECORDS(VELMO_REQUEST_RECORDS_INSTANTIATE)
