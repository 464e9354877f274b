// The bases of every endpoint class: JSON bodies, and for the calls that
// receive keys, a fresh request GUID that travels masked in "X-MASK-DATA"
// and unmasks the keys of the answer.
#pragma once

#include <memory>
#include <string>

#include "engine/crypto/guid.h"
#include "net/api/api_request.h"

namespace Velmo::Networking::API {

template <class PostType, class ResType>
class JsonAPIRequest : public APIRequest<PostType, ResType> {
 public:
  std::string contentType() const override { return "application/json"; }

 protected:
  std::unique_ptr<APISerializeWrapper<PostType, ResType>> CreateSerializeWrapper() override {
    return std::make_unique<JsonAPISerializeWrapper<PostType, ResType>>();
  }
};

template <class PostType, class ResType>
class JsonAPIRequestWithGUID : public JsonAPIRequest<PostType, ResType>, public IAPIRequestWithGUID {
 public:
  void Initialize(const std::string& baseURL, const std::string& apiName) override {
    JsonAPIRequest<PostType, ResType>::Initialize(baseURL, apiName);
    // 32 lower-case hex digits; empty only when the random source fails,
    // and a request without GUID unmasks no key.
    guid_ = Engine::NewGuidString(Engine::GuidFormat::N).value_or(std::string());
  }
  const std::string& guid() const override { return guid_; }

 private:
  std::string guid_;
};

}  // namespace Velmo::Networking::API
