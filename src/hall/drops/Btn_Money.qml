import QtQuick
import Engine

Item {
    width: 80; height: 76
    transformOrigin: Item.Bottom

    SinkButton {
        objectName: "Btn_Pile"
        width: 80; height: 76
        transformOrigin: Item.Bottom
        countsAsInterface: false
        // A pile in the air lets touches through to whatever is under it.
        catches: interactable
        Picture { objectName: "Img_Money"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } }
    }
}
