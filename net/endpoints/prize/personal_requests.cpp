// The record pairs of this area, built once here.
#include "net/endpoints/prize/personal_requests.h"

VELMO_PERSONAL_RECORDS(VELMO_REQUEST_RECORDS_INSTANTIATE)
