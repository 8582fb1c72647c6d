import QtQuick
import Engine

Item {
    Backdrop { objectName: "Btn_Mask" }
    Item {
        anchors.centerIn: parent
        CellGrid { objectName: "Strip"; anchors.centerIn: parent; rows: 1; cellWidth: 168; cellHeight: 170 }
    }
    Button {
        objectName: "RewardPanel"
        anchors.centerIn: parent
        width: 700; height: 700
        Picture { anchors.fill: parent; sprite: "ui_sheet" }
        CellGrid { objectName: "Rewards"; x: 36; y: 50; columns: 4; centred: true; cellWidth: 157; cellHeight: 164 }
        TextButton { objectName: "Btn_Again"; row: "DrawPanel.Again"; colour: "green"; x: 80; y: 570 }
        TextButton { objectName: "Btn_Confirm"; row: "Common.Confirm"; x: 380; y: 570 }
    }
    TextButton { objectName: "Btn_Back"; row: "Common.Back"; x: 24; y: 24; width: 160 }
}
