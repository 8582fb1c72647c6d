import QtQuick
import Engine

Item {
    Backdrop {}
    Item {
        anchors.centerIn: parent
        width: 680; height: 900

        Figure { objectName: "SpineAnim"; figure: "DialogueMessenger"; anchors.horizontalCenter: parent.horizontalCenter }
        Blocker {
            y: 500; width: parent.width; height: 400
            Picture { anchors.fill: parent; sprite: "ui_sheet" }
            Label { objectName: "Text_Chapter"; row: "DialogueMessengerPanel.Chapter"; y: 44; width: parent.width; centred: true; color: Theme.vermilion }
            Paragraph { objectName: "Text_Dialogue"; x: 56; y: 100; width: 568; size: 30 }
            Row {
                y: 262
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 32
                RewardCells { cellSize: 84 }
                TextButton { objectName: "Btn_Open"; row: "DialogueMessengerPanel.Open" }
            }
        }
    }
}
