#include "engine/scene/TemplateLibrary.h"

#include <QDir>
#include <QFontDatabase>
#include <algorithm>
#include <array>

#include "engine/figure/FigureItem.h"
#include "engine/scene/NodeState.h"
#include "engine/scene/TemplateScripts.h"
#include "engine/system/Runtime.h"
#include "engine/system/StartFailure.h"
#include "engine/system/Text.h"
#include "engine/ui/GridItem.h"
#include "engine/ui/PictureItem.h"
#include "engine/ui/ScrollItem.h"
#include "engine/ui/TouchItem.h"

namespace wuguan {
namespace {

template <class Item>
void Offer(const char* name) {
  qmlRegisterType<Item>("Engine", 1, 0, name);
}

// A template built on a picture may declare a `row` of its own for a label inside it. That one does not
// count.
bool NamesARow(const QQuickItem& item) {
  const QMetaObject& picture = PictureItem::staticMetaObject;
  static const QMetaProperty pictureRow = picture.property(picture.indexOfProperty("row"));
  if (picture.cast(&item)) return !pictureRow.read(&item).toString().isEmpty();
  return item.inherits("QQuickText") && !item.property("row").toString().isEmpty();
}

// Qt keeps types and fonts for the whole process.
void PrepareQtOnce() {
  if (!QFontDatabase::applicationFontFamilies(0).isEmpty()) return;
  // The font database keeps the bytes without copying them, so they must outlive this run.
  const auto font = Runtime::Current().Assets().ReadForProcess("font.ttf");
  if (!font || QFontDatabase::addApplicationFontFromData(
                   QByteArray::fromRawData(font->data(), std::ssize(*font))) < 0) {
    throw StartFailure("The game's font is missing from its bundles.");
  }
  AssetStore::Release(*font);
  Offer<TouchItem>("Blocker");
  Offer<ButtonItem>("Button");
  Offer<SinkButtonItem>("SinkButton");
  Offer<ToggleItem>("ToggleBase");
  Offer<SliderItem>("SliderBase");
  Offer<FieldItem>("FieldBase");
  Offer<ScrollItem>("ScrollView");
  Offer<GridItem>("CellGrid");
  Offer<PictureItem>("Picture");
  Offer<FigureItem>("Figure");
}

// A script is named by a property that a template declares. An item of one of these classes as it stands,
// with no property added by its template, has none, and a look-up of a name that it lacks walks through all
// that it has.
bool MayNameAScript(const QQuickItem& item) {
  static const std::array kPlain = {&QQuickItem::staticMetaObject, &PictureItem::staticMetaObject,
                                    &ButtonItem::staticMetaObject, &SinkButtonItem::staticMetaObject,
                                    &FigureItem::staticMetaObject};
  static const bool plainNameNone =
      std::ranges::none_of(kPlain, [](const QMetaObject* of) { return of->indexOfProperty("script") >= 0; });
  return !plainNameNone || std::ranges::find(kPlain, item.metaObject()) == kPlain.end();
}

void AttachScripts(QQuickItem& item) {
  if (MayNameAScript(item)) {
    if (const QVariant script = item.property("script"); script.isValid()) {
      TemplateScripts::Attach(script.toString().toStdString(), NodeOf(&item));
    }
  }
  // A list of Qt's that is not const would copy itself for the walk.
  const QList<QQuickItem*> children = item.childItems();
  for (QQuickItem* child : children) AttachScripts(*child);
}

}  // namespace

TemplateLibrary::TemplateLibrary() {
  PrepareQtOnce();
  for (const QFileInfo& file : QDir(":/templates").entryInfoList({"*.qml"})) {
    templates_[LowerCase(file.baseName().toStdString())].name = file.baseName();
  }
}

bool TemplateLibrary::Has(std::string_view name) const { return templates_.contains(LowerCase(name)); }

QQmlComponent& TemplateLibrary::Prepare(std::string_view name) {
  if (!Has(name)) throw std::runtime_error(fmt::format("缺少模板{}", name));
  Template& entry = templates_[LowerCase(name)];
  if (!entry.component) {
    entry.component =
        std::make_unique<QQmlComponent>(&engine_, QUrl("qrc:/templates/" + entry.name + ".qml"));
  }
  if (entry.component->isError()) throw std::runtime_error(entry.component->errorString().toStdString());
  return *entry.component;
}

Node TemplateLibrary::Instantiate(std::string_view name, QQuickItem& workshop, QQuickItem& parent) {
  QQmlComponent& component = Prepare(name);
  auto* item = qobject_cast<QQuickItem*>(component.beginCreate(engine_.rootContext()));
  if (!item) throw std::runtime_error(fmt::format("模板{}：{}", name, component.errorString().toStdString()));
  item->setParentItem(&workshop);
  item->setParent(&parent);
  component.completeCreate();
  Template& entry = templates_[LowerCase(name)];
  item->setObjectName(entry.name);
  ++entry.copies;
  QObject::connect(item, &QObject::destroyed, &counting_, [&entry] { --entry.copies; });
  Adopt(*item);

  const Node node = NodeOf(item);
  node.SetActive(false);
  item->setParentItem(&parent);
  AttachScripts(*item);
  return node;
}

void TemplateLibrary::DropUnused() {
  for (auto& [key, entry] : templates_) {
    if (entry.copies == 0) entry.component.reset();
  }
  engine_.trimComponentCache();
}

bool TemplateLibrary::Compiled(std::string_view name) const {
  const auto found = templates_.find(LowerCase(name));
  return found != templates_.end() && found->second.component;
}

QVariant TemplateLibrary::ThemeValue(std::string_view name) {
  if (!themeHolder_) {
    QQmlComponent holder(&engine_);
    holder.setData("import QtQuick; QtObject { property QtObject theme: Theme }",
                   QUrl("qrc:/templates/holder"));
    themeHolder_.reset(holder.create());
    if (!themeHolder_) throw std::runtime_error(holder.errorString().toStdString());
  }
  return themeHolder_->property("theme").value<QObject*>()->property(std::string(name).c_str());
}

void TemplateLibrary::Refill(QQuickItem& item) const {
  if (rowFiller && NamesARow(item)) Guarded([&] { rowFiller(NodeOf(&item)); });
  for (QQuickItem* child : item.childItems()) Refill(*child);
}

// Qt tells only whether an item can be seen, not whether it was the one hidden, so each named item that
// starts hidden is uncovered for as long as it takes to ask its children.
void TemplateLibrary::Adopt(QQuickItem& item) const {
  const bool hidden = !item.objectName().isEmpty() && !item.isVisible() && item.parentItem()->isVisible();
  if (hidden) item.setVisible(true);
  if (rowFiller && NamesARow(item)) Guarded([&] { rowFiller(NodeOf(&item)); });
  const QList<QQuickItem*> children = item.childItems();
  for (QQuickItem* child : children) Adopt(*child);
  if (hidden) NodeOf(&item).SetActive(false);
}

}  // namespace wuguan
