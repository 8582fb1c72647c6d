import QtQuick
import Engine

Walker {
    Label {
        objectName: "Text_Name"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top }
        width: 200
        size: Theme.smallSize; centred: true; outlined: true
    }
    Picture { objectName: "Img_RedPoint"; x: 58; y: 4; sprite: "ui_dot" }
    Button { objectName: "Btn_Click"; anchors { fill: parent; margins: -10 } countsAsInterface: false }
}
