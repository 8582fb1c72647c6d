#include "persistence/store/KXSaveGame.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <system_error>

#include "engine/system/Log.h"
#include "engine/system/Runtime.h"
#include "engine/system/StartFailure.h"
#include "engine/system/WorkScope.h"
#include "frame/kit/DataEncryptManager.h"
#include "persistence/seams/SaveTrouble.h"
#include "persistence/store/JsonReader.h"

namespace wuguan {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kPreviousSuffix = "Previous";
constexpr std::string_view kDamagedSuffix = "Damaged";
constexpr std::string_view kJournalSuffix = ".journal";
// What frames alone change is synced at the latest this many seconds of play after it was written.
constexpr double kFramesSyncedWithin = 10;
// Past this length the journal is emptied, once the files that it holds have been synced.
constexpr std::uint64_t kJournalLimit = 2 * 1024 * 1024;
// Seconds of play between two tries of a refused save.
constexpr double kFirstRetry = 1;
constexpr double kLongestRetry = 16;

// A change of one record's file: its new bytes, or nothing to remove it.
struct Change {
  std::optional<std::string> Bytes;
  // Whether the file that it replaces becomes the previous copy.
  bool KeepPrevious = true;

  bool operator==(const Change&) const = default;
};
using Changes = std::map<fs::path, Change>;

// Any run's writes go through these when set; for tests.
FileCalls* otherCalls = nullptr;

void CloseWork() noexcept;
struct StoreState;
void Close(StoreState& state) noexcept;

struct StoreState {
  StoreState() = default;
  StoreState(const StoreState&) = delete;
  StoreState& operator=(const StoreState&) = delete;
  ~StoreState() {
    if (!Opened) return;
    WorkScope::SetCloser(nullptr);
    Close(*this);
    if (Journal >= 0) (otherCalls ? *otherCalls : RealCalls).Close(Journal);
  }

  bool Opened = false;
  FileCalls RealCalls;
  // What the work in progress has changed, and what could not yet be kept. Loads see it first.
  Changes Pending;
  // Set while a caller keeps the changes of the open scope to commit them itself.
  bool Holding = false;
  // The changes that the journal holds and the files not yet, by file, with what the file's previous copy is
  // to hold when they are written out.
  struct Kept {
    Change Latest;
    bool SetPrevious = false;
    std::optional<std::string> Previous;
  };
  std::map<fs::path, Kept> Unwritten;
  // The changes of entries written to the journal since it was last synced; loads see them after the
  // pending ones.
  Changes Written;
  double WrittenSince = 0;
  // Where the journal's last whole entry ends, where its synced part ends, and the journal open at that
  // place, or -1.
  std::uint64_t JournalEnd = 0;
  std::uint64_t SyncedEnd = 0;
  int Journal = -1;
  // The error of the last refused commit, 0 when the disk takes them; when to try again.
  int Refusal = 0;
  double RetryDelay = 0;
  double RetryAt = 0;
};

StoreState& Store() { return Runtime::State<StoreState>(); }
FileCalls& Calls() { return otherCalls ? *otherCalls : Store().RealCalls; }

const fs::path& DataFolder() { return Runtime::Current().DataFolder(); }
fs::path SaveFolder() { return DataFolder() / KXSaveGame::kFolder; }
fs::path JournalFile() { return SaveFolder().concat(kJournalSuffix); }

// The files of the identifiers that a run has named, each found once: the records are loaded and saved again
// and again. Kept for the run, so that what is handed out stays put; paths given whole are not kept.
struct ResolvedFiles {
  static constexpr std::size_t kMostKept = 256;
  std::map<std::string, fs::path, std::less<>> ByIdentifier[2];
};

// `unkept` holds the file of an identifier that is not kept.
const fs::path& Resolve(std::string_view identifier, KXSaveGamePath base, fs::path& unkept) {
  if (identifier.empty()) throw std::invalid_argument("identifier");
  const bool inBundle = base == KXSaveGamePath::DataPath;
  auto& kept = Runtime::State<ResolvedFiles>().ByIdentifier[inBundle ? 1 : 0];
  if (const auto found = kept.find(identifier); found != kept.end()) return found->second;
  if (KXSaveGame::IsFilePath(identifier)) return unkept = identifier;
  const Runtime& runtime = Runtime::Current();
  fs::path file = (inBundle ? runtime.BundleFolder() : runtime.DataFolder()) / identifier;
  if (kept.size() >= ResolvedFiles::kMostKept) return unkept = std::move(file);
  return kept.emplace(identifier, std::move(file)).first->second;
}

// The same file name in the folder next door, so that the save folder holds nothing but records.
fs::path Beside(const fs::path& file, std::string_view folderSuffix) {
  return file.parent_path().concat(folderSuffix) / file.filename();
}

// The journal names files from the data folder, which may be moved as a whole.
std::optional<fs::path> InDataFolder(const fs::path& file) {
  fs::path relative = file.lexically_relative(DataFolder());
  if (relative.empty() || *relative.begin() == "..") return std::nullopt;
  return relative;
}

[[noreturn]] void Fail(int error, std::string_view action, const fs::path& path) {
  throw std::system_error(error, std::generic_category(), fmt::format("{} {}", action, path.string()));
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

std::string_view WithoutMark(std::string_view bytes) {
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  return bytes;
}

std::optional<std::string> Decode(const std::string& bytes) {
  return DataEncryptManager::TryStringDecoder(WithoutMark(std::string_view(bytes)));
}

// What each record's file holds, as last read or written, with its JSON when it decodes. Most loads find a
// record unchanged, and decoding a long one costs far more than reading it; a save starts from what it
// replaces.
struct KnownFile {
  std::string Bytes;
  std::optional<std::string> Json;
};
struct KnownFiles {
  std::map<fs::path, KnownFile> ByFile;
};

const std::string& DecodeOnce(const fs::path& file, const std::string& bytes) {
  static const std::string nothing;
  auto& byFile = Runtime::State<KnownFiles>().ByFile;
  auto known = byFile.find(file);
  if (known == byFile.end() || known->second.Bytes != bytes) {
    known = byFile.insert_or_assign(file, KnownFile{bytes, Decode(bytes)}).first;
  }
  return known->second.Json ? *known->second.Json : nothing;
}

bool Decodes(const fs::path& file) {
  const auto bytes = ReadRecordFile(file);
  return bytes && JsonReader::IsObject(Decode(*bytes).value_or(""));
}

enum class Kind { None, File, Folder, Other };

Kind KindOf(const fs::path& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return Kind::None;
    Fail(errno, "cannot look at", path);
  }
  if (S_ISREG(status.st_mode)) return Kind::File;
  return S_ISDIR(status.st_mode) ? Kind::Folder : Kind::Other;
}

fs::path DamagedFolder() { return SaveFolder().concat(kDamagedSuffix); }

void MakeFolder(const fs::path& folder);

// Moves whatever stands where a file of the store must go, a folder or a leftover of another kind, to the
// damaged files, so that it blocks nothing.
void MoveAside(const fs::path& path) {
  const bool damagedItself = path == DamagedFolder();
  if (!damagedItself) MakeFolder(DamagedFolder());
  const fs::path stem = damagedItself ? path : DamagedFolder() / path.filename();
  for (int number = 1;; ++number) {
    const fs::path aside = fmt::format("{}.{}", stem.string(), number);
    if (KindOf(aside) != Kind::None) continue;
    if (Calls().Rename(path.c_str(), aside.c_str()) != 0) Fail(errno, "cannot move aside", path);
    Log::Error("存档的位置被别的东西占着，已挪到{}", aside.string());
    return;
  }
}

void MakeFolder(const fs::path& folder) {
  const Kind kind = KindOf(folder);
  if (kind == Kind::Folder) return;
  if (kind != Kind::None) MoveAside(folder);
  if (KindOf(folder.parent_path()) == Kind::None) MakeFolder(folder.parent_path());
  if (Calls().MakeFolder(folder.c_str()) != 0 && errno != EEXIST) Fail(errno, "cannot make", folder);
}

// Only a file, or nothing, may stand where a file of the store goes.
void ClearWay(const fs::path& path) {
  if (const Kind kind = KindOf(path); kind == Kind::Folder || kind == Kind::Other) MoveAside(path);
}

std::optional<std::string> ReadFile(const fs::path& path) {
  ClearWay(path);
  return ReadRecordFile(path);
}

std::vector<fs::path> ListFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  if (KindOf(folder) != Kind::Folder) return files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

// Puts one change in place. Deferred, it survives a crash of the game but not yet a power cut.
void Apply(const fs::path& file, const Change& change, Durability durability) {
  const fs::path previous = Beside(file, kPreviousSuffix);
  const fs::path temporary = fs::path(previous).concat(".new");
  MakeFolder(file.parent_path());
  MakeFolder(previous.parent_path());
  ClearWay(file);
  const FileReplacer replacer(Calls(), durability);
  if (!change.Bytes) {
    if (Calls().Remove(file.c_str()) != 0 && errno != ENOENT) Fail(errno, "cannot remove", file);
    if (durability == Durability::Synced) replacer.Sync(file.parent_path());
    return;
  }
  if (change.KeepPrevious) ClearWay(previous);
  ClearWay(temporary);
  replacer.Replace(
      {.Target = file, .Temporary = temporary, .Previous = change.KeepPrevious ? previous : fs::path()},
      *change.Bytes);
}

// The journal: entries one after another, each the whole of one commit. An entry is "WGJ1", the length of
// its body and the body's CRC-32C, each four bytes from the lowest, then the body: the number of changes, and
// for each its kind (0 new bytes, 1 new bytes without a previous copy, 2 removed), its file's path from the
// data folder and its bytes, each with its length before it.
constexpr std::string_view kEntryMark = "WGJ1";
constexpr std::size_t kEntryHead = 12;

// CRC-32C, by the processor's own instruction where it has one, else a byte at a time.
std::uint32_t Crc32cByTable(std::string_view bytes) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> values{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0x82F63B78u ^ (c >> 1) : c >> 1;
      values[n] = c;
    }
    return values;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char byte : bytes) crc = table[(crc ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

#if defined(__x86_64__)
__attribute__((target("sse4.2"))) std::uint32_t Crc32cByInstruction(std::string_view bytes) {
  std::uint64_t crc = 0xFFFFFFFFu;
  std::size_t at = 0;
  for (; at + 8 <= bytes.size(); at += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes.data() + at, sizeof word);
    crc = __builtin_ia32_crc32di(crc, word);
  }
  auto narrow = static_cast<std::uint32_t>(crc);
  for (; at < bytes.size(); ++at)
    narrow = __builtin_ia32_crc32qi(narrow, static_cast<unsigned char>(bytes[at]));
  return ~narrow;
}
#endif

std::uint32_t Crc32(std::string_view bytes) {
#if defined(__x86_64__)
  static const bool instruction = __builtin_cpu_supports("sse4.2");
  if (instruction) return Crc32cByInstruction(bytes);
#endif
  return Crc32cByTable(bytes);
}

void PutNumber(std::string& out, std::uint32_t number) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((number >> shift) & 0xFF));
}

std::optional<std::uint32_t> TakeNumber(std::string_view& in) {
  if (in.size() < 4) return std::nullopt;
  std::uint32_t number = 0;
  for (int i = 3; i >= 0; --i) number = number << 8 | static_cast<unsigned char>(in[i]);
  in.remove_prefix(4);
  return number;
}

std::optional<std::string_view> TakeText(std::string_view& in) {
  const auto length = TakeNumber(in);
  if (!length || in.size() < *length) return std::nullopt;
  const std::string_view text = in.substr(0, *length);
  in.remove_prefix(*length);
  return text;
}

std::string JournalEntry(const Changes& changes) {
  std::size_t size = kEntryHead + 4;
  for (const auto& [file, change] : changes)
    size += 9 + file.native().size() + (change.Bytes ? change.Bytes->size() : 0);
  std::string entry;
  entry.reserve(size);
  entry += kEntryMark;
  entry.append(8, '\0');
  PutNumber(entry, static_cast<std::uint32_t>(changes.size()));
  for (const auto& [file, change] : changes) {
    entry.push_back(static_cast<char>(!change.Bytes ? 2 : change.KeepPrevious ? 0 : 1));
    const std::string name = InDataFolder(file)->generic_string();
    PutNumber(entry, static_cast<std::uint32_t>(name.size()));
    entry += name;
    const std::string_view bytes = change.Bytes ? std::string_view(*change.Bytes) : std::string_view();
    PutNumber(entry, static_cast<std::uint32_t>(bytes.size()));
    entry += bytes;
  }
  const std::string_view body = std::string_view(entry).substr(kEntryHead);
  std::string head;
  PutNumber(head, static_cast<std::uint32_t>(body.size()));
  PutNumber(head, Crc32(body));
  entry.replace(kEntryMark.size(), head.size(), head);
  return entry;
}

// The latest change of each file in the whole entries of the journal; the length of those entries.
// A name in the journal must stay inside the data folder, in a folder of it, since a file's previous copy
// goes in the folder beside its own: an entry that names a file elsewhere, by a root, by "..", or straight in
// the data folder, or that holds a NUL, which the system would take for its end, was not written by the
// store, and ends the journal like a damaged entry.
bool InsideDataFolder(const fs::path& name) {
  if (name.empty() || name.has_root_path() || !name.has_parent_path()) return false;
  if (name.native().find('\0') != std::string::npos) return false;
  return std::ranges::none_of(
      name, [](const fs::path& part) { return part.empty() || part == "." || part == ".."; });
}

std::size_t ReadJournal(std::string_view journal, Changes& latest) {
  std::size_t whole = 0;
  for (std::string_view rest = journal; rest.size() >= kEntryHead && rest.starts_with(kEntryMark);) {
    std::string_view head = rest.substr(kEntryMark.size(), kEntryHead - kEntryMark.size());
    const std::uint32_t length = *TakeNumber(head), crc = *TakeNumber(head);
    if (rest.size() - kEntryHead < length) break;
    std::string_view body = rest.substr(kEntryHead, length);
    if (Crc32(body) != crc) break;
    Changes changes;
    auto count = TakeNumber(body);
    for (; count && *count > 0 && !body.empty(); --*count) {
      const char kind = body.front();
      body.remove_prefix(1);
      const auto name = TakeText(body);
      const auto bytes = TakeText(body);
      if (!name || !bytes || kind < 0 || kind > 2 || !InsideDataFolder(fs::path(*name))) break;
      changes[DataFolder() / fs::path(*name)] = {
          kind == 2 ? std::nullopt : std::optional<std::string>(*bytes), kind == 0};
    }
    if (!count || *count != 0) break;
    for (auto& [file, change] : changes) latest[file] = std::move(change);
    rest.remove_prefix(kEntryHead + length);
    whole += kEntryHead + length;
  }
  return whole;
}

void CloseJournal(StoreState& state) {
  if (state.Journal >= 0) Calls().Close(std::exchange(state.Journal, -1));
}

// Cuts the journal to its whole entries, or empties it. Synced, it is a point from which a start recovers.
void CutJournal(std::uint64_t length, bool synced) {
  CloseJournal(Store());
  const int file = Calls().Extend(JournalFile().c_str(), static_cast<off_t>(length));
  if (file < 0) Fail(errno, "cannot open", JournalFile());
  int error = synced && Calls().Sync(file) != 0 ? errno : 0;
  if (Calls().Close(file) != 0 && error == 0) error = errno;
  if (error != 0) Fail(error, "cannot write", JournalFile());
}

void OpenJournal(StoreState& state) {
  if (state.Journal >= 0) return;
  ClearWay(JournalFile());
  state.Journal = Calls().Extend(JournalFile().c_str(), static_cast<off_t>(state.JournalEnd));
  if (state.Journal < 0) Fail(errno, "cannot open", JournalFile());
}

// Writes the changes to the journal as one entry, which then survives a crash of the game. Throws
// std::system_error when they could not be written. The journal stays open from one commit to the next.
void AppendToJournal(StoreState& state, const Changes& changes) {
  const std::string entry = JournalEntry(changes);
  OpenJournal(state);
  if (const int error = WriteAll(Calls(), state.Journal, entry); error != 0) {
    // What was written of the entry is not an entry; the next one goes in its place.
    try {
      CutJournal(state.JournalEnd, false);
    } catch (const std::system_error&) {
    }
    Fail(error, "cannot write", JournalFile());
  }
  state.JournalEnd += entry.size();
}

// Makes what the journal holds survive a power cut. When that fails, the entries since the last sync may be
// lost: their changes are pending again, to be written with the next commit.
void SyncJournal(StoreState& state) {
  int error = 0;
  try {
    OpenJournal(state);
    if (Calls().Sync(state.Journal) != 0) error = errno;
  } catch (const std::system_error& failure) {
    error = failure.code().value();
  }
  if (error != 0) {
    for (auto& [file, change] : std::exchange(state.Written, {}))
      state.Pending.try_emplace(file, std::move(change));
    try {
      CutJournal(state.SyncedEnd, false);
    } catch (const std::system_error&) {
    }
    state.JournalEnd = state.SyncedEnd;
    Fail(error, "cannot sync", JournalFile());
  }
  state.SyncedEnd = state.JournalEnd;
}

// A whole new file in place of the old one, through a temporary beside the previous copies, or none;
// unsynced.
void PutInPlace(const fs::path& path, const std::optional<std::string>& bytes) {
  ClearWay(path);
  if (!bytes) {
    if (Calls().Remove(path.c_str()) != 0 && errno != ENOENT) Fail(errno, "cannot remove", path);
    return;
  }
  const fs::path temporary = (SaveFolder().concat(kPreviousSuffix) / path.filename()).concat(".new");
  ClearWay(temporary);
  FileReplacer(Calls(), Durability::Deferred).Replace({.Target = path, .Temporary = temporary}, *bytes);
}

// Writes every change that the journal holds into the files, with their previous copies, syncs them and
// their folders, and empties the journal. Until it has done all of that, the journal still holds them.
void WriteOut(StoreState& state) {
  for (const auto& [file, kept] : state.Unwritten) {
    MakeFolder(file.parent_path());
    MakeFolder(Beside(file, kPreviousSuffix).parent_path());
    if (kept.SetPrevious) PutInPlace(Beside(file, kPreviousSuffix), kept.Previous);
    PutInPlace(file, kept.Latest.Bytes);
  }
  const FileReplacer synced(Calls());
  for (const auto& [file, kept] : state.Unwritten) {
    for (const fs::path& copy : {file, Beside(file, kPreviousSuffix)}) {
      if (KindOf(copy) == Kind::File) synced.Sync(copy);
    }
  }
  synced.Sync(SaveFolder());
  synced.Sync(SaveFolder().concat(kPreviousSuffix));
  CutJournal(0, true);
  state.JournalEnd = state.SyncedEnd = 0;
  state.Unwritten.clear();
}

// A committed change waits in memory for the files to be written out. What it replaces becomes the previous
// copy, as the file that its latest save replaced; a removal, or a record put right from its previous copy,
// leaves that copy as it is.
void Keep(StoreState& state, const fs::path& file, Change change) {
  auto [entry, fresh] = state.Unwritten.try_emplace(file);
  StoreState::Kept& kept = entry->second;
  if (change.KeepPrevious && change.Bytes) {
    try {
      kept.Previous = fresh ? ReadFile(file) : kept.Latest.Bytes;
      kept.SetPrevious = true;
    } catch (const std::system_error&) {
      // The old file cannot be read, so it cannot become the previous copy; the record is kept all the same.
    }
  }
  kept.Latest = std::move(change);
}

void Refused(StoreState& state, const std::system_error& error) {
  const int code = error.code().value();
  state.RetryDelay = state.Refusal ? std::min(state.RetryDelay * 2, kLongestRetry) : kFirstRetry;
  if (state.Refusal != code) {
    Log::Error("存档写入失败：{}。{}个存档等着写入，{:g}秒后再试，之后越等越久", error.what(),
               state.Pending.size(), state.RetryDelay);
  }
  state.Refusal = code;
  state.RetryAt = Loop::Current().Time() + state.RetryDelay;
  SaveTrouble::SaveRefused(error.code());
}

void Accepted(StoreState& state) {
  if (state.Refusal == 0) return;
  state.Refusal = 0;
  state.RetryDelay = 0;
  Log::Info("存档又写得进去了，等着的存档都已写入");
}

// Writes every pending change to the journal as one entry and, when `synced` or when frames have waited long
// enough, syncs it: then they are kept for good, and the files follow when the journal is full and at the
// end of the run. Throws std::system_error, and keeps the changes pending, when the journal refuses them.
void Commit(StoreState& state, bool synced = true) {
  if (!state.Pending.empty()) {
    AppendToJournal(state, state.Pending);
    if (state.Written.empty()) state.WrittenSince = Loop::Current().Time();
    for (auto& [file, change] : std::exchange(state.Pending, {})) state.Written[file] = std::move(change);
  }
  if (state.Written.empty()) return;
  if (!synced && Loop::Current().Time() < state.WrittenSince + kFramesSyncedWithin) return;
  SyncJournal(state);
  for (auto& [file, change] : std::exchange(state.Written, {})) Keep(state, file, std::move(change));
  Accepted(state);
  if (state.JournalEnd <= kJournalLimit) return;
  try {
    WriteOut(state);
  } catch (const std::system_error&) {
    // The journal still holds every change; the next commit tries again.
  }
}

// What the outermost piece of work has changed is kept in one commit; a refused one is tried again later,
// less and less often.
void CloseWork() noexcept {
  StoreState& state = Store();
  if ((state.Pending.empty() && state.Written.empty()) || state.Holding) return;
  if (state.Refusal != 0 && Loop::Current().Time() < state.RetryAt) return;
  try {
    Commit(state, WorkScope::Outermost() == WorkScope::Kind::Entry);
  } catch (const std::system_error& error) {
    Refused(state, error);
  } catch (const std::exception& failure) {
    Log::Fault("存档提交出错：{}", failure.what());
  }
}

// At the end of a run the files are synced and the journal emptied, so that the next start has nothing to
// complete: a file damaged after that is set aside like any other, not put right from the journal.
void Close(StoreState& state) noexcept {
  try {
    if (!state.Pending.empty() || !state.Written.empty()) {
      try {
        Commit(state);
      } catch (const std::system_error& error) {
        Log::Error("游戏结束时仍有{}个存档没能写入：{}", state.Pending.size(), error.what());
        return;
      }
    }
    if (state.Pending.empty() && !state.Unwritten.empty()) WriteOut(state);
  } catch (const std::exception& failure) {
    Log::Error("游戏结束时存档没能同步：{}", failure.what());
  }
}

// A change on its own, outside any piece of work, is kept at once or throws.
void Stage(const fs::path& file, Change change) {
  StoreState& state = Store();
  if (!InDataFolder(file)) {
    Apply(file, change, Durability::Synced);
    return;
  }
  if (WorkScope::Open()) {
    state.Pending[file] = std::move(change);
    return;
  }
  const auto known = state.Pending.find(file);
  const std::optional<Change> before =
      known == state.Pending.end() ? std::nullopt : std::optional<Change>(known->second);
  state.Pending[file] = std::move(change);
  try {
    Commit(state);
  } catch (const std::system_error& error) {
    if (before) {
      state.Pending[file] = *before;
    } else {
      state.Pending.erase(file);
    }
    Refused(state, error);
    throw;
  }
}

// The bytes of a record's file as the game now sees them: those of a change in memory, which stay until the
// next save, or else the file's, read into `fromDisk`. A record is loaded far more often than it is saved,
// and its bytes are not copied for that.
const std::optional<std::string>& Current(const fs::path& file, std::optional<std::string>& fromDisk) {
  const StoreState& state = Store();
  if (const auto change = state.Pending.find(file); change != state.Pending.end())
    return change->second.Bytes;
  if (const auto change = state.Written.find(file); change != state.Written.end())
    return change->second.Bytes;
  if (const auto kept = state.Unwritten.find(file); kept != state.Unwritten.end())
    return kept->second.Latest.Bytes;
  return fromDisk = ReadFile(file);
}

// The same for its previous copy.
std::optional<std::string> CurrentPrevious(const fs::path& file) {
  const StoreState& state = Store();
  if (const auto kept = state.Unwritten.find(file);
      kept != state.Unwritten.end() && kept->second.SetPrevious) {
    return kept->second.Previous;
  }
  return ReadFile(Beside(file, kPreviousSuffix));
}

// A record that starts afresh, or is deleted, must not later fall back to the one it followed.
void ForgetPrevious(const fs::path& file) {
  const fs::path previous = Beside(file, kPreviousSuffix);
  if (Calls().Remove(previous.c_str()) != 0 && errno != ENOENT) Fail(errno, "cannot remove", previous);
  if (const auto kept = Store().Unwritten.find(file); kept != Store().Unwritten.end()) {
    kept->second.SetPrevious = false;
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
void SetAside(const fs::path& file, const std::string& bytes) {
  const fs::path stem = Beside(file, kDamagedSuffix);
  MakeFolder(stem.parent_path());
  for (int number = 1;; ++number) {
    const fs::path aside = fmt::format("{}.{}", stem.string(), number);
    if (KindOf(aside) != Kind::None) continue;
    FileReplacer(Calls()).Write(aside, bytes);
    return;
  }
}

// A start after a crash or a power cut finds the journal's entries, the last perhaps cut short, and the
// files as they were then. Each file that the whole entries hold is put in place and synced; the journal is
// cut to its whole entries, so that the next one follows them.
void Recover(StoreState& state) {
  ClearWay(JournalFile());
  const auto journal = ReadWholeFile(JournalFile());
  const FileReplacer synced(Calls());
  if (!journal) {
    CutJournal(0, true);
    synced.Sync(DataFolder());
    return;
  }
  Changes latest;
  const std::size_t whole = ReadJournal(*journal, latest);
  int rewritten = 0;
  for (const auto& [file, change] : latest) {
    if (ReadFile(file) == change.Bytes) {
      if (change.Bytes) synced.Sync(file);
      continue;
    }
    Apply(file, change, Durability::Synced);
    ++rewritten;
  }
  synced.Sync(SaveFolder());
  if (whole != journal->size()) CutJournal(whole, true);
  synced.Sync(DataFolder());
  state.JournalEnd = state.SyncedEnd = whole;
  if (rewritten > 0) Log::Info("按存档日志补全了{}个存档", rewritten);
}

}  // namespace

bool KXSaveGame::LoadJson(std::string_view identifier, const std::function<void(std::string_view)>& read,
                          KXSaveGamePath base) {
  fs::path unkept;
  const fs::path& file = Resolve(identifier, base, unkept);
  Open();
  std::optional<std::string> fromDisk;
  const std::optional<std::string>& bytes = Current(file, fromDisk);
  if (bytes && TryRead(file, *bytes, read)) return true;
  Runtime::State<KnownFiles>().ByFile.erase(file);

  const fs::path previous = Beside(file, kPreviousSuffix);
  if (bytes) {
    SetAside(file, *bytes);
    if (const auto copy = CurrentPrevious(file); copy && TryRead(previous, *copy, read)) {
      Stage(file, {.Bytes = *copy, .KeepPrevious = false});
      return true;
    }
    Stage(file, {.Bytes = std::nullopt});
  }
  ForgetPrevious(file);
  return false;
}

void KXSaveGame::SaveJson(std::string_view identifier, const std::string& json, KXSaveGamePath base) {
  fs::path unkept;
  const fs::path& file = Resolve(identifier, base, unkept);
  Open();
  auto& known = Runtime::State<KnownFiles>().ByFile;
  const auto last = known.find(file);
  const bool lastDecoded = last != known.end() && last->second.Json;
  if (lastDecoded && *last->second.Json == json) return;
  std::string bytes =
      std::string(kByteOrderMark) +
      (lastDecoded ? DataEncryptManager::StringEncoder(json, *last->second.Json,
                                                       WithoutMark(std::string_view(last->second.Bytes)))
                   : DataEncryptManager::StringEncoder(json));
  Stage(file, {.Bytes = bytes});
  // The next load of what was just written need not decode it.
  known.insert_or_assign(file, KnownFile{std::move(bytes), json});
}

bool KXSaveGame::Holds(std::string_view identifier, std::string_view json, KXSaveGamePath base) {
  const KnownFiles* known = Runtime::Find<KnownFiles>();
  if (!known) return false;
  fs::path unkept;
  const auto last = known->ByFile.find(Resolve(identifier, base, unkept));
  return last != known->ByFile.end() && last->second.Json && *last->second.Json == json;
}

bool KXSaveGame::IsFilePath(std::string_view identifier) {
  return fs::path(identifier).is_absolute() && identifier.find('\0') == std::string_view::npos;
}

void KXSaveGame::Open() {
  StoreState& state = Store();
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
  MakeFolder(folder);
  MakeFolder(fs::path(folder).concat(kPreviousSuffix));
  Recover(state);
  WorkScope::SetCloser(&CloseWork);
  state.Opened = true;
}

void KXSaveGame::Close() {
  // The state is ended as the run's end would end it, and a new one takes its place.
  if (StoreState* state = Runtime::Find<StoreState>()) {
    std::destroy_at(state);
    std::construct_at(state);
  }
  if (KnownFiles* known = Runtime::Find<KnownFiles>()) known->ByFile.clear();
}

void KXSaveGame::Together(const std::function<void()>& work) {
  StoreState& state = Store();
  if (WorkScope::Open()) return work();
  Open();
  const Changes before = state.Pending;
  try {
    const WorkScope scope;
    state.Holding = true;
    work();
  } catch (...) {
    state.Holding = false;
    state.Pending = before;
    throw;
  }
  state.Holding = false;
  try {
    Commit(state);
  } catch (const std::system_error& error) {
    state.Pending = before;
    Refused(state, error);
    throw;
  }
}

std::vector<SaveFileText> KXSaveGame::ReadAllFiles() {
  std::map<fs::path, std::optional<std::string>> files;
  for (const fs::path& file : ListFiles(SaveFolder())) files[file] = ReadRecordFile(file);
  if (const auto* state = Runtime::Find<StoreState>()) {
    for (const auto& [file, kept] : state->Unwritten) {
      if (file.parent_path() == SaveFolder()) files[file] = kept.Latest.Bytes;
    }
    for (const auto& [file, change] : state->Written) {
      if (file.parent_path() == SaveFolder()) files[file] = change.Bytes;
    }
    for (const auto& [file, change] : state->Pending) {
      if (file.parent_path() == SaveFolder()) files[file] = change.Bytes;
    }
  }
  std::vector<SaveFileText> texts;
  for (const auto& [file, bytes] : files) {
    if (bytes) texts.push_back({file.filename().string(), WithoutMark(*bytes)});
  }
  return texts;
}

void KXSaveGame::DeleteAllFiles() {
  Together([] {
    for (const SaveFileText& file : ReadAllFiles()) Stage(SaveFolder() / file.Name, {.Bytes = std::nullopt});
  });
  Runtime::State<KnownFiles>().ByFile.clear();
  for (const fs::path& copy : ListFiles(SaveFolder().concat(kPreviousSuffix))) {
    ForgetPrevious(SaveFolder() / copy.filename());
  }
  for (auto& [file, kept] : Store().Unwritten) kept.SetPrevious = false;
}

std::optional<std::string> KXSaveGame::PeekJson(std::string_view fileName) {
  const fs::path file = SaveFolder() / fileName;
  std::optional<std::string> fromDisk;
  const std::optional<std::string>& bytes =
      Runtime::Find<StoreState>() ? Current(file, fromDisk) : (fromDisk = ReadRecordFile(file));
  if (!bytes) return std::nullopt;
  return Decode(*bytes).value_or("");
}

void KXSaveGame::UseFileCalls(FileCalls* calls) { otherCalls = calls; }

}  // namespace wuguan
