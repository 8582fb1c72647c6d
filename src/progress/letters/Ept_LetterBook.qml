import QtQuick
import Engine

Item {
    width: 140; height: 152

    SinkButton {
        objectName: "Btn_Click"
        anchors.fill: parent
        Picture { objectName: "Img_Book"; x: 12; sprite: "Img_Letter0" }
        Label { objectName: "Text_Bookname"; y: 118; width: parent.width; size: 24; centred: true }
    }
}
