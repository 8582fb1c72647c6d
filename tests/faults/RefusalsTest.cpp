/*
 * Throws one exception after another inside Guarded and checks that each is caught and answered
 * with false, while only those that the system's own refusal does not explain are logged as
 * faults.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include "support/LogCapture.h"

namespace wuguan {
namespace {

// A full or read-only disk reaches the loop as an error that play survives; anything else is still a defect.
TEST(Refusals, OnlyWhatTheSystemRefusesIsNoFault) {
  const struct {
    const char* what;
    std::function<void()> raise;
    bool fault;
  } cases[] = {
      {"full disk", [] { throw std::system_error(ENOSPC, std::generic_category(), "write"); }, false},
      {"file too large", [] { throw std::system_error(EFBIG, std::generic_category(), "write"); }, false},
      {"read-only folder",
       [] {
         // The same exception type appears twice with different codes and opposite results, so the
         // code that it carries must decide, not the type.
         throw std::filesystem::filesystem_error("copy",
                                                 std::make_error_code(std::errc::read_only_file_system));
       },
       false},
      {"a file that is already there",
       [] { throw std::filesystem::filesystem_error("copy", std::make_error_code(std::errc::file_exists)); },
       true},
      {"a bad argument", [] { throw std::system_error(EINVAL, std::generic_category(), "seek"); }, true},
      {"a plain defect", [] { throw std::out_of_range("slot"); }, true},
  };
  LogCapture log;
  for (const auto& [what, raise, fault] : cases) {
    EXPECT_FALSE(Guarded(raise)) << what;
    // Taking the faults after each case starts the count afresh, so a later case expects 1 again,
    // not a running total.
    EXPECT_EQ(log.TakeFaults().size(), fault ? 1u : 0u) << what;
  }
  EXPECT_TRUE(log.Has("系统拒绝了操作"));
}

}  // namespace
}  // namespace wuguan
