import QtQuick
import Engine

Item {
    width: 80; height: 76
    transformOrigin: Item.Bottom

    // Its code tells it when it takes touches and when it lets them through.
    SinkButton {
        objectName: "Btn_Pile"
        width: 80; height: 76
        transformOrigin: Item.Bottom
        countsAsInterface: false
        // Centred on the bottom edge, whichever picture its code gives it.
        Picture { objectName: "Img_Money"; x: (80 - width) / 2; y: 76 - height }
    }
}
