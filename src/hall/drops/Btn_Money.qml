import QtQuick
import Engine

Item {
    width: 80; height: 76
    transformOrigin: Item.Bottom

    // A sinking button, written out. Its code tells it when it takes touches and lets them through.
    Button {
        objectName: "Btn_Pile"
        width: 80; height: 76
        transformOrigin: Item.Bottom
        sinks: true
        countsAsInterface: false
        Picture { objectName: "Img_Money"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } }
    }
}
