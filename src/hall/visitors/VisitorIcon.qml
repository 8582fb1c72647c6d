import QtQuick
import Engine

Item {
    id: icon
    property string row
    property string face

    width: 108; height: 128

    SinkButton {
        objectName: "Btn_Click"
        anchors.fill: parent
        Picture { width: 108; height: 108; sprite: "ui_round" }
        Picture { objectName: "Img_Head"; x: 12; y: 6; width: 84; height: 84 }
        Picture {
            y: 84; width: 108; height: 44
            sprite: icon.face
            Label {
                objectName: "Text_Name"; row: icon.row
                anchors { fill: parent; bottomMargin: 5 }
                size: Theme.smallSize; centred: true; color: Theme.paper
            }
        }
    }
}
