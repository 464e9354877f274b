// Byte-level primitives of the game API (hashes, HMAC, Base64, AES, XOR
// masks), written on OpenSSL directly. Stateless; safe from any thread.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Velmo::Server::WireCrypto {

// Byte strings travel as std::string; nothing here assumes text.
std::string Base64Encode(std::string_view bytes);
// Strict: the standard alphabet with padding, no white space. Anything else
// is nullopt rather than a best-effort guess, so a damaged header is caught.
std::optional<std::string> Base64Decode(std::string_view text);

std::string Sha256(std::string_view bytes);
std::string Sha256Hex(std::string_view bytes);
std::string HmacSha1(std::string_view key, std::string_view message);

// Each byte of data XORed with the key repeated as often as needed; an empty
// key leaves the data as it is.
std::string XorRepeat(std::string_view data, std::string_view key);

// AES-256-CBC with PKCS#7 padding. The key must be 32 bytes, the IV 16.
std::optional<std::string> AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

// Comparison whose time does not depend on where the texts differ.
bool ConstantTimeEquals(std::string_view a, std::string_view b);

// Random text of letters and digits from the system's secure generator;
// nullopt when the generator fails, so no weak key is ever handed out.
std::optional<std::string> RandomAlphanumeric(std::size_t length);

// Bytes from the system's secure generator; nullopt when it fails.
std::optional<std::string> RandomBytes(std::size_t length);

// PBKDF2 with HMAC-SHA-256: `length` bytes stretched from the password and
// salt. nullopt when OpenSSL refuses the arguments.
std::optional<std::string> Pbkdf2Sha256(std::string_view password, std::string_view salt, int iterations,
                                        std::size_t length);

bool IsLowerHex(std::string_view text, std::size_t length);

}  // namespace Velmo::Server::WireCrypto
