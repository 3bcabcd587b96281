#pragma once
// A name that becomes part of a file name (a label typed in a box, a scatterer named in a
// list file or a table) must keep the file in the folder the user chose: it may hold no
// folder separator of either system and no character that ends a name.
#include <string>
#include <string_view>

namespace tessaly {

inline bool IsPlainNamePart(std::string_view name) {
  return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// What the user is told when `name` is refused for naming the file `what`, with what to do.
inline std::string NotAPlainNameMessage(std::string_view name, std::string_view what,
                                        std::string_view remedy) {
  return "The name \"" + std::string(name) + "\" cannot be part of the name of " +
         std::string(what) + ": it holds a / or \\ and would write outside the chosen folder. " +
         std::string(remedy);
}

} // namespace tessaly
