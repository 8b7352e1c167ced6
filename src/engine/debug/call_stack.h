#pragma once

#include <string>
#include <vector>

namespace engine {

/// The callers of the function that holds `returnAddress`, innermost first, each as "program(+offset)",
/// which addr2line turns into file and line. Empty when that function is not on this thread's stack.
std::vector<std::string> CallersAbove(const void* returnAddress);

}  // namespace engine
