import QtQuick
import Engine

// The ground of every fight's screen: the ring and its crowd. Children go in the middle 750 by 1334, where the
// ring's floor runs from y 400 to 570, moved down by `drop`.
Blocker {
    id: scene
    property int drop: 0
    default property alias content: middle.data

    anchors.fill: parent

    // Sky and paving, for whatever the picture leaves of a long screen.
    Rectangle { anchors.fill: parent; color: "#cfc3a3" }
    Rectangle { width: parent.width; height: parent.height / 4; color: "#dfe6cf" }
    Picture { anchors { centerIn: parent; verticalCenterOffset: scene.drop } sprite: "Place_Arena" }
    Item { id: middle; anchors.centerIn: parent; width: 750; height: 1334 }
}
