import QtQuick
import Engine

Item {
    Picture { objectName: "Img_Money"; transformOrigin: Item.Bottom; scale: 1.3; sprite: "Money_Heap" }
}
