// The record pairs of this area, built once here.
#include "net/endpoints/present/present_requests.h"

VELMO_PRESENT_RECORDS(VELMO_REQUEST_RECORDS_INSTANTIATE)
