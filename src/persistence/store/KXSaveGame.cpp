#include "persistence/store/KXSaveGame.h"

#include <fmt/format.h>
#include <algorithm>
#include <map>
#include <system_error>

#include "engine/system/Log.h"
#include "engine/system/Runtime.h"
#include "engine/system/StartFailure.h"
#include "frame/kit/DataEncryptManager.h"
#include "persistence/seams/SaveTrouble.h"
#include "persistence/store/JsonReader.h"

namespace wuguan {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kPreviousSuffix = "Previous";
constexpr std::string_view kDamagedSuffix = "Damaged";

struct StoreState {
  bool Opened = false;
  FileCalls RealCalls;
  FileCalls* OtherCalls = nullptr;
};

fs::path SaveFolder() { return Runtime::Current().DataFolder() / KXSaveGame::kFolder; }

fs::path Resolve(std::string_view identifier, KXSaveGamePath base) {
  if (identifier.empty()) throw std::invalid_argument("identifier");
  if (KXSaveGame::IsFilePath(identifier)) return identifier;
  const Runtime& runtime = Runtime::Current();
  return (base == KXSaveGamePath::DataPath ? runtime.BundleFolder() : runtime.DataFolder()) / identifier;
}

// The same file name in the folder next door, so that the save folder holds nothing but records.
fs::path Beside(const fs::path& file, std::string_view folderSuffix) {
  return file.parent_path().concat(folderSuffix) / file.filename();
}

// A record file can hold no more than the longest JSON that a record may have, in hexadecimal. A longer file
// reads as empty, and so as damaged, without being taken into memory.
std::optional<std::string> ReadRecordFile(const fs::path& file) {
  constexpr std::uintmax_t kLongestFile = kByteOrderMark.size() + 2 * (JsonReader::kLongestText + 8);
  std::error_code error;
  if (const std::uintmax_t size = fs::file_size(file, error); !error && size > kLongestFile) {
    Log::Error("存档过大，不予读取：{}（{}字节）", file.string(), size);
    return std::string();
  }
  return ReadWholeFile(file);
}

std::string WithoutMark(std::string bytes) {
  if (bytes.starts_with(kByteOrderMark)) bytes.erase(0, kByteOrderMark.size());
  return bytes;
}

std::string Decode(std::string bytes) {
  return DataEncryptManager::TryStringDecoder(WithoutMark(std::move(bytes))).value_or("");
}

// The text of each file as last read, with the bytes that it was decoded from. Most loads find a record
// unchanged, and decoding a long one costs far more than reading it.
struct DecodedFiles {
  std::map<fs::path, std::pair<std::string, std::string>> byFile;
};

const std::string& DecodeOnce(const fs::path& file, const std::string& bytes) {
  auto& byFile = Runtime::State<DecodedFiles>().byFile;
  const auto known = byFile.find(file);
  if (known != byFile.end() && known->second.first == bytes) return known->second.second;
  auto& entry = byFile[file];
  entry = {bytes, Decode(bytes)};
  return entry.second;
}

bool Decodes(const fs::path& file) {
  const auto bytes = ReadRecordFile(file);
  return bytes && JsonReader::IsObject(Decode(*bytes));
}

std::vector<fs::path> ListFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  if (!fs::exists(folder)) return files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

enum class OldFile { Keep, Drop };

void Write(const fs::path& file, std::string_view bytes, OldFile old) {
  StoreState& state = Runtime::State<StoreState>();
  const fs::path previous = Beside(file, kPreviousSuffix);
  try {
    fs::create_directories(file.parent_path());
    fs::create_directories(previous.parent_path());
    FileReplacer(state.OtherCalls ? *state.OtherCalls : state.RealCalls)
        .Replace({.Target = file,
                  .Temporary = fs::path(previous).concat(".new"),
                  .Previous = old == OldFile::Keep ? previous : fs::path()},
                 bytes);
  } catch (const std::system_error& error) {
    Log::Error("存档写入失败：{}", error.what());
    SaveTrouble::SaveRefused();
    throw;
  }
}

bool TryRead(const fs::path& file, const std::string& bytes,
             const std::function<void(std::string_view)>& read) {
  try {
    read(DecodeOnce(file, bytes));
    return true;
  } catch (const JsonMismatch& error) {
    Log::Error("存档无法读取：{}（{}）", file.string(), error.what());
    return false;
  }
}

// Copied rather than moved: were the game to stop right after a move, the record would count as missing and
// its previous copy be dropped.
void SetAside(const fs::path& file) {
  const fs::path stem = Beside(file, kDamagedSuffix);
  fs::create_directories(stem.parent_path());
  for (int number = 1;; ++number) {
    const fs::path aside = fmt::format("{}.{}", stem.string(), number);
    if (fs::exists(aside)) continue;
    fs::copy_file(file, aside);
    return;
  }
}

}  // namespace

bool KXSaveGame::LoadJson(std::string_view identifier, const std::function<void(std::string_view)>& read,
                          KXSaveGamePath base) {
  const fs::path file = Resolve(identifier, base);
  Open();
  const auto bytes = ReadRecordFile(file);
  if (bytes && TryRead(file, *bytes, read)) return true;

  const fs::path previous = Beside(file, kPreviousSuffix);
  if (bytes) {
    SetAside(file);
    if (const auto copy = ReadRecordFile(previous); copy && TryRead(previous, *copy, read)) {
      Write(file, *copy, OldFile::Drop);
      return true;
    }
    fs::remove(file);
  }
  // A record that starts afresh must not later fall back to the one it followed.
  fs::remove(previous);
  return false;
}

void KXSaveGame::SaveJson(std::string_view identifier, const std::string& json, KXSaveGamePath base) {
  const fs::path file = Resolve(identifier, base);
  Open();
  const auto onDisk = ReadRecordFile(file);
  auto& known = Runtime::State<DecodedFiles>().byFile;
  const auto last = known.find(file);
  if (onDisk && last != known.end() && last->second == std::pair(*onDisk, json)) return;
  const std::string bytes = std::string(kByteOrderMark) + DataEncryptManager::StringEncoder(json);
  if (onDisk != bytes) Write(file, bytes, OldFile::Keep);
  // The next load of what was just written need not decode it.
  known[file] = {bytes, json};
}

bool KXSaveGame::IsFilePath(std::string_view identifier) {
  return fs::path(identifier).is_absolute() && identifier.find('\0') == std::string_view::npos;
}

void KXSaveGame::Open() {
  StoreState& state = Runtime::State<StoreState>();
  if (state.Opened) return;

  // A previous copy that decodes proves the key as well as the file itself would.
  const auto provesKey = [](const fs::path& file) {
    return Decodes(file) || Decodes(Beside(file, kPreviousSuffix));
  };
  const fs::path folder = SaveFolder();
  if (const auto files = ListFiles(folder); !files.empty() && std::ranges::none_of(files, provesKey)) {
    throw StartFailure(
        fmt::format("None of the save files in {} can be decoded. Check the setting codec_key, or move that "
                    "folder away to "
                    "start a new game. Nothing was changed.",
                    folder.string()));
  }
  fs::create_directories(folder);
  state.Opened = true;
}

std::vector<SaveFileText> KXSaveGame::ReadAllFiles() {
  std::vector<SaveFileText> texts;
  for (const fs::path& file : ListFiles(SaveFolder())) {
    if (auto bytes = ReadRecordFile(file)) texts.push_back({file.filename().string(), WithoutMark(*bytes)});
  }
  return texts;
}

void KXSaveGame::DeleteAllFiles() {
  for (const fs::path& folder : {SaveFolder().concat(kPreviousSuffix), SaveFolder()}) {
    if (!fs::exists(folder)) continue;
    for (const fs::path& file : ListFiles(folder)) fs::remove(file);
  }
}

std::optional<std::string> KXSaveGame::PeekJson(std::string_view fileName) {
  const auto bytes = ReadRecordFile(SaveFolder() / fileName);
  if (!bytes) return std::nullopt;
  return Decode(*bytes);
}

void KXSaveGame::UseFileCalls(FileCalls* calls) { Runtime::State<StoreState>().OtherCalls = calls; }

}  // namespace wuguan
