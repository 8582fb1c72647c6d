import QtQuick
import Engine

Item {
    Blocker {
        anchors { centerIn: parent; verticalCenterOffset: 540 }
        width: 660; height: 136

        Card { anchors.fill: parent; state: "selected" }
        Picture { x: 22; anchors.verticalCenter: parent.verticalCenter; width: 84; height: 84; sprite: "ui_ad" }
        Label { row: "SeeAdPanel.Title"; x: 120; y: 24; size: 32 }
        Label { row: "SeeAdPanel.Hint"; x: 120; y: 74; size: 24; color: Theme.faded }
        TextButton {
            objectName: "Btn_Buy"
            row: "Advert.Watch"
            anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
            width: 180
        }
    }
}
