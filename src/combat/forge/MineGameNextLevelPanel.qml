import QtQuick
import Engine

Item {
    Backdrop {}
    Sheet {
        titleRow: "MineGameNextLevelPanel.Title"
        width: 600; height: 520
        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 12; width: 160; height: 160; sprite: "Img_Portal" }
        Paragraph { row: "MineGameNextLevelPanel.Hint"; x: 24; y: 196; width: parent.width - 48; centred: true }
        TextButton {
            objectName: "Btn_NextLevel"; row: "MineGameNextLevelPanel.Next"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
        }
    }
}
