import QtQuick
import Engine

// Marks a piece that a disciple is wearing. The code shows it.
Rectangle {
    objectName: "Img_Wearing"
    visible: false
    x: -2; y: -2
    width: 82; height: 30
    radius: 8
    color: Theme.jade
    border { color: Theme.ink; width: 2 }

    Label { objectName: "Text_Wearing"; row: "Equipment.Wearing"; anchors.centerIn: parent; size: Theme.smallSize; color: Theme.paper }
}
