// The request machinery over one pair of records (the answer's decoder
// above all) is costly to compile, and every file that makes an endpoint
// would build it anew. Each pair is therefore built once, in the .cpp of
// its area (VELMO_REQUEST_RECORDS_INSTANTIATE), and declared as built
// elsewhere in the area's header (VELMO_REQUEST_RECORDS_EXTERN), after the
// records and before any file can make the endpoint. An area lists its
// pairs once, as an X-macro over the record names of Velmo::API:
//
//   #define VELMO_CARD_RECORDS(X) X(CardEnhancePost, CardRewardResponse) ...
//   VELMO_CARD_RECORDS(VELMO_REQUEST_RECORDS_EXTERN)        // header, global scope
//   VELMO_CARD_RECORDS(VELMO_REQUEST_RECORDS_INSTANTIATE)   // its .cpp, global scope
//
// A pair is listed once per area (an explicit instantiation may not stand
// twice in one file); two areas may list the same pair.
#pragma once

#include "net/api/api_request.h"
#include "net/api/json_api_request.h"

namespace Velmo::API {
// The empty records, as the lists name them.
using Networking::API::NullPost;
using Networking::API::NullResponse;
}  // namespace Velmo::API

// The macro arguments are type names, which parentheses would break.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define VELMO_REQUEST_TEMPLATES(Prefix, P, R) \
  Prefix template class ::Velmo::Networking::API::JsonSerializer<P, R>; \
  Prefix template class ::Velmo::Networking::API::JsonSerializer<::Velmo::Networking::API::APIPostRoot<P>, \
                                                                 ::Velmo::Networking::API::APIResponseRoot<R>>; \
  Prefix template class ::Velmo::Networking::API::JsonAPISerializeWrapper<P, R>; \
  Prefix template class ::Velmo::Networking::API::APIRequest<P, R>; \
  Prefix template class ::Velmo::Networking::API::JsonAPIRequest<P, R>;
// NOLINTEND(bugprone-macro-parentheses)

// Both stand at global scope and name records of Velmo::API.
#define VELMO_REQUEST_RECORDS_EXTERN(P, R) VELMO_REQUEST_TEMPLATES(extern, ::Velmo::API::P, ::Velmo::API::R)
#define VELMO_REQUEST_RECORDS_INSTANTIATE(P, R) VELMO_REQUEST_TEMPLATES(, ::Velmo::API::P, ::Velmo::API::R)
