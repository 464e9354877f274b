// The record pairs of the resource and time endpoints, built once here.
#include "net/endpoints/resource_requests.h"
#include "net/endpoints/time_get_request.h"

VELMO_RESOURCE_RECORDS(VELMO_REQUEST_RECORDS_INSTANTIATE)

VELMO_TIME_GET_RECORDS(VELMO_REQUEST_RECORDS_INSTANTIATE)
