import QtQuick
import Engine

// A window onto the hall's gate and yard, for figures to stand in.
Rectangle {
    id: view
    default property alias content: front.data

    width: parent.width
    color: Theme.darkWood
    radius: 6

    Item {
        anchors { fill: parent; margins: 4 }
        clip: true
        Picture { x: (parent.width - width) / 2; y: -330; width: 1000; height: 1700; sprite: "Place_Hall" }
        Picture { x: (parent.width - width) / 2; y: 85; width: 1000; height: 240; sprite: "Place_HallGate" }
        Rectangle { anchors.fill: parent; color: Theme.paper; opacity: 0.5 }
    }
    Item { id: front; anchors.fill: parent }
}
