import QtQuick
import Engine

// The base of every walker's template: a figure standing on the item's bottom edge. What is added to it,
// such as a name or a bubble, does not turn when the figure does.
Item {
    property alias figure: body.figure
    // For a walker whose code scales the figure down, a figure drawn larger than the item and still centred
    // on its bottom edge. Walkers are made by the hundred and never change size, so the figure's place is
    // given as values rather than kept by anchors and bindings.
    property alias figureX: body.x
    property alias figureY: body.y
    property alias figureWidth: body.width
    property alias figureHeight: body.height

    width: 72; height: 120
    transformOrigin: Item.Bottom

    Figure { id: body; objectName: "SkeletonGraphic"; width: 72; height: 120 }
}
