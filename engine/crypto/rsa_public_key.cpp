/*
 * Turns the XML text of an RSA public key into an OpenSSL key and encrypts short inputs with it.
 * FromXml walks the text once with a forward-only reader, decodes the two integers it needs,
 * checks their sizes and hands them to OpenSSL. The byte length of the modulus is kept beside the
 * key, and EncryptPkcs1 derives its input limit from it. RsaEncryptPkcs1 chains both steps and
 * builds the key anew on each call.
 */
#include "engine/crypto/rsa_public_key.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/crypto/base64.h"

namespace Velmo::Engine {

namespace {

// OpenSSL refuses to work with larger moduli.
constexpr size_t kMaxModulusBits = 16384;

CryptoResult<RsaPublicKey> Malformed(const std::string& reason) {
  return CryptoResult<RsaPublicKey>::Fail(CryptoError::MalformedKey, "malformed RSA key: " + reason);
}

bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A reader for the one flat shape this key takes: a root element whose
// children each hold text only. Not a general XML parser.
class KeyXmlReader {
 public:
  // The reader only views the text, and the names and contents it returns are views into the same
  // characters, so the caller's text must outlive them.
  explicit KeyXmlReader(std::string_view text) : text_(text) {}

  void SkipSpace() {
    while (pos_ < text_.size() && IsXmlSpace(text_[pos_])) ++pos_;
  }
  bool AtEnd() const { return pos_ == text_.size(); }
  // Moves only on a full match, so pos_ never passes the end of text_ and substr cannot throw;
  // near the end substr yields a shorter piece that does not equal the token.
  bool Consume(std::string_view token) {
    if (text_.substr(pos_, token.size()) != token) return false;
    pos_ += token.size();
    return true;
  }
  bool Peek(std::string_view token) const { return text_.substr(pos_, token.size()) == token; }

  // "<?xml ... ?>" in front of the root is allowed.
  void SkipDeclaration() {
    SkipSpace();
    if (!Peek("<?xml")) return;
    const size_t end = text_.find("?>", pos_);
    if (end != std::string_view::npos) pos_ = end + 2;
  }

  // "<Name>" or "<Name attr=...>": returns the name, leaves pos_ after '>'.
  std::optional<std::string_view> StartTag() {
    if (!Consume("<")) return std::nullopt;
    const size_t name_begin = pos_;
    while (pos_ < text_.size() && text_[pos_] != '>' && text_[pos_] != '/' && !IsXmlSpace(text_[pos_]) &&
           text_[pos_] != '<') {
      ++pos_;
    }
    const std::string_view name = text_.substr(name_begin, pos_ - name_begin);
    if (name.empty()) return std::nullopt;
    while (pos_ < text_.size() && text_[pos_] != '>' && text_[pos_] != '<') ++pos_;
    // An empty element such as "<P/>" is refused: the scan stops at '>' and finds '/' just before
    // it. Looking back one character is in range because '<' and a name were already consumed.
    if (pos_ == text_.size() || text_[pos_] != '>' || text_[pos_ - 1] == '/') {
      return std::nullopt;
    }
    ++pos_;
    return name;
  }

  // The text up to "</name>", with the end tag consumed.
  std::optional<std::string_view> TextUntilEnd(std::string_view name) {
    const size_t end = text_.find('<', pos_);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view content = text_.substr(pos_, end - pos_);
    pos_ = end;
    // The name is matched as a prefix only, and the '>' check after it rejects the rest: for
    // "Mod", the tag "</Modulus>" passes here and fails at the 'u'.
    if (!Consume("</") || !Consume(name)) return std::nullopt;
    SkipSpace();
    if (!Consume(">")) return std::nullopt;
    return content;
  }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

// Base64 of a big-endian unsigned integer, leading zero bytes dropped.
std::optional<Bytes> DecodeInteger(std::string_view content) {
  std::string compact;
  compact.reserve(content.size());
  for (char c : content) {
    if (!IsXmlSpace(c)) compact += c;
  }
  auto decoded = Base64Decode(compact);
  if (!decoded) return std::nullopt;
  Bytes bytes = std::move(*decoded);
  // FromXml takes the byte count as the key length, so leading zeros must go: "AAEAAQ==" decodes
  // to 00 01 00 01 and is cut to 01 00 01, which is 65537. A value made only of zero bytes ends up
  // empty, which FromXml reports as zero.
  size_t zeros = 0;
  while (zeros < bytes.size() && bytes[zeros] == 0) ++zeros;
  bytes.erase(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(zeros));
  return bytes;
}

// These deleters let unique_ptr give OpenSSL's objects back through OpenSSL's own free functions
// on every return path.
struct BnFree {
  void operator()(BIGNUM* bn) const { BN_free(bn); }
};
struct ParamBldFree {
  void operator()(OSSL_PARAM_BLD* bld) const { OSSL_PARAM_BLD_free(bld); }
};
struct ParamFree {
  void operator()(OSSL_PARAM* params) const { OSSL_PARAM_free(params); }
};

}  // namespace

CryptoResult<RsaPublicKey> RsaPublicKey::FromXml(std::string_view xml) {
  KeyXmlReader reader(xml);
  reader.SkipDeclaration();
  reader.SkipSpace();
  auto root = reader.StartTag();
  if (!root || *root != "RSAKeyValue") return Malformed("expected <RSAKeyValue>");

  std::optional<Bytes> modulus;
  std::optional<Bytes> exponent;
  for (;;) {
    reader.SkipSpace();
    // The end tag must be spotted before StartTag is tried, since StartTag finds no name in front
    // of the '/' and would turn a normal end into an error.
    if (reader.Peek("</")) break;
    auto name = reader.StartTag();
    if (!name) return Malformed("expected an element inside <RSAKeyValue>");
    auto content = reader.TextUntilEnd(*name);
    if (!content) {
      return Malformed("element <" + std::string(*name) + "> is not closed");
    }
    std::optional<Bytes>* slot = *name == "Modulus" ? &modulus : *name == "Exponent" ? &exponent : nullptr;
    if (slot == nullptr) continue;
    if (slot->has_value()) {
      return Malformed("<" + std::string(*name) + "> given twice");
    }
    *slot = DecodeInteger(*content);
    if (!slot->has_value()) {
      return Malformed("<" + std::string(*name) + "> is not valid Base64");
    }
  }
  if (!reader.Consume("</RSAKeyValue")) return Malformed("expected </RSAKeyValue>");
  reader.SkipSpace();
  if (!reader.Consume(">")) return Malformed("expected </RSAKeyValue>");
  reader.SkipSpace();
  if (!reader.AtEnd()) return Malformed("text after </RSAKeyValue>");

  if (!modulus) return Malformed("missing <Modulus>");
  if (!exponent) return Malformed("missing <Exponent>");
  if (modulus->empty()) return Malformed("the modulus is zero");
  if (exponent->empty()) return Malformed("the exponent is zero");
  // Leading zeros are gone, so the longer byte string is also the larger number. Equal lengths
  // pass here without their values being compared.
  if (exponent->size() > modulus->size()) {
    return Malformed("the exponent is longer than the modulus");
  }
  // Counts whole bytes: 2048 bytes make 16384 bits and pass, 2049 do not. The bound also keeps the
  // int casts below in range.
  if (modulus->size() * 8 > kMaxModulusBits) {
    return Malformed("the modulus is longer than " + std::to_string(kMaxModulusBits) + " bits");
  }

  std::unique_ptr<BIGNUM, BnFree> n(BN_bin2bn(modulus->data(), static_cast<int>(modulus->size()), nullptr));
  std::unique_ptr<BIGNUM, BnFree> e(BN_bin2bn(exponent->data(), static_cast<int>(exponent->size()), nullptr));
  std::unique_ptr<OSSL_PARAM_BLD, ParamBldFree> bld(OSSL_PARAM_BLD_new());
  // The builder refers to n and e without copying them, so both must live until
  // OSSL_PARAM_BLD_to_param has run.
  if (!n || !e || !bld || OSSL_PARAM_BLD_push_BN(bld.get(), OSSL_PKEY_PARAM_RSA_N, n.get()) != 1 ||
      OSSL_PARAM_BLD_push_BN(bld.get(), OSSL_PKEY_PARAM_RSA_E, e.get()) != 1) {
    return CryptoResult<RsaPublicKey>::Fail(CryptoError::Internal, Detail::TakeOpenSslErrors("RSA key build"));
  }
  std::unique_ptr<OSSL_PARAM, ParamFree> params(OSSL_PARAM_BLD_to_param(bld.get()));
  Detail::PkeyCtxPtr ctx(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
  // EVP_PKEY_fromdata allocates the key into raw; the PkeyPtr in the return statement takes
  // ownership of it.
  EVP_PKEY* raw = nullptr;
  if (!params || !ctx || EVP_PKEY_fromdata_init(ctx.get()) != 1 ||
      EVP_PKEY_fromdata(ctx.get(), &raw, EVP_PKEY_PUBLIC_KEY, params.get()) != 1) {
    return Malformed(Detail::TakeOpenSslErrors("OpenSSL refused the key"));
  }
  return RsaPublicKey(Detail::PkeyPtr(raw), modulus->size());
}

CryptoResult<Bytes> RsaPublicKey::EncryptPkcs1(std::span<const uint8_t> data) const {
  // Written as a sum because modulus_size_ - 11 would wrap for a tiny modulus. A 2048-bit key has
  // 256 bytes, so 245 bytes of data pass and 246 are refused.
  if (data.size() + 11 > modulus_size_) {
    return CryptoResult<Bytes>::Fail(CryptoError::InputTooLong,
                                     "RSA PKCS#1 v1.5 input of " + std::to_string(data.size()) + " bytes exceeds the " +
                                         std::to_string(MaxPlainSize()) + " a " + std::to_string(modulus_size_ * 8) +
                                         "-bit key can carry");
  }
  Detail::PkeyCtxPtr ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, key_.get(), nullptr));
  if (!ctx || EVP_PKEY_encrypt_init(ctx.get()) != 1 ||
      EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) <= 0) {
    return CryptoResult<Bytes>::Fail(CryptoError::Internal, Detail::TakeOpenSslErrors("RSA encrypt init"));
  }
  size_t size = 0;
  // With a null output buffer OpenSSL only reports the room needed; the second call encrypts and
  // sets size to the bytes written.
  if (EVP_PKEY_encrypt(ctx.get(), nullptr, &size, data.data(), data.size()) != 1) {
    return CryptoResult<Bytes>::Fail(CryptoError::MalformedKey, Detail::TakeOpenSslErrors("RSA encrypt"));
  }
  Bytes out(size);
  if (EVP_PKEY_encrypt(ctx.get(), out.data(), &size, data.data(), data.size()) != 1) {
    // The numbers parsed, but OpenSSL will not encrypt with them (for
    // example an exponent not smaller than the modulus).
    return CryptoResult<Bytes>::Fail(CryptoError::MalformedKey, Detail::TakeOpenSslErrors("RSA encrypt"));
  }
  out.resize(size);
  return out;
}

CryptoResult<Bytes> RsaEncryptPkcs1(std::string_view xml_key, std::span<const uint8_t> data) {
  auto key = RsaPublicKey::FromXml(xml_key);
  if (!key) return key.failure();
  return key->EncryptPkcs1(data);
}

}  // namespace Velmo::Engine
