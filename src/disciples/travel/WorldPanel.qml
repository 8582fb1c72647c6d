import QtQuick
import Engine

Item {
    id: page
    objectName: "WorldPanel"

    // Stands on the foot of the region's landmark. Its travellers gather beneath its name.
    component Region: Item {
        Picture {
            x: -70; y: 4; width: 140; height: 48
            sprite: "ui_card"
            Label { objectName: "Text_Region"; anchors.fill: parent; size: 26; centred: true }
        }
        CellGrid { objectName: "Markers"; x: -150; y: 52; width: 300; columns: 3; cellWidth: 100; cellHeight: 126; centred: true }
    }
    // In the margins round the map, so that they never cover a place's name.
    component Arrow: Picture { width: 32; height: 32; sprite: "ui_arrow"; tint: "#ff7a5c" }

    Rectangle { anchors.fill: parent; color: Theme.card }
    ScrollView {
        id: view
        objectName: "Img_WorldMap"
        anchors { fill: parent; margins: 36 }
        ScrollView {
            horizontal: true
            width: view.width; height: map.height
            Picture {
                id: map
                sprite: "World_Map"
                Region { objectName: "Liang"; x: 430; y: 560 }
                Region { objectName: "Jing"; x: 680; y: 700 }
                Region { objectName: "Yun"; x: 590; y: 220 }
                Region { objectName: "BeiXiFan"; x: 170; y: 480 }
                Region { objectName: "NanXiFan"; x: 220; y: 850 }
                Region { objectName: "TaWoEr"; x: 270; y: 190 }
                Region { objectName: "FanZhou"; x: 520; y: 940 }
                // Between the names of the northern places, where a note leaves every name readable.
                Picture {
                    objectName: "Ept_NoTraveller"
                    visible: false
                    x: 195; y: 300; width: 470; height: 120
                    sprite: "ui_card"
                    Paragraph { row: "WorldPanel.NoTraveller"; anchors.centerIn: parent; width: parent.width - 40; centred: true; color: Theme.faded }
                }
            }
        }
    }
    Rectangle { anchors.fill: parent; color: "transparent"; radius: 6; border { color: Theme.ink; width: 3 } }
    Rectangle { anchors.fill: view; color: "transparent"; border { color: Theme.ink; width: 2 } }
    Arrow { objectName: "Img_LeftRedArrow"; rotation: 180; anchors { left: parent.left; leftMargin: 2; verticalCenter: parent.verticalCenter } }
    Arrow { objectName: "Img_RightRedArrow"; anchors { right: parent.right; rightMargin: 2; verticalCenter: parent.verticalCenter } }
    Arrow { objectName: "Img_UpRedArrow"; rotation: -90; anchors { top: parent.top; topMargin: 2; horizontalCenter: parent.horizontalCenter } }
    Arrow { objectName: "Img_DownRedArrow"; rotation: 90; anchors { bottom: parent.bottom; bottomMargin: 2; horizontalCenter: parent.horizontalCenter } }
}
