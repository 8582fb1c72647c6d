import QtQuick
import Engine

// The place of one facility, named "PositionN". Its pivot is its `foot`. Children go on the picture, and are
// switched on when the slot is first furnished, as is the button of a slot that `catches` touches.
SinkButton {
    id: slot
    property point foot
    property size box
    default property alias fittings: picture.data

    x: foot.x - width / 2; y: -foot.y - height
    width: box.width; height: box.height - 14
    transformOrigin: Item.Bottom
    catches: false
    interactable: false
    countsAsInterface: false

    Picture {
        visible: picture.sprite === "image_empty"
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom; verticalCenterOffset: -10 }
        sprite: "Place_EmptySlot"
    }
    Picture { id: picture; objectName: "Img_Facility"; width: slot.box.width; height: slot.box.height; sprite: "image_empty" }
}
