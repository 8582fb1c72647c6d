import QtQuick
import Engine

// A lettered title on a dimmed screen, which a tap anywhere closes.
Item {
    property alias figure: title.figure

    Backdrop { objectName: "Btn_Close" }
    Figure { id: title; objectName: "SpineAnim"; anchors { centerIn: parent; verticalCenterOffset: -190 } }
    Label { row: "LetterScene.Continue"; anchors { centerIn: parent; verticalCenterOffset: 470 } outlined: true }
}
