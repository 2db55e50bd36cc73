#pragma once
// glyphtool's steps fail as every layer's do, with base/result.h's Result; the names are
// glyphtool's own too, so that its code says Result<T> and fail(...).

#include "base/result.h"

namespace glyphtool {

using base::fail;
using base::Failure;
using base::Result;

}  // namespace glyphtool
