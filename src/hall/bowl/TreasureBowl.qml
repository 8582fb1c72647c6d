import QtQuick
import Engine

// Lies over the bowl's picture, with a board above it that tells what has gathered.
Button {
    anchors { fill: parent; topMargin: -60 }
    countsAsInterface: false

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 152; height: 72
        sprite: "Place_Sign"
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 9; spacing: 4
            Picture { anchors.verticalCenter: parent.verticalCenter; width: 24; height: 24; sprite: "Money_Coin" }
            Label { objectName: "Text_JuBaoPeng"; size: 24; color: Theme.gold }
        }
        Label {
            objectName: "Text_JuBaoPengTime"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 36; size: Theme.smallSize; color: Theme.paper
        }
    }
}
