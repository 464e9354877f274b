// The record pairs of this area, built once here.
#include "net/endpoints/prize/repayment_requests.h"

VELMO_REPAYMENT_RECORDS(VELMO_REQUEST_RECORDS_INSTANTIATE)
