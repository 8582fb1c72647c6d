/*
 * Sets Qt up and drives the Loop from a timer in Qt's event queue. ProcessEvents and
 * ProcessEventsUntil serve the same queue without that timer, so by themselves they do not step
 * the loop.
 */
#include "engine/system/Platform.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>
#include <clocale>

#include "engine/system/Log.h"
#include "engine/system/Loop.h"

namespace wuguan {
namespace {

constexpr int kFrameMilliseconds = 16;
constexpr int kPollMilliseconds = 2;

void LogQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  // The game uses no runtime folder.
  if (message.contains("XDG_RUNTIME_DIR")) return;
  const bool harmless = type == QtDebugMsg || type == QtInfoMsg;
  // Severity is tested first, so a debug message that mentions a .qml file is still Info.
  Log::Write(harmless                   ? Log::Level::Info
             : message.contains(".qml") ? Log::Level::Fault
                                        : Log::Level::Error,
             message.toStdString());
}

}  // namespace

// The variables and the message handler must be in place before the application is made, because
// Qt picks its platform and may already log during construction. Qt keeps the reference to argc,
// so argc and argv must outlive this object.
Platform::Platform(int& argc, char** argv, Mode mode) {
  if (mode == Mode::Headless) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
  }
  // Drawing reads the game's own objects, so it stays on the game's thread.
  qputenv("QSG_RENDER_LOOP", "basic");
  qputenv("QML_DISABLE_DISK_CACHE", "1");
  qInstallMessageHandler(LogQtMessage);
  QCoreApplication::setApplicationName("wuguan");
  application_ = std::make_unique<QGuiApplication>(argc, argv);
  // Qt has just adopted the user's locale, and stored numbers must not.
  std::setlocale(LC_NUMERIC, "C");
}

Platform::~Platform() = default;

void Platform::Run(Loop& loop) {
  QElapsedTimer sinceLastFrame;
  QTimer frames;
  frames.setTimerType(Qt::PreciseTimer);
  QObject::connect(&frames, &QTimer::timeout, [&] {
    const std::chrono::duration<double> elapsed = std::chrono::nanoseconds(sinceLastFrame.nsecsElapsed());
    // Restarted before the step, so the time that the step takes counts towards the next frame.
    sinceLastFrame.start();
    loop.Step(elapsed.count());
    if (loop.Quitting()) QCoreApplication::quit();
  });
  // Tied to the timer, so the connection ends when Run returns and the captured loop is not used
  // afterwards.
  QObject::connect(application_.get(), &QGuiApplication::applicationStateChanged, &frames,
                   [&loop, paused = false](Qt::ApplicationState state) mutable {
                     // Going from inactive to hidden changes nothing here, so the loop hears of
                     // one pause only.
                     if (paused != (state != Qt::ApplicationActive)) loop.SetPaused(paused = !paused);
                   });
  sinceLastFrame.start();
  frames.start(kFrameMilliseconds);
  QGuiApplication::exec();
}

void Platform::ProcessEvents() {
  QCoreApplication::processEvents();
  // Objects given to deleteLater may otherwise wait for an event loop that is not running.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool Platform::ProcessEventsUntil(const std::function<bool()>& done, double seconds) {
  const QDeadlineTimer deadline(static_cast<qint64>(seconds * 1000));
  QTimer wake;
  // Waiting for events can block for good when none come; this timer ends the wait so that the
  // condition and the deadline are looked at again.
  wake.start(kPollMilliseconds);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  return true;
}

}  // namespace wuguan
