import QtQuick
import Engine

// A framed head. Its name hangs below its box.
Item {
    id: head
    property bool named: true

    width: 108; height: width

    Rectangle { anchors { fill: parent; margins: 5 } radius: 14; color: Theme.paper }
    Picture { objectName: "Img_People"; anchors { fill: parent; margins: 6 } }
    Picture { objectName: "Img_Frame"; anchors.fill: parent; sprite: "JingJie_1" }
    Picture { objectName: "Img_Wuxing"; x: -8; y: -8; width: 40; height: 40 }
    Label {
        objectName: "Text_Name"
        opacity: head.named ? 1 : 0
        anchors { top: parent.bottom; horizontalCenter: parent.horizontalCenter }
        size: 24
    }
}
