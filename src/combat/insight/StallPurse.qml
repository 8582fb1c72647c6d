import QtQuick
import Engine

// How much of one item is owned, at the stall.
Picture {
    property alias icon: token.sprite
    property alias textName: amount.objectName

    width: 230; height: 56
    sprite: "ui_pill"

    Picture { id: token; x: 8; y: 5; width: 46; height: 46 }
    Label { id: amount; anchors { fill: parent; leftMargin: 54; rightMargin: 14 } centred: true; shrinks: true; color: Theme.paper }
}
