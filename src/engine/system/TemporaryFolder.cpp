/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it on
 * destruction.
 */
#include "engine/system/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace wuguan {

TemporaryFolder::TemporaryFolder() {
  // mkdtemp writes the real name over the X's, so path_ is set afterwards.
  std::string name = std::filesystem::temp_directory_path() / "wuguan-XXXXXX";
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
  path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
  // A destructor must not raise, so a failed removal passes silently.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace wuguan
