import QtQuick
import Engine

Item {
    Backdrop {}
    Sheet {
        titleRow: "MineHangUpPanel.Title"
        height: 900
        Card {
            width: parent.width; height: 240
            Picture { x: 14; y: 14; width: 230; height: 212; sprite: "Landmark_OreShed" }
            Label { objectName: "Text_Level"; row: "MineHangUpPanel.Level"; x: 262; y: 26; size: Theme.nameSize }
            Label { objectName: "Text_Exp"; row: "MineHangUpPanel.Exp"; x: 262; y: 82; size: 24; color: Theme.faded }
            Bar {
                objectName: "Sld_Process"
                x: 262; y: 120; width: 340; height: 32
                Label {
                    objectName: "Text_Process"; row: "MineHangUpPanel.Process"
                    anchors.fill: parent; size: Theme.smallSize; centred: true; outlined: true
                }
            }
            Label { objectName: "Text_Time"; row: "MineHangUpPanel.Time"; x: 262; y: 174 }
        }
        Picture { y: 254; width: parent.width; height: 370; sprite: "ui_inset" }
        ScrollView {
            objectName: "Reward"
            y: 262; width: parent.width; height: 354
            CellGrid { width: parent.width; columns: 4; cellWidth: 148; cellHeight: 164; topPadding: 12 }
        }
        Label { row: "MineHangUpPanel.Hint"; y: 640; width: parent.width; size: 24; centred: true; color: Theme.faded }
        TextButton { objectName: "Btn_Get"; row: "MineHangUpPanel.Get"; colour: "green"; x: 40; y: 696; width: 250 }
        TextButton {
            objectName: "Btn_AdGet"; row: "MineHangUpPanel.AdGet"
            x: 338; y: 696; width: 250
            label.leftPadding: 44
            Picture { x: 26; y: 16; width: 44; height: 44; sprite: "ui_ad" }
        }
    }
}
