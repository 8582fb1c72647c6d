#include "engine/system/RealTimer.h"

#include <QTimer>

#include "engine/system/Log.h"

namespace wuguan {

RealTimer::RealTimer() : timer_(std::make_unique<QTimer>()) {
  timer_->setSingleShot(true);
  QObject::connect(timer_.get(), &QTimer::timeout, [this] {
    // Moved out first, so that the callback may start the next wait.
    auto callback = std::exchange(callback_, {});
    if (callback) Guarded(callback);
  });
}

RealTimer::~RealTimer() = default;

void RealTimer::Start(std::chrono::milliseconds delay, std::function<void()> callback) {
  callback_ = std::move(callback);
  timer_->start(delay);
}

void RealTimer::Stop() {
  timer_->stop();
  callback_ = {};
}

bool RealTimer::Active() const { return timer_->isActive(); }

}  // namespace wuguan
