import QtQuick
import Engine

Item {
    Backdrop {}
    Sheet {
        titleRow: "ChangeEquipmentPanel.Title"
        Label { row: "ChangeEquipmentPanel.Worn"; x: 12; height: 44; color: Theme.wood }
        Ept_Weapon { objectName: "Ept_MyWear"; x: 8; y: 46; state: "selected" }
        Label { row: "ChangeEquipmentPanel.Others"; x: 12; y: 236; height: 44; color: Theme.wood }
        Item {
            anchors { fill: parent; topMargin: 284; leftMargin: 8; rightMargin: 8 }
            ScrollView {
                anchors.fill: parent
                CellGrid { objectName: "Content"; columns: 1; cellWidth: 612; cellHeight: 180; rowSpacing: 12 }
            }
            EmptyPicture { objectName: "Img_NoEquipment"; textName: "Text_NoEquipment"; sprite: "Property_1101"; row: "ChangeEquipmentPanel.Empty" }
        }
    }
}
