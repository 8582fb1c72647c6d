import QtQuick
import Engine

// A faded picture over the reason why a list is empty. The code shows it.
Column {
    property alias sprite: picture.sprite
    property alias row: reason.row
    property alias textName: reason.objectName

    visible: false
    anchors.centerIn: parent
    width: parent.width - 80
    spacing: 20

    Picture { id: picture; anchors.horizontalCenter: parent.horizontalCenter; width: 128; height: 128; grey: true; opacity: 0.6 }
    Paragraph { id: reason; width: parent.width; centred: true; color: Theme.faded }
}
