import QtQuick
import Engine

Item {
    width: 600; height: 112

    SinkButton {
        objectName: "Btn_ReplyLetter"
        anchors.fill: parent
        Picture { anchors.fill: parent; sprite: "ui_button_green" }
        Label {
            objectName: "Text_Title"
            row: "Ept_LetterChoice.Title"
            x: 28; height: 104
            size: Theme.nameSize; color: Theme.gold
        }
        Label {
            objectName: "Text_Content"
            x: 90; width: 486; height: 104
            wrapMode: Text.Wrap; color: Theme.paper
        }
    }
}
