import QtQuick
import Engine

// Lies over the bowl's picture, with a board above it that tells what has gathered, or names the bowl while
// it is empty.
Button {
    anchors { fill: parent; topMargin: -60 }
    countsAsInterface: false

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 152; height: 72
        sprite: "Place_Sign"
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            // Alone in the middle while the bowl is empty and its board says only what it is.
            y: time.visible ? 9 : 22; spacing: 4
            Picture { anchors.verticalCenter: parent.verticalCenter; width: 24; height: 24; sprite: "Money_Coin" }
            Label { objectName: "Text_JuBaoPeng"; size: 24; color: Theme.gold }
        }
        Label {
            id: time
            objectName: "Text_JuBaoPengTime"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 36; size: Theme.smallSize; color: Theme.paper
        }
    }
}
