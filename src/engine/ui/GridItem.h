#pragma once

#include <QQuickItem>

namespace wuguan {

// Centres each of its shown children in a cell of one size, and grows to hold them. With `columns` it fills
// row by row, with `rows` column by column, and with neither it takes as many columns as fit its width.
class GridItem : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(float cellWidth MEMBER cellWidth NOTIFY changed)
  Q_PROPERTY(float cellHeight MEMBER cellHeight NOTIFY changed)
  Q_PROPERTY(float columnSpacing MEMBER columnSpacing NOTIFY changed)
  Q_PROPERTY(float rowSpacing MEMBER rowSpacing NOTIFY changed)
  Q_PROPERTY(float leftPadding MEMBER leftPadding NOTIFY changed)
  Q_PROPERTY(float topPadding MEMBER topPadding NOTIFY changed)
  // Space below the last row.
  Q_PROPERTY(float bottomPadding MEMBER bottomPadding NOTIFY changed)
  Q_PROPERTY(int columns MEMBER columns NOTIFY changed)
  Q_PROPERTY(int rows MEMBER rows NOTIFY changed)
  // Centres a last row that is not full.
  Q_PROPERTY(bool centred MEMBER centred NOTIFY changed)
  Q_PROPERTY(bool arranges MEMBER arranges NOTIFY changed)

 public:
  GridItem();

  float cellWidth = 100, cellHeight = 100;
  float columnSpacing = 0, rowSpacing = 0;
  float leftPadding = 0, topPadding = 0, bottomPadding = 0;
  int columns = 0, rows = 0;
  bool centred = false;
  bool arranges = true;

 signals:
  void changed();

 protected:
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  void updatePolish() override;
};

}  // namespace wuguan
