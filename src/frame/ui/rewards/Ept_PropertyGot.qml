import QtQuick
import Engine

// An item cell, 112 × 148. It follows a smaller `width`, and is square when it is not `named`.
Item {
    id: cell
    property bool named: true
    // The count is dark on a light tag, rather than light on a dark one.
    property bool tagged: false

    width: 112; height: width + (named ? 36 : 0)

    Item {
        id: box
        width: cell.width; height: cell.width
        Picture { objectName: "Img_Bg"; anchors.fill: parent; sprite: "ColorBg_Common" }
        Figure {
            objectName: "Img_Light"
            visible: false
            figure: "effect_book"
            anchors.centerIn: parent
        }
        Picture { objectName: "Img_Property"; anchors { fill: parent; margins: cell.width * 0.12 } }
        Picture { objectName: "Img_Frame"; anchors.fill: parent; sprite: "EquipmentPZ_6" }
    }
    Item {
        anchors { right: box.right; bottom: box.bottom; rightMargin: 11; bottomMargin: 4 }
        width: 160; height: 32
        Rectangle {
            visible: count.text !== ""
            anchors { right: parent.right; rightMargin: -5; verticalCenter: parent.verticalCenter }
            width: count.contentWidth + 10; height: 28
            radius: 8
            color: cell.tagged ? Theme.paper : "#cc1c1411"
        }
        Label {
            id: count
            objectName: "Text_PropertyNum"
            row: "Ept_PropertyGot.Count"
            anchors.fill: parent
            size: cell.width < 100 ? Theme.smallSize : 24
            horizontalAlignment: Text.AlignRight
            outlined: !cell.tagged
        }
    }
    Item {
        visible: cell.named
        anchors { top: box.bottom; topMargin: 2; horizontalCenter: parent.horizontalCenter }
        width: 160; height: 34
        Label { objectName: "Text_Property"; anchors.fill: parent; size: Theme.smallSize; centred: true }
    }
}
