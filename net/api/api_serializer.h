// Encoding and decoding of request and response records: the JSON
// serializer over the record mapper, and the wrapper that holds one for the
// envelopes, one for the bare records and one for the encrypted envelopes.
// Texts are trimmed of surrounding white space before a read.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/record_mapper.h"
#include "net/api/api_records.h"

namespace Velmo::Networking::API {

// A decoded record: null with an ok status when the text was empty or the
// literal null.
template <class T>
struct Deserialized {
  std::shared_ptr<T> value;
  Engine::Json::ReadResult status;
  bool ok() const { return status.IsOk(); }
};

std::string_view TrimJsonText(std::string_view text);

template <class PostType, class ResType>
class IAPISerializer {
 public:
  virtual ~IAPISerializer() = default;
  virtual std::vector<std::uint8_t> Serialize(const PostType& record) = 0;
  virtual Deserialized<ResType> Deserialize(std::span<const std::uint8_t> bytes) = 0;
};

template <class PostType, class ResType>
class JsonSerializer : public IAPISerializer<PostType, ResType> {
 public:
  std::vector<std::uint8_t> Serialize(const PostType& record) override {
    const std::string text = Engine::Json::Write(record);
    const std::string_view trimmed = TrimJsonText(text);
    return std::vector<std::uint8_t>(trimmed.begin(), trimmed.end());
  }

  Deserialized<ResType> Deserialize(std::span<const std::uint8_t> bytes) override {
    Deserialized<ResType> out;
    const std::string_view text =
        TrimJsonText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (text.empty()) return out;
    auto record = std::make_shared<ResType>();
    out.status = Engine::Json::Read(text, *record);
    if (out.status.IsOk() && !out.status.rootWasNull) out.value = std::move(record);
    return out;
  }
};

template <class PostType, class ResType>
class APISerializeWrapper {
 public:
  virtual ~APISerializeWrapper() = default;

  std::vector<std::uint8_t> SerializePostRoot(const APIPostRoot<PostType>& root) { return root_->Serialize(root); }
  Deserialized<APIResponseRoot<ResType>> DeserializeResponseRoot(std::span<const std::uint8_t> bytes) {
    return root_->Deserialize(bytes);
  }
  std::vector<std::uint8_t> SerializePostData(const PostType& post) { return body_->Serialize(post); }
  Deserialized<ResType> DeserializeResponseData(std::span<const std::uint8_t> bytes) {
    return body_->Deserialize(bytes);
  }
  std::vector<std::uint8_t> SerializeCryoptPostRoot(const APIEncryptPostRoot& root) { return crypt_->Serialize(root); }
  Deserialized<APIEncryptResponseRoot> DeserializeCryoptResponseRoot(std::span<const std::uint8_t> bytes) {
    return crypt_->Deserialize(bytes);
  }

 protected:
  using RootSerializer = IAPISerializer<APIPostRoot<PostType>, APIResponseRoot<ResType>>;
  using BodySerializer = IAPISerializer<PostType, ResType>;
  using CryptSerializer = IAPISerializer<APIEncryptPostRoot, APIEncryptResponseRoot>;

  // Derived wrappers call this from their constructor with their own
  // serializers.
  void Build(std::unique_ptr<RootSerializer> root, std::unique_ptr<BodySerializer> body,
             std::unique_ptr<CryptSerializer> crypt) {
    root_ = std::move(root);
    body_ = std::move(body);
    crypt_ = std::move(crypt);
  }

 private:
  std::unique_ptr<RootSerializer> root_;
  std::unique_ptr<BodySerializer> body_;
  std::unique_ptr<CryptSerializer> crypt_;
};

template <class PostType, class ResType>
class JsonAPISerializeWrapper : public APISerializeWrapper<PostType, ResType> {
 public:
  JsonAPISerializeWrapper() {
    this->Build(std::make_unique<JsonSerializer<APIPostRoot<PostType>, APIResponseRoot<ResType>>>(),
                std::make_unique<JsonSerializer<PostType, ResType>>(),
                std::make_unique<JsonSerializer<APIEncryptPostRoot, APIEncryptResponseRoot>>());
  }
};

}  // namespace Velmo::Networking::API
