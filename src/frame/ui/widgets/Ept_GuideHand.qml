import QtQuick
import Engine

// The finger tip is at the pivot of Trans_Hand.
Item {
    Picture { objectName: "Img_Ring"; width: 96; height: 96; sprite: "ui_ring" }
    Item {
        objectName: "Trans_Hand"
        width: 1; height: 1
        transformOrigin: Item.TopLeft
        Picture { objectName: "Img_Hand"; width: 96; height: 96; sprite: "ui_hand" }
    }
}
