/*
 * Turns a C++ type into the path its request posts to. ShortClassName reduces the runtime type
 * name to the bare class name, and FromClassName rewrites that name as lower-case segments.
 */
#include "net/api/endpoint_path.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "framework/util/string_extensions.h"

namespace Velmo::Networking::API {

std::string EndpointPath::FromClassName(std::string_view className) {
  std::string name(className);
  static constexpr std::string_view kRequest = "Request";
  // Each search resumes at the cut, so every occurrence goes, not only a trailing one.
  for (std::size_t at = name.find(kRequest); at != std::string::npos; at = name.find(kRequest, at)) {
    name.erase(at, kRequest.size());
  }
  std::string path = Extensions::StringExtensions::Camel2Snake(name);
  for (char& c : path) {
    if (c == '_') {
      c = '/';
    } else if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return path;
}

std::string EndpointPath::ShortClassName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, hence free as the deleter.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  // Template arguments go first, or a "::" inside them would be the last one found: a::B<c::D>
  // must give B, not "D>".
  if (auto lt = name.find('<'); lt != std::string::npos) name.erase(lt);
  if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
  return name;
}

}  // namespace Velmo::Networking::API
