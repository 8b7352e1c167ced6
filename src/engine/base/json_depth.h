#pragma once

#include <string_view>

namespace engine {

/// Whether brackets in a JSON text nest deeper than `deepest`, counted without parsing it. Copying or
/// printing such a document would overflow the stack. The parser's own hook could tell, but with one it
/// takes quadratic time over a long list of objects.
bool IsNestedTooDeeply(std::string_view json, int deepest);

}  // namespace engine
