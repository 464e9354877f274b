// The wire envelopes of the game API and the client's own result codes.
// Requests go out as {"d": post} or, encrypted, {"d": Base64 cipher};
// answers come back as {"r", "t", "ed", "d"}. Read and written by the
// record mapper on the main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <boost/describe.hpp>

#include "engine/json/record_mapper.h"

namespace Velmo::Networking::API {

// A server code is type * 100000 + id; these are the client's own.
enum class APIErrorCode : std::int32_t {
  NONE = 0,
  UNKNOWN_ERROR = -1,
  VALIDATION_ERROR = 900000,         // the answer failed its checks (signature, key headers)
  DESERIALIZE_ERROR = 900001,        // the answer could not be decoded
  DESERIALIZE_OBJECT_NULL = 900002,  // the answer decoded to no envelope
};

// Texts that go with the client codes; the app shows its own messages.
inline constexpr const char* kUnknownErrorText = "原因不明エラー";
inline constexpr const char* kDeserializeErrorText = "予期せぬエラーが発生しました";
inline constexpr const char* kValidationErrorText = "Validationエラー";

// Empty records of endpoints without post fields or without response fields.
struct NullPost {};
BOOST_DESCRIBE_STRUCT(NullPost, (), ())

struct NullResponse {};
BOOST_DESCRIBE_STRUCT(NullResponse, (), ())

// Base of response records that the app layer looks at through their base.
struct APIResponseDataBase {
  virtual ~APIResponseDataBase() = default;
};
BOOST_DESCRIBE_STRUCT(APIResponseDataBase, (), ())

template <class PostType>
struct APIPostRoot {
  std::shared_ptr<PostType> d;
  BOOST_DESCRIBE_CLASS(APIPostRoot, (), (d), (), ())
};

struct APIEncryptPostRoot {
  std::string d;  // Base64 of the cipher bytes
};
BOOST_DESCRIBE_STRUCT(APIEncryptPostRoot, (), (d))

struct ResponseRootBase {
  virtual ~ResponseRootBase() = default;
  std::int32_t r = 0;
  std::string t;   // server time "yyyy-MM-dd HH:mm:ss"
  std::string ed;  // error text
};
BOOST_DESCRIBE_STRUCT(ResponseRootBase, (), (r, t, ed))

template <class ResType>
struct APIResponseRoot : ResponseRootBase {
  std::shared_ptr<ResType> d;
  BOOST_DESCRIBE_CLASS(APIResponseRoot, (ResponseRootBase), (d), (), ())
};

struct APIEncryptResponseRoot : ResponseRootBase {
  std::string d;  // Base64 of the cipher bytes
};
BOOST_DESCRIBE_STRUCT(APIEncryptResponseRoot, (ResponseRootBase), (d))

}  // namespace Velmo::Networking::API
