/*
 * Reaches the clipboard and the standard folders through Qt, and keeps a generated id in the
 * preferences. The clipboard and ProgramFolder need the application object to exist first.
 */
#include "engine/system/Device.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QUuid>

#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "engine/system/QtText.h"

namespace wuguan {

std::string Device::UniqueId() {
  constexpr std::string_view kKey = "DeviceId";
  if (auto stored = Preferences::Get(kKey)) return *stored;
  std::string id = QUuid::createUuid().toString(QUuid::Id128).toStdString();
  // A failed save is only logged, and the caller still gets the new id.
  if (!Preferences::Set(kKey, id)) Log::Error("设备标识保存失败");
  return id;
}

void Device::SetClipboard(std::string_view text) { QGuiApplication::clipboard()->setText(ToQt(text)); }

std::string Device::Clipboard() { return QGuiApplication::clipboard()->text().toStdString(); }

std::filesystem::path Device::ProgramFolder() { return QCoreApplication::applicationDirPath().toStdString(); }

std::filesystem::path Device::UserDataFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
}

}  // namespace wuguan
