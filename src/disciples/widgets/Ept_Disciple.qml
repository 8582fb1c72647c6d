import QtQuick
import Engine

SinkButton {
    id: card

    objectName: "Ept_Disciple"
    width: 150; height: 226

    Card { anchors.fill: parent; state: card.state }
    Ept_PropertyDisciple { x: 13; y: 26; width: 124 }
    Picture {
        objectName: "Img_PinZhiFrame"
        x: 4; y: 2; width: 72; height: 40
        Label { objectName: "Text_PinZhi"; anchors.fill: parent; size: 22; centred: true; outlined: true }
    }
    Picture { objectName: "Img_Wuxing"; x: 102; y: 108; width: 44; height: 44 }
    Rectangle {
        objectName: "Img_On"
        visible: false
        x: 6; y: 114; width: 34; height: 34; radius: 8
        color: Theme.vermilion
        border { color: Theme.ink; width: 2 }
        Label { row: "Ept_Disciple.On"; anchors.fill: parent; size: 22; centred: true; color: Theme.paper }
    }
    Ept_RedPoint { tree: "Disciple"; searchPath: "1,2,1" }
    Label { objectName: "Text_Level"; row: "Common.Level"; x: 12; y: 184; size: 22; color: Theme.vermilion }
    Label {
        objectName: "Text_Lucky"
        row: "Ept_Disciple.Lucky"
        anchors { right: parent.right; rightMargin: 12 }
        y: 184; size: 22; color: Theme.faded
    }
}
