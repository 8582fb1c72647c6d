#pragma once

#include <string_view>

namespace wuguan {

// The name of a class without its namespace, which is also the name of its template.
template <class T>
constexpr std::string_view TypeName() {
  std::string_view name = __PRETTY_FUNCTION__;
  name.remove_prefix(name.find("T = "));
  name = name.substr(0, name.find_first_of(";]"));
  return name.substr(name.find_last_of(": ") + 1);
}

}  // namespace wuguan
