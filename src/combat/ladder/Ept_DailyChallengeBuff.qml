import QtQuick
import Engine

Item {
    width: 264; height: 260

    SinkButton {
        objectName: "Btn_Click"
        anchors.fill: parent
        Card { anchors.fill: parent }
        Card {
            objectName: "Ept_Choice"
            anchors.fill: parent
            state: "selected"
            Picture { x: 192; y: 10; sprite: "ui_check" }
        }
        Picture { objectName: "Img_Buff"; row: "LadderBuff"; x: 72; y: 26; width: 120; height: 120 }
        Label { objectName: "Text_Buff"; row: "Ladder.Buff"; y: 152; width: parent.width; height: 90; size: 32; centred: true }
    }
}
