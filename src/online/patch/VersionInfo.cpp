#include "online/patch/VersionInfo.h"

#include <nlohmann/json.hpp>

#include "engine/system/JsonBounds.h"
#include "engine/system/Log.h"

namespace wuguan {
namespace {

using nlohmann::json;

// Empty for a member that is missing, or is neither text nor number.
std::string Text(const json& object, const char* key) {
  const auto member = object.find(key);
  if (member == object.end()) return {};
  if (member->is_number()) return member->dump();
  return member->is_string() ? member->get<std::string>() : std::string();
}

}  // namespace

std::optional<VersionInfo> VersionInfo::Parse(const std::string& text) {
  // The version file is a few lines; anything much longer is not one.
  constexpr std::size_t kLongestVersionFile = 64 << 10;
  if (!JsonBounds{.LongestText = kLongestVersionFile}.Admit(text, "版本文件")) return std::nullopt;
  Log::Info("---内容-:{0}", text);
  json file;
  try {
    file = json::parse(text);
  } catch (const json::exception& error) {
    Log::Error("解析VersionInfo的JSon失败：{0}", error.what());
    return std::nullopt;
  }

  VersionInfo info{.Version = Text(file, "v"),
                   .ForceVersion = Text(file, "miniV"),
                   .TipVersion = Text(file, "tipsV"),
                   .Content = Text(file, "content"),
                   .IsSubmit = Text(file, "switch") == "1",
                   .Data = {}};
  if (info.Version.empty()) {
    Log::Error("Parse version info fail, content:{0}", text);
    return std::nullopt;
  }
  if (const auto data = file.find("data"); data != file.end())
    info.Data = {Text(*data, "url"), Text(*data, "burl")};
  return info;
}

}  // namespace wuguan
