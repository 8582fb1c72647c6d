// Runs one benchmark of this program in a process of its own, under a tool such as a profiler or a
// virtual display, and hands back the figures that it reports.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace wuguan::ChildRun {

// Whether this process is such a run. Its benchmarks differ from those of the ordinary run.
bool InChild();
// Whether it should open a real window rather than draw offscreen.
bool WantsWindow();
// A number that the parent passed, or 0.
double Number(const std::string& name);
// Hands a figure back to the parent.
void Report(const std::string& name, double value);

// Runs `benchmark` behind `tool` with those numbers and environment, and returns its figures. Raises when
// the run fails.
std::map<std::string, double> Run(const std::vector<std::string>& tool, const std::string& benchmark,
                                  const std::map<std::string, double>& numbers,
                                  const std::map<std::string, std::string>& environment = {});

}  // namespace wuguan::ChildRun
