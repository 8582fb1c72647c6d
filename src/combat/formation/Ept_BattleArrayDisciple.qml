import QtQuick
import Engine

Button {
    id: place
    property string number

    width: 132; height: 220

    Picture {
        objectName: "Img_Platform"
        y: 150
        sprite: "Formation_Platform"
        Label { text: place.number; y: 38; width: parent.width; height: 28; size: Theme.smallSize; centred: true; outlined: true }
    }
    Picture { objectName: "Ept_Empty"; x: 34; y: 92; sprite: "ui_plus"; opacity: 0.75 }
    Item {
        objectName: "Ept_Lock"
        anchors.fill: parent
        Picture { x: 34; y: 108; sprite: "ui_lock" }
        InkTag { objectName: "Text_Lock"; row: "Formation.Locked"; anchors.horizontalCenter: parent.horizontalCenter; y: 50; size: Theme.smallSize; centred: true }
    }
    Item {
        objectName: "Ept_Disciple"
        anchors.fill: parent
        Figure { objectName: "Fig_Disciple"; x: 20; y: 6; width: 102; height: 170 }
        Picture { objectName: "Img_Wuxing"; x: -4; y: 6; width: 34; height: 34 }
        InkTag { objectName: "Text_Name"; x: 2; y: 42; size: Theme.smallSize; lineHeight: 0.9; margin: 3 }
    }
}
