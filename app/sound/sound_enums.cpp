/*
 * Gives a sound value's member name through a switch expanded from its list; a value outside the
 * list gets an empty view.
 */
#include "app/sound/sound_enums.h"

namespace EnumList {

#define VELMO_SOUND_CASE(name, value) \
  case decltype(key)::name: return #name;

std::string_view Name(BGM key) {
  switch (key) { VELMO_SOUND_BGM(VELMO_SOUND_CASE) }
  return {};
}

std::string_view Name(SE key) {
  switch (key) { VELMO_SOUND_SE(VELMO_SOUND_CASE) }
  return {};
}

#undef VELMO_SOUND_CASE

}  // namespace EnumList
