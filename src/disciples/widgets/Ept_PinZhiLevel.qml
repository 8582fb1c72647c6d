import QtQuick
import Engine

Item {
    id: word

    objectName: "Ept_PinZhiLevel"
    width: 108; height: width

    Picture { objectName: "Img_Shadow"; anchors.fill: parent }
    Picture { objectName: "Img_Word"; anchors.fill: parent }
    Item {
        y: word.height / 2; width: word.width; height: word.height / 2
        clip: true
        Picture { objectName: "Img_WordFoot"; y: -parent.y; width: word.width; height: word.height }
    }
}
