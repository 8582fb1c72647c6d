import QtQuick
import Engine

// A guest's figure is half as large again as the walker, standing on the same bottom edge. The bubble
// stands centred on the walker's top edge. Every guest makes one, so places are values, not anchors.
Walker {
    figureX: -18; figureY: -60; figureWidth: 108; figureHeight: 180

    Item { objectName: "Trans_NormalGuestBuff"; x: 36; y: -10 }
    SinkButton {
        objectName: "Btn_LearnKongfu"
        visible: false
        x: -10; y: -100; width: 92; height: 100
        transformOrigin: Item.Bottom
        countsAsInterface: false

        Picture { objectName: "Img_Kongfu"; sprite: "Guest_Bubble" }
        Picture { objectName: "Img_WantKongfu"; x: 12; y: 10; width: 68; height: 68 }
    }
}
