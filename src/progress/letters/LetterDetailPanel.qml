import QtQuick
import Engine

Item {
    Backdrop {}
    Sheet {
        titleRow: "LetterDetailPanel.Title"
        Picture { anchors.fill: parent; sprite: "ui_inset" }
        ScrollView {
            id: view
            objectName: "LetterShow"
            anchors { fill: parent; margins: 14 }
            Button {
                objectName: "Btn_Hurry"
                width: view.width; height: Math.max(view.height, lines.height)
                Column {
                    id: lines
                    width: parent.width
                    spacing: 14
                    Column { objectName: "Pages"; spacing: 14 }
                    Column { objectName: "Choices"; spacing: 10 }
                    Label {
                        objectName: "Text_Ending"
                        row: "LetterDetailPanel.Ending"
                        visible: false
                        width: parent.width; height: 72
                        size: 32; centred: true; color: Theme.vermilion
                    }
                }
            }
        }
    }
}
