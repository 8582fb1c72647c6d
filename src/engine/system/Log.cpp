/*
 * Keeps the latest 200 lines in one process-wide journal and hands each on to the sink or to
 * standard error. One mutex covers both, so lines reach the sink one at a time, in the order kept.
 */
#include "engine/system/Log.h"

#include <cstdio>
#include <deque>
#include <mutex>
#include <utility>

namespace wuguan {
namespace {

constexpr std::size_t kLinesKept = 200;

// Outlives every Runtime, because a start that fails must still be able to say why.
struct Journal {
  // Recursive, because the sink runs with the lock held, and one that logs would otherwise lock
  // itself out.
  std::recursive_mutex mutex;
  Log::Sink sink;
  std::deque<Log::Line> lines;
};

Journal& TheJournal() {
  static Journal journal;
  return journal;
}

}  // namespace

void Log::Write(Level level, std::string text) {
  Journal& journal = TheJournal();
  const std::scoped_lock lock(journal.mutex);
  if (journal.lines.size() == kLinesKept) journal.lines.pop_front();
  const Line& line = journal.lines.emplace_back(Line{level, std::move(text)});
  if (journal.sink) {
    journal.sink(line);
  } else {
    std::fprintf(stderr, "%s%s\n", level == Level::Info ? "" : "[错误] ", line.text.c_str());
  }
}

Log::Sink Log::SetSink(Sink sink) {
  const std::scoped_lock lock(TheJournal().mutex);
  return std::exchange(TheJournal().sink, std::move(sink));
}

std::vector<Log::Line> Log::Recent() {
  const std::scoped_lock lock(TheJournal().mutex);
  return {TheJournal().lines.begin(), TheJournal().lines.end()};
}

}  // namespace wuguan
