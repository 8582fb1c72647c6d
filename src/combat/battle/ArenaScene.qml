import QtQuick
import Engine

// The ground of every fight's screen: the ring and its crowd. Children go in the middle 750 by 1334, where the
// ring's floor runs from y 400 to 570, moved down by `drop`.
Blocker {
    id: scene
    property int drop: 0
    default property alias content: middle.data

    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: Theme.darkWood }
    Picture { anchors { centerIn: parent; verticalCenterOffset: scene.drop } sprite: "Place_Arena" }
    Item { id: middle; anchors.centerIn: parent; width: 750; height: 1334 }
}
