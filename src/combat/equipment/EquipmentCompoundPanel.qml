import QtQuick
import Engine

Item {
    Backdrop {}
    Sheet {
        titleRow: "EquipmentCompoundPanel.Title"
        height: 1180

        Picture {
            width: 628; height: 350
            sprite: "compound_smithy"
            Picture { objectName: "Img_Glow"; x: 186; y: -34; sprite: "ui_glow" }
            Ept_EquipmentMaterial { objectName: "Ept_EquipmentGet"; x: 258; y: 38; emptyMark: "ui_star_empty"; interactable: false }
            Ept_EquipmentMaterial { objectName: "Ept_EquipmentMaterial1"; x: 108; y: 224 }
            Ept_EquipmentMaterial { objectName: "Ept_EquipmentMaterial2"; x: 258; y: 224 }
            Ept_EquipmentMaterial { objectName: "Ept_EquipmentMaterial3"; x: 408; y: 224 }
        }
        Label { row: "EquipmentCompoundPanel.Hint"; y: 356; width: parent.width; height: 44; centred: true; size: 24; color: Theme.faded }
        Picture {
            y: 404; width: parent.width; height: 556
            sprite: "ui_inset"
            ScrollView {
                anchors { fill: parent; margins: 8 }
                CellGrid { objectName: "Content"; columns: 5; cellWidth: 122; cellHeight: 156; topPadding: 4 }
            }
            EmptyPicture { objectName: "Img_NoEquipment"; sprite: "Property_1101"; row: "EquipmentCompoundPanel.Empty" }
        }
        Item {
            anchors.bottom: parent.bottom
            width: parent.width; height: 100
            Label { objectName: "Text_Capacity"; row: "EquipmentCompoundPanel.Capacity"; x: 8; y: 6; size: 26 }
            TextAdapt { objectName: "Text_Cost"; icon: "icon_yuanbao"; x: 8; y: 50; size: 26 }
            TextButton { objectName: "Btn_AddCapacity"; row: "EquipmentCompoundPanel.AddCapacity"; colour: "green"; x: 190; y: 8; width: 164 }
            TextButton { objectName: "Btn_Compound"; row: "EquipmentCompoundPanel.Compound"; x: 378; y: 8 }
        }
    }
}
