// "resource/get" (the resource version the asset delivery works with, asked
// before login) and "resource/version" (declared; nothing sends it).
#pragma once

#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "net/api/json_api_request.h"
#include "net/api/request_templates.h"
#include "net/endpoints/response_base.h"

namespace Velmo::API {

// The version is kept as text; nothing here parses or compares it.
struct ResourceGetVersion {
  std::string resourceVersion;
};
BOOST_DESCRIBE_STRUCT(ResourceGetVersion, (), (resourceVersion))

struct ResourceGetClient {
  // Versions arrive as a list, so a reader must handle an empty one before using the first entry.
  std::vector<ResourceGetVersion> Version;
};
BOOST_DESCRIBE_STRUCT(ResourceGetClient, (), (Version))

struct ResourceGetResponse : ResponseBase {
  // The path to the value is Client, then Version, then resourceVersion of an entry.
  ResourceGetClient Client;
};
BOOST_DESCRIBE_STRUCT(ResourceGetResponse, (ResponseBase), (Client))

class ResourceGetRequest : public Networking::API::JsonAPIRequest<Networking::API::NullPost, ResourceGetResponse> {
 public:
  using Client = ResourceGetClient;
  using Version = ResourceGetVersion;
  using ResponseObject = ResourceGetResponse;
  // Turns the validation hook off for this request, which is sent before login.
  bool doValidation() const override { return false; }
};

// All fields are strings, the version included, and stay empty until filled.
struct ResourceVersionResource {
  std::string id;
  std::string hash;
  std::string name;
  std::string version;
  std::string uri;
};
BOOST_DESCRIBE_STRUCT(ResourceVersionResource, (), (id, hash, name, version, uri))

struct ResourceVersionResponse : Networking::API::APIResponseDataBase {
  // This answer derives from the plain data base rather than ResponseBase, so it has no notice,
  // gift, extra or reward members.
  std::vector<ResourceVersionResource> Resource;
};
BOOST_DESCRIBE_STRUCT(ResourceVersionResponse, (Networking::API::APIResponseDataBase), (Resource))

class ResourceVersionRequest
    : public Networking::API::JsonAPIRequest<Networking::API::NullPost, ResourceVersionResponse> {
 public:
  // Turns off the resource version check for the request that itself asks about resource versions.
  bool doCheckResourcesVersion() const override { return false; }
};

}  // namespace Velmo::API

// The record pairs of this area, built once in resource_requests.cpp.
#define VELMO_RESOURCE_RECORDS(X) \
  X(NullPost, ResourceGetResponse) \
  X(NullPost, ResourceVersionResponse)
// Both answers pair with the same empty post, so the answer type is what tells the entries apart.
VELMO_RESOURCE_RECORDS(VELMO_REQUEST_RECORDS_EXTERN)
