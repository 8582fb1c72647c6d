import QtQuick
import Engine

Blocker {
    Picture { anchors.fill: parent; sprite: "stall_backdrop"; mode: Picture.Cover }
    Item {
        anchors.centerIn: parent
        width: 750; height: 1334

        Button {
            objectName: "Btn_Merchant"
            x: 10; y: 130; width: 300; height: 340
            Picture { anchors.fill: parent; sprite: "BS_MysteryMan" }
        }
        Picture {
            x: 350; y: 150; width: 340
            sprite: "ui_plaque"
            Label { row: "MysteryMenPanel.Title"; anchors.centerIn: parent; size: Theme.titleSize; color: Theme.paper }
        }
        Card {
            x: 316; y: 256; width: 408; height: 150
            Paragraph { row: "MysteryMenPanel.Patter"; anchors { fill: parent; margins: 20 } size: 26; verticalAlignment: Text.AlignVCenter }
        }
        Picture { x: 10; y: 430; sprite: "stall_case" }
        CellGrid { objectName: "Shelves"; x: 20; y: 466; columns: 1; cellWidth: 710; cellHeight: 232; rowSpacing: 6 }

        StallPurse { textName: "Text_Copper"; icon: "icon_copper"; x: 20; y: 26 }
        StallPurse { textName: "Text_Tokens"; icon: "Property_10"; x: 266; y: 26; width: 180 }
        SinkButton {
            objectName: "Btn_AddTime"
            x: 430; y: 16; width: 76; height: 76
            Picture { anchors.centerIn: parent; width: 60; height: 60; sprite: "ui_round" }
            Picture { anchors.centerIn: parent; width: 36; height: 36; sprite: "ui_plus" }
            Ept_RedPoint { detail: "MySteryFree" }
        }
        SinkButton {
            objectName: "Btn_Back"
            x: 652; y: 12; width: 84; height: 84
            Picture { anchors.centerIn: parent; sprite: "ui_close" }
        }
        TextButton {
            objectName: "Btn_Refresh"; row: "MysteryMenPanel.Refresh"; colour: "green"
            x: 60; y: 1216; width: 290; height: 92
            label.leftPadding: 52
            Picture { x: 30; y: 16; width: 52; height: 52; sprite: "Property_10" }
        }
        TextButton {
            objectName: "Btn_Draw"; row: "MysteryMenPanel.Draw"
            x: 400; y: 1216; width: 290; height: 92
            Ept_RedPoint { tree: "Mystery"; searchPath: "1,2" }
        }
    }
    DrawLifeExperiencePanel { objectName: "DrawLifeExperiencePanel"; visible: false; anchors.fill: parent }
}
