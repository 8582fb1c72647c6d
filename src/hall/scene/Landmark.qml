import QtQuick
import Engine

// Something that stands in a scene cell and can be tapped. `foot` is where it meets the ground, with y up,
// and is its pivot, so that it sorts for depth among the walkers.
SinkButton {
    property point foot
    property alias sprite: picture.sprite
    // The picture's shadow reaches this far below the foot.
    readonly property int shadow: 14

    x: foot.x - width / 2; y: -foot.y - height
    width: picture.implicitWidth; height: picture.implicitHeight - shadow
    transformOrigin: Item.Bottom
    countsAsInterface: false

    Picture { id: picture; objectName: "Img_Landmark" }
}
