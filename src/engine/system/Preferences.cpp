#include "engine/system/Preferences.h"

#include <QFile>
#include <QSettings>

#include "engine/system/QtText.h"
#include "engine/system/Runtime.h"

namespace wuguan {
namespace {

QSettings Open() {
  return {ToQt((Runtime::Current().DataFolder() / "Preferences.ini").string()), QSettings::IniFormat};
}

// The store holds the account's id, so it is the owner's alone, like the saves. A rewrite keeps the mode
// that the file has.
bool Flush(QSettings& store) {
  store.sync();
  if (store.status() != QSettings::NoError) return false;
  constexpr auto kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
  return !QFile::exists(store.fileName()) || QFile::permissions(store.fileName()) == kOwnerOnly ||
         QFile::setPermissions(store.fileName(), kOwnerOnly);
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
