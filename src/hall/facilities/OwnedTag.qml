import QtQuick
import Engine

// Stands at the foot of a shop entry, in place of the price of something that is owned.
Rectangle {
    property alias row: words.row

    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 7 }
    width: words.implicitWidth + 32; height: 30; radius: 15
    color: Theme.jade

    Label { id: words; anchors.centerIn: parent; size: Theme.smallSize; color: Theme.paper }
}
