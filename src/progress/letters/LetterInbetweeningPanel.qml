import QtQuick
import Engine

LetterScene {
    figure: "LetterInbetweening"

    Card {
        objectName: "Img_Talk"
        anchors { centerIn: parent; verticalCenterOffset: 200 }
        width: 620; height: 176
        Picture { x: 20; y: 24; sprite: "HP_1" }
        Paragraph {
            objectName: "Text_Talk"
            x: 166; width: 430; height: parent.height
            verticalAlignment: Text.AlignVCenter
        }
    }
}
