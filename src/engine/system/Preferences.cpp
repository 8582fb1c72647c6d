#include "engine/system/Preferences.h"

#include <QSettings>

#include "engine/system/QtText.h"
#include "engine/system/Runtime.h"

namespace wuguan {
namespace {

QSettings Open() {
  return {ToQt((Runtime::Current().DataFolder() / "Preferences.ini").string()), QSettings::IniFormat};
}

bool Flush(QSettings& store) {
  store.sync();
  return store.status() == QSettings::NoError;
}

}  // namespace

std::optional<std::string> Preferences::Get(std::string_view key) {
  const QVariant value = Open().value(ToQt(key));
  if (!value.isValid()) return std::nullopt;
  return value.toString().toStdString();
}

bool Preferences::Set(std::string_view key, std::string_view value) {
  QSettings store = Open();
  store.setValue(ToQt(key), ToQt(value));
  return Flush(store);
}

bool Preferences::Remove(std::string_view key) {
  QSettings store = Open();
  store.remove(ToQt(key));
  return Flush(store);
}

}  // namespace wuguan
