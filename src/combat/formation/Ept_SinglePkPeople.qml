import QtQuick
import Engine

SinkButton {
    width: 166; height: 222

    FighterCard { state: mark.visible ? "selected" : "" }
    InkTag { objectName: "Text_Level"; row: "Common.Level"; x: 18; y: 96; height: 24; size: Theme.smallSize; margin: 3 }
    Picture {
        id: mark
        objectName: "Img_On"
        x: 0; y: 114; width: 40; height: 40
        sprite: "ui_check"
    }
}
