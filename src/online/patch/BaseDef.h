// The names, limits and callback types that the patch downloader's classes share.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace wuguan::BaseDef {

inline constexpr char Version[] = "1.1.0.0";            // assumed while none is stored
inline constexpr int64_t AUTO_DOWNLOAD_SIZE = 2097152;  // from this size on, a mobile network needs consent

inline constexpr char LUA_PACKAGE[] = "luaout";
inline constexpr char LUA_UPDATE[] = "luaupdate";
inline constexpr char LUA_MD5[] = "luamd5";
inline constexpr char AB_SUFFIX[] = "manifest";
inline constexpr char MD5_FILENAME[] = "md5";
inline constexpr char MANIFEST_NAME[] = "Android";
inline constexpr char BindleConfig[] = "asset_bindle_config";

// Preference keys.
inline constexpr char KEY_APP_CURRENT_VERSION[] = "__CURRENT_VERSION__";
inline constexpr char KEY_CACHE_HOTFIX_VERSION[] = "__CACHE_HOTFIX_VERSION__";
inline constexpr char KEY_UNPACK_APK_VERSION[] = "__PACKAGE_VERSION__";
inline constexpr char KEY_APK_BUILD_NO[] = "__PACKAGE_BUILD_NO__";

enum class ErrorCode { SUCCESS, ERROR, TIME_OUT };

// `index` of `count` bytes are there, `diff` of them new.
using ProgressHandler = std::function<void(float progress, int64_t index, int64_t count, int64_t diff)>;
using CompletedHandler = std::function<void(ErrorCode code, const std::string& msg, std::string_view bytes)>;
using CompletedTextHandler =
    std::function<void(ErrorCode code, const std::string& msg, const std::string& text)>;
// A question with one button.
using LaunchConfirmHandler = std::function<void(const std::string& strDesc, const std::string& strBtn,
                                                std::function<void()> onConfirm, bool contactGM)>;

}  // namespace wuguan::BaseDef
