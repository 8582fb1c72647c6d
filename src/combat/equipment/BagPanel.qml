import QtQuick
import Engine

Item {
    Backdrop {}
    Sheet {
        titleRow: "BagPanel.Title"
        Picture { anchors.fill: parent; sprite: "ui_inset" }
        ScrollView {
            objectName: "Cells"
            anchors { fill: parent; margins: 8 }
            // Each card, 148 high, sits in the middle of a 160 high row.
            CellGrid {
                objectName: "Content"
                width: columns * cellWidth
                columns: 5; cellWidth: 122; cellHeight: 148; rowSpacing: 12; topPadding: 10; bottomPadding: 6
            }
        }
        EmptyPicture { objectName: "Text_Empty"; sprite: "glyph_bag"; row: "BagPanel.Empty" }
    }
}
