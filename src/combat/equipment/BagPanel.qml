import QtQuick
import Engine

Item {
    Backdrop {}
    Sheet {
        titleRow: "BagPanel.Title"
        Picture { anchors.fill: parent; sprite: "ui_inset" }
        ScrollView {
            anchors { fill: parent; margins: 8 }
            CellGrid { objectName: "Content"; columns: 5; cellWidth: 122; cellHeight: 160; topPadding: 4 }
        }
        EmptyPicture { objectName: "Text_Empty"; sprite: "glyph_bag"; row: "BagPanel.Empty" }
    }
}
