// The save store's system calls, done for real and followed by a model of what a power cut would leave: for
// each file the bytes that were last synced, and for each folder the names that it held when it was last
// synced. It can refuse one call, and keeps what a kill and a power cut would have left at that moment.
#pragma once

#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/system/FileReplacer.h"

namespace wuguan {

namespace fs = std::filesystem;

class ShadowDisk : public FileCalls {
 public:
  // Calls are counted from 1; call `faultAt` fails with `error`, or only leaves its snapshots when `error` is
  // 0. `atFault` runs just before that call, while the disk is as the call found it.
  ShadowDisk(const fs::path& root, long faultAt, int error, std::function<void()> atFault)
      : root_(root),
        journal_(fs::path(root / "SaveData").concat(".journal")),
        faultAt_(faultAt),
        error_(error),
        atFault_(std::move(atFault)) {
    current_[root_] = std::make_shared<Node>(Node{.folder = true});
    for (const auto& entry : fs::recursive_directory_iterator(root_)) {
      auto node = std::make_shared<Node>(Node{.folder = entry.is_directory()});
      if (entry.is_regular_file()) node->data = node->synced = *ReadWholeFile(entry.path());
      current_[entry.path()] = node;
    }
    durable_ = current_;
  }

  long Calls() const { return calls_; }
  bool Faulted() const { return calls_ >= faultAt_; }

  // Writes into `folder` what the volume would hold after a power cut now.
  void WriteDurable(const fs::path& folder) const {
    for (const auto& [path, node] : durable_) {
      const fs::path relative = path.lexically_relative(root_);
      bool reachable = true;
      for (fs::path parent = path.parent_path(); parent != root_ && reachable;
           parent = parent.parent_path()) {
        reachable = durable_.contains(parent);
      }
      if (!reachable) continue;
      if (node->folder) {
        fs::create_directories(folder / relative);
      } else {
        fs::create_directories((folder / relative).parent_path());
        FileCalls real;
        FileReplacer(real, Durability::Deferred).Write(folder / relative, node->synced);
      }
    }
  }

  // Run when something has been written to the journal, as a commit does first, and when it is synced.
  std::function<void()> onJournalWritten, onJournalSynced;

  int Create(const char* path) override {
    if (Due()) return -1;
    const int file = FileCalls::Create(path);
    if (file >= 0) Opened(file, path)->data.clear();
    return file;
  }
  int Extend(const char* path, off_t length) override {
    if (Due()) return -1;
    const int file = FileCalls::Extend(path, length);
    if (file < 0) return file;
    Opened(file, path)->data.resize(static_cast<std::size_t>(length));
    return file;
  }
  int OpenToSync(const char* path) override {
    if (Due()) return -1;
    const int file = FileCalls::OpenToSync(path);
    if (file >= 0) open_[file] = path;
    return file;
  }
  std::ptrdiff_t Write(int file, std::string_view bytes) override {
    if (Due()) return -1;
    const std::ptrdiff_t written = FileCalls::Write(file, bytes);
    if (written > 0) NodeOf(file).data.append(bytes.substr(0, static_cast<std::size_t>(written)));
    if (written > 0 && open_.at(file) == journal_ && onJournalWritten) onJournalWritten();
    return written;
  }
  // Nothing reaches the real disk sooner: a test needs the model, not the platters.
  int Sync(int file) override {
    if (Due()) return -1;
    const fs::path& path = open_.at(file);
    Node& node = NodeOf(file);
    if (!node.folder) {
      node.synced = node.data;
      if (path == journal_ && onJournalSynced) onJournalSynced();
      return 0;
    }
    std::erase_if(durable_, [&](const auto& entry) { return entry.first.parent_path() == path; });
    for (const auto& [name, child] : current_) {
      if (name.parent_path() == path) durable_[name] = child;
    }
    return 0;
  }
  int Close(int file) override {
    const bool due = Due();
    FileCalls::Close(file);
    open_.erase(file);
    return due ? -1 : 0;
  }
  int Link(const char* existing, const char* added) override {
    if (Due()) return -1;
    const int result = FileCalls::Link(existing, added);
    if (result == 0) current_[added] = current_.at(existing);
    return result;
  }
  int Rename(const char* from, const char* to) override {
    if (Due()) return -1;
    const int result = FileCalls::Rename(from, to);
    if (result != 0) return result;
    const fs::path source = from;
    std::map<fs::path, std::shared_ptr<Node>> moved;
    for (auto entry = current_.begin(); entry != current_.end();) {
      const fs::path relative = entry->first.lexically_relative(source);
      if (entry->first == source || (!relative.empty() && *relative.begin() != "..")) {
        moved[entry->first == source ? fs::path(to) : fs::path(to) / relative] = entry->second;
        entry = current_.erase(entry);
      } else {
        ++entry;
      }
    }
    for (auto& [path, node] : moved) current_[path] = node;
    return 0;
  }
  int Remove(const char* path) override {
    if (Due()) return -1;
    const int result = FileCalls::Remove(path);
    if (result == 0) current_.erase(path);
    return result;
  }
  int MakeFolder(const char* path) override {
    if (Due()) return -1;
    const int result = FileCalls::MakeFolder(path);
    if (result == 0) current_[path] = std::make_shared<Node>(Node{.folder = true});
    return result;
  }

 private:
  struct Node {
    bool folder = false;
    std::string data, synced;
  };

  bool Due() {
    if (++calls_ != faultAt_) return false;
    if (atFault_) atFault_();
    if (error_ == 0) return false;
    errno = error_;
    return true;
  }

  Node* Opened(int file, const fs::path& path) {
    open_[file] = path;
    auto& node = current_[path];
    if (!node) node = std::make_shared<Node>();
    return node.get();
  }
  Node& NodeOf(int file) { return *current_.at(open_.at(file)); }

  fs::path root_, journal_;
  long faultAt_;
  int error_;
  std::function<void()> atFault_;
  long calls_ = 0;
  std::map<int, fs::path> open_;
  std::map<fs::path, std::shared_ptr<Node>> current_, durable_;
};

}  // namespace wuguan
