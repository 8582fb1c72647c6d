import QtQuick
import Engine

Card {
    width: 156; height: 170

    Picture { objectName: "Img_Card"; x: 30; y: 16 }
    Label { objectName: "Text_Name"; y: 122; width: parent.width; centred: true; size: 24 }
}
