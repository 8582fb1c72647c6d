/*
 * Starts this program again behind a tool and passes data through environment variables and a
 * scratch file. Run sets the variables in the forked child only, so the parent's own environment
 * stays as it was. In the child, InChild, WantsWindow and Number read them, and Report writes the
 * figures that Run parses once the child has ended.
 */
#include "ChildRun.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/system/TemporaryFolder.h"

namespace wuguan::ChildRun {
namespace {

// The file for the figures, and the numbers, as NAME=VALUE separated by commas.
constexpr char kFiguresVariable[] = "WUGUAN_BENCH_FIGURES";
constexpr char kNumbersVariable[] = "WUGUAN_BENCH_NUMBERS";
constexpr char kWindowVariable[] = "WUGUAN_BENCH_WINDOW";

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

bool InChild() { return !Variable(kFiguresVariable).empty(); }

bool WantsWindow() { return !Variable(kWindowVariable).empty(); }

double Number(const std::string& name) {
  // The added commas let the first and last entries match like the others: "queue=32" becomes
  // ",queue=32,", and the search for ",queue=" cannot hit the tail of a longer name. The 2 below
  // skips the comma and the equals sign, and atof stops at the next comma.
  const std::string numbers = "," + Variable(kNumbersVariable) + ",";
  const auto at = numbers.find("," + name + "=");
  return at == std::string::npos ? 0 : std::atof(numbers.c_str() + at + name.size() + 2);
}

void Report(const std::string& name, double value) {
  // Appending keeps the figures of earlier calls. A name must hold no whitespace, since Run splits
  // on it; 17 digits bring a double back unchanged.
  std::ofstream(Variable(kFiguresVariable), std::ios::app)
      << name << ' ' << fmt::format("{:.17g}", value) << '\n';
}

std::map<std::string, double> Run(const std::vector<std::string>& tool, const std::string& benchmark,
                                  const std::map<std::string, double>& numbers,
                                  const std::map<std::string, std::string>& environment) {
  const TemporaryFolder scratch;
  const std::filesystem::path figures = scratch.Path() / "figures";
  const std::filesystem::path output = scratch.Path() / "output";
  std::string numberList;
  for (const auto& [name, value] : numbers)
    numberList += fmt::format("{}{}={:g}", numberList.empty() ? "" : ",", name, value);

  std::vector<std::string> arguments = tool;
  // Resolved here because, once the tool runs, /proc/self/exe would name the tool instead.
  arguments.push_back(std::filesystem::read_symlink("/proc/self/exe").string());
  // The ending also admits names with a suffix, such as "/iterations:1", but not longer names.
  arguments.push_back("--benchmark_filter=^" + benchmark + "(/|$)");
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot start a run of its own");
  if (child == 0) {
    setenv(kFiguresVariable, figures.c_str(), 1);
    setenv(kNumbersVariable, numberList.c_str(), 1);
    if (environment.contains("QT_QPA_PLATFORM")) setenv(kWindowVariable, "1", 1);
    for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
    if (std::freopen(output.c_str(), "w", stdout) && std::freopen(output.c_str(), "a", stderr)) {
      std::vector<char*> argv;
      for (std::string& argument : arguments) argv.push_back(argument.data());
      argv.push_back(nullptr);
      execvp(argv[0], argv.data());
    }
    // Reached only if redirection or execvp fails; _exit skips the exit handlers and buffers
    // copied from the parent.
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  std::map<std::string, double> reported;
  std::ifstream file(figures);
  std::string name;
  for (double value = 0; file >> name >> value;) reported[name] = value;
  // An exit status of 0 without figures also counts as a failure.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || reported.empty()) {
    std::ifstream said(output);
    const std::string tail(std::istreambuf_iterator<char>(said), {});
    throw std::runtime_error(fmt::format("{} failed: {}", arguments.front(),
                                         tail.substr(tail.size() > 600 ? tail.size() - 600 : 0)));
  }
  return reported;
}

}  // namespace wuguan::ChildRun
