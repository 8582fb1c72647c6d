import QtQuick
import Engine

// The head is as wide as the card, whatever its width.
Item {
    id: card
    property bool framed: true
    property bool named: true
    property bool outlined: false
    readonly property bool vertical: state === "vertical"

    objectName: "Ept_PropertyDisciple"
    width: 132; height: width + (named ? 34 : 0)

    Item {
        width: card.width; height: width
        Rectangle { anchors { fill: parent; margins: card.width * 0.07 } radius: 12; color: "#d5dfcb" }
        Picture { objectName: "Img_People"; anchors { fill: parent; margins: card.width * 0.08 } }
        Picture { objectName: "Img_Frame"; anchors.fill: parent; visible: card.framed; sprite: "JingJie_0" }
    }
    Label {
        objectName: "Text_Name"
        visible: card.named
        x: card.vertical ? card.width : (card.width - width) / 2
        y: card.vertical ? 0 : card.width
        width: card.vertical ? 34 : Math.max(card.width, 136)
        height: card.vertical ? Math.max(card.height, implicitHeight) : 34
        size: 26
        centred: true
        shrinks: !card.vertical
        outlined: card.outlined
    }
}
