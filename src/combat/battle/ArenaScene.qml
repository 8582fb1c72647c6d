import QtQuick
import Engine

// The ground of every fight's screen: the ring and its crowd. Children go in the middle 750 by 1334, where the
// ring's floor runs from y 400 to 570, moved down by `drop`. A screen that `stretches` has its middle run from
// the top of a long screen to its bottom instead, with the ring where it would be at the top of a short one;
// `extra` is how much longer than 1334 it then is.
Blocker {
    id: scene
    property int drop: 0
    property bool stretches: false
    readonly property real extra: stretches ? Math.max(0, height - 1334) : 0
    default property alias content: middle.data

    anchors.fill: parent

    // Sky and paving, for whatever the picture leaves of a long screen.
    Rectangle { anchors.fill: parent; color: "#cfc3a3" }
    Rectangle { width: parent.width; height: parent.height / 4; color: "#dfe6cf" }
    Picture { anchors { centerIn: parent; verticalCenterOffset: scene.drop - scene.extra / 2 } sprite: "Place_Arena" }
    Item {
        id: middle
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter }
        width: 750; height: 1334 + scene.extra
    }
}
