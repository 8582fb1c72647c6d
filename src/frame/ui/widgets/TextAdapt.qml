import QtQuick
import Engine

// A price after its icon. It sizes itself, so centre it with anchors.
Label {
    id: price
    property string icon: "icon_copper"

    leftPadding: size * 1.25 + 6

    Picture {
        anchors.verticalCenter: parent.verticalCenter
        width: price.size * 1.25; height: width
        sprite: price.icon
    }
}
