import QtQuick
import Engine

Item {
    Backdrop {}
    Sheet {
        titleRow: "AddLunvaleNiangPrayPanel.Title"
        width: 660; height: 780

        ScrollView {
            objectName: "Disciples"
            anchors.fill: parent
            CellGrid { width: parent.width; cellWidth: 188; cellHeight: 240; columnSpacing: 12; rowSpacing: 12; columns: 3 }
        }
        EmptyHint { objectName: "Ept_NoDisciple"; row: "AddLunvaleNiangPrayPanel.Empty" }
    }
}
