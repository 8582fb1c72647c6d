import QtQuick
import Engine

// Its box is tall, because the smoke in which it vanishes appears well below the box's middle.
Item {
    width: 80; height: 180
    transformOrigin: Item.Bottom

    SinkButton {
        objectName: "Btn_Litter"
        anchors.bottom: parent.bottom
        width: 80; height: 72
        transformOrigin: Item.Bottom
        countsAsInterface: false
        Picture { objectName: "Img_Garbage"; anchors.fill: parent }
    }
}
