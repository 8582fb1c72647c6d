#include "online/patch/Test.h"

#include "engine/system/Log.h"
#include "engine/system/Text.h"
#include "online/patch/BaseDef.h"
#include "online/patch/FileHelper.h"
#include "online/patch/PathDef.h"
#include "persistence/SaveSystem.h"

namespace wuguan {
namespace {

std::filesystem::path PackageFolder() {
  return PathDef::Get().StreamingAssets / "AssetBundles" / BaseDef::MANIFEST_NAME;
}

// The bundles that the configuration file names, one a line; then their manifests; then that file itself.
std::vector<std::string> PackagedFiles() {
  const std::string configuration = std::string(BaseDef::BindleConfig) + ".bin";
  const std::string text = FileHelper::ReadTextFromFile(PackageFolder() / configuration);
  auto bundles = SplitText(text, "\n");
  std::erase(bundles, std::string_view());

  std::vector<std::string> files(bundles.begin(), bundles.end());
  for (const std::string_view bundle : bundles)
    files.push_back(fmt::format("{}.{}", bundle, BaseDef::AB_SUFFIX));
  files.push_back(configuration);
  return files;
}

}  // namespace

void Test::Start() {
  if (SaveSystem().LoadOthers().SteamingToSandBox) return;
  FileHelper::CreateDirectory(PathDef::Get().Update);

  std::vector<std::string> files = PackagedFiles();
  totalIndex_ = files.size();
  index_ = 0;
  scope_.Renew();
  Loop::Current().OnFrame(scope_.Life(), [this, files = std::move(files)](float) {
    scope_.Renew();
    for (const std::string& file : files) GetFile(file);
  });
}

void Test::GetFile(const std::string& fileName) {
  const auto source = PackageFolder() / fileName;
  if (!FileHelper::IsFileExist(source)) return Log::Error(": HTTP Error: {0} not found", source.string());
  const auto data = FileHelper::ReadBytesFromFile(source);
  if (!data) return Log::Error(": Error: cannot read {0}", source.string());
  if (!SetText(PathDef::Get().Update / fileName, *data) || ++index_ != totalIndex_) return;

  const SaveSystem saves;
  auto others = saves.LoadOthers();
  others.SteamingToSandBox = true;
  saves.SaveOthers(others);
}

bool Test::SetText(const std::filesystem::path& path, std::string_view data) {
  return FileHelper::SaveBytesToFile(data, path);
}

}  // namespace wuguan
