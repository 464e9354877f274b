#include "framework/util/text_encoding.h"

#include <iconv.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <memory>

#include "engine/json/utf8_text.h"

namespace Velmo::Util {

namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

struct IconvClose {
  void operator()(iconv_t cd) const { iconv_close(cd); }
};
using Converter = std::unique_ptr<std::remove_pointer_t<iconv_t>, IconvClose>;

Converter Open(const std::string& to, const std::string& from) {
  iconv_t cd = iconv_open(to.c_str(), from.c_str());
  // NOLINTNEXTLINE(performance-no-int-to-ptr): iconv_open reports failure as (iconv_t)-1
  return Converter(cd == reinterpret_cast<iconv_t>(-1) ? nullptr : cd);
}

// Runs the converter over the input. `onBad` is told the unread rest of the
// input when a sequence cannot be converted, writes its stand-in to the
// output and gives the number of input bytes to skip (0 ends the run).
template <class OnBad>
std::vector<char> Convert(iconv_t cd, std::string_view input, OnBad onBad) {
  std::vector<char> out(input.size() * 2 + 16);
  size_t used = 0;
  char* in = const_cast<char*>(input.data());
  size_t inLeft = input.size();
  auto room = [&](size_t atLeast) {
    if (out.size() - used < atLeast) out.resize(std::max(out.size() * 2, used + atLeast));
  };
  bool flushing = false;
  while (true) {
    char* dst = out.data() + used;
    size_t dstLeft = out.size() - used;
    // A null input flushes the shift state of stateful encodings at the end.
    const size_t rc = flushing ? iconv(cd, nullptr, nullptr, &dst, &dstLeft) : iconv(cd, &in, &inLeft, &dst, &dstLeft);
    used = out.size() - dstLeft;
    if (rc != static_cast<size_t>(-1)) {
      if (flushing) break;
      flushing = true;
      continue;
    }
    const int error = errno;
    if (error == E2BIG) {
      room(out.size());
      continue;
    }
    // EILSEQ: a sequence that does not convert; EINVAL: one cut short at
    // the end, which ends the input.
    const size_t skip = onBad(std::string_view(in, inLeft), out, used);
    if (error == EINVAL || skip == 0 || skip >= inLeft) {
      inLeft = 0;
      flushing = true;
      continue;
    }
    in += skip;
    inLeft -= skip;
  }
  out.resize(used);
  return out;
}

void Append(std::vector<char>& out, size_t& used, std::string_view text) {
  out.resize(std::max(out.size(), used + text.size()));
  std::copy(text.begin(), text.end(), out.begin() + static_cast<std::ptrdiff_t>(used));
  used += text.size();
}

}  // namespace

std::optional<TextEncoding> TextEncoding::Named(std::string_view name) {
  std::string upper(name);
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (upper == "UTF8") upper = "UTF-8";
  if (upper == "UTF-16" || upper == "UTF16") upper = "UTF-16LE";
  if (upper == "UTF-32" || upper == "UTF32") upper = "UTF-32LE";
  if (upper.empty() || !Open("UTF-8", upper) || !Open(upper, "UTF-8")) return std::nullopt;
  return TextEncoding(std::move(upper));
}

std::string TextEncoding::Decode(std::span<const uint8_t> bytes) const {
  Converter cd = Open("UTF-8", name_);
  if (!cd) return std::string();
  const std::string_view input(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  std::vector<char> out = Convert(cd.get(), input, [](std::string_view, std::vector<char>& o, size_t& used) {
    Append(o, used, kReplacementCharacter);
    return size_t{1};
  });
  // The system converter lets some ill-formed text through (UTF-8 and UTF-32
  // code points past U+10FFFF), so its output passes through the one UTF-8
  // rule of the code base: what it made well-formed is kept as it is.
  std::string text;
  text.reserve(out.size());
  Engine::Json::AppendValidUtf8(text, std::string_view(out.data(), out.size()));
  return text;
}

std::vector<uint8_t> TextEncoding::Encode(std::string_view text) const {
  Converter cd = Open(name_, "UTF-8");
  if (!cd) return {};
  Converter questionCd = Open(name_, "UTF-8");
  const std::vector<char> question = Convert(questionCd.get(), "?", [](auto, auto&, auto&) { return size_t{0}; });
  const std::string_view stand(question.data(), question.size());
  std::vector<char> out = Convert(cd.get(), text, [&](std::string_view rest, std::vector<char>& o, size_t& used) {
    Append(o, used, stand);
    // The sequence the target cannot hold, or the maximal ill-formed part,
    // by the engine's one UTF-8 rule.
    return rest.empty() ? size_t{0} : static_cast<size_t>(std::abs(Engine::Json::Utf8SequenceAt(rest)));
  });
  return std::vector<uint8_t>(out.begin(), out.end());
}

}  // namespace Velmo::Util
