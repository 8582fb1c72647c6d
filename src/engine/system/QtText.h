#pragma once

#include <QString>
#include <string_view>

namespace wuguan {

// A UTF-8 text of the game as Qt wants it.
inline QString ToQt(std::string_view text) { return QString::fromUtf8(text.data(), std::ssize(text)); }

}  // namespace wuguan
