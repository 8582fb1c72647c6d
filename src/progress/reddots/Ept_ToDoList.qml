import QtQuick
import Engine

Item {
    width: 380; height: 76

    SinkButton {
        objectName: "Btn_Click"
        anchors.fill: parent
        Card { anchors.fill: parent }
        Label { objectName: "Text_Des"; x: 18; width: 310; height: parent.height; size: 26; shrinks: true }
        Picture { x: 332; y: 22; width: 32; height: 32; sprite: "ui_arrow" }
    }
}
