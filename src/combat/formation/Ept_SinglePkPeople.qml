import QtQuick
import Engine

SinkButton {
    width: 166; height: 222

    FighterCard { state: mark.visible ? "selected" : "" }
    Label { objectName: "Text_Level"; row: "Common.Level"; x: 26; y: 88; size: Theme.smallSize; outlined: true }
    Picture {
        id: mark
        objectName: "Img_On"
        x: 0; y: 114; width: 40; height: 40
        sprite: "ui_check"
    }
}
