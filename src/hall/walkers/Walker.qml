import QtQuick
import Engine

// The base of every walker's template: a figure standing on the item's bottom edge. What is added to it,
// such as a name or a bubble, does not turn when the figure does.
Item {
    property alias figure: body.figure
    // For a walker whose code scales the figure down.
    property real enlarged: 1

    width: 72; height: 120
    transformOrigin: Item.Bottom

    Figure {
        id: body
        objectName: "SkeletonGraphic"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: parent.width * parent.enlarged; height: parent.height * parent.enlarged
    }
}
