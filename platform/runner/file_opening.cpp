// What both runners share of opening a FILE: the keys typed for the user.

#include "platform/runner/runner.h"

namespace platform {

std::vector<Key> opening_keys(const FileOpening& opening) {
  std::vector<Key> keys;
  for (const char c : opening.keys) keys.push_back(Key{static_cast<std::uint8_t>(c), 0});
  return keys;
}

}  // namespace platform
