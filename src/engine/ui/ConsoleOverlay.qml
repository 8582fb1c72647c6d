import QtQuick
import Engine

Blocker {
    z: 100

    Rectangle { anchors.fill: parent; color: "#e6101418" }
    ScrollView {
        objectName: "Lines"
        anchors { fill: parent; margins: 20; topMargin: 110 }
        Text {
            objectName: "Text_Log"
            width: parent.width
            color: "#d8e6d0"
            font { family: "LXGW WenKai"; pixelSize: 22 }
            textFormat: Text.PlainText
            wrapMode: Text.WrapAnywhere
        }
    }
    Button {
        objectName: "Btn_Close"
        anchors { top: parent.top; right: parent.right }
        width: 110; height: 110
        Text { anchors.centerIn: parent; text: "×"; color: "white"; font.pixelSize: 64 }
    }
}
