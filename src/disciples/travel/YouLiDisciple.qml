import QtQuick
import Engine

Walker {
    Label {
        id: name
        objectName: "Text_Name"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top }
        width: 200
        size: Theme.smallSize; centred: true; outlined: true
    }
    // At the end of the name, clear of the face.
    Picture {
        objectName: "Img_RedPoint"
        anchors { left: name.horizontalCenter; leftMargin: name.contentWidth / 2 + 2; verticalCenter: name.verticalCenter }
        sprite: "ui_dot"
    }
    Button { objectName: "Btn_Click"; anchors { fill: parent; margins: -10 } countsAsInterface: false }
}
