import QtQuick
import Engine

// A round button with a glyph, and a caption beneath when it has a `row`.
SinkButton {
    id: button
    property string glyph
    property string row

    width: 108; height: width

    Picture { anchors.fill: parent; sprite: "ui_round" }
    Picture {
        objectName: "Img_Glyph"
        anchors { fill: parent; margins: button.width * 0.18 }
        sprite: button.glyph
    }
    Rectangle {
        visible: caption.text !== ""
        anchors.centerIn: caption
        width: caption.contentWidth + 20; height: 32
        radius: 16
        color: Theme.darkWood
    }
    Label {
        id: caption
        objectName: "Text_Label"
        row: button.row
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: -14 }
        width: button.width + 24
        size: 24
        centred: true
        outlined: true
    }
}
