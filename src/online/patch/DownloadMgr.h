// Fetches a text over HTTP, as a task of the TaskManager.
#pragma once

#include <chrono>
#include <string>

#include "online/patch/BaseDef.h"

namespace wuguan::DownloadMgr {

// The text of a failure is its response code. A request that times out is cancelled.
void DownloadText(const std::string& url, BaseDef::CompletedTextHandler onComplete,
                  std::chrono::duration<float> timeout);

}  // namespace wuguan::DownloadMgr
