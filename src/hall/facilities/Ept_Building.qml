import QtQuick
import Engine

Item {
    width: 628; height: 230
    transformOrigin: Item.Top

    Card { anchors { fill: parent; bottomMargin: 6 } }
    Rectangle {
        x: 16; y: 12; width: 38; height: 38; radius: 19
        color: Theme.vermilion
        Label { objectName: "TextBuilding"; row: "Ept_Building.TextBuilding"; anchors.centerIn: parent; size: Theme.smallSize; color: Theme.paper }
    }
    Label { objectName: "Text_Name"; x: 64; y: 10; height: 42; size: 30 }
    SinkButton {
        objectName: "Btn_More"
        x: parent.width - width; width: 160; height: 72
        Label { objectName: "Text_More"; row: "Ept_Building.Text_More"; x: 56; y: 10; height: 42; size: 24; color: Theme.faded }
        Item {
            objectName: "Img_More"
            x: 112; y: 17; width: 28; height: 28
            Picture { anchors.fill: parent; sprite: "ui_arrow"; rotation: 90 }
        }
    }
    CellGrid {
        objectName: "BuildingType"
        x: 14; y: 54; width: 600
        columns: 4; cellWidth: 150; cellHeight: 160
    }
}
