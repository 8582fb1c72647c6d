import QtQuick
import Engine

// Its box is tall, because the smoke in which it vanishes appears well below the box's middle. The litter
// stands on its bottom edge; a pile is made for every guest who drops one, so places are values.
Item {
    width: 80; height: 180
    transformOrigin: Item.Bottom

    SinkButton {
        objectName: "Btn_Litter"
        y: 108; width: 80; height: 72
        transformOrigin: Item.Bottom
        countsAsInterface: false
        Picture { objectName: "Img_Garbage"; width: 80; height: 72 }
    }
}
