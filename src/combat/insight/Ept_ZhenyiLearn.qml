import QtQuick
import Engine

Item {
    property alias dot: point.detail

    width: 120; height: 124

    SinkButton {
        objectName: "Btn_Slot"
        anchors.fill: parent
        Picture {
            x: 13; width: 94; height: 94
            sprite: "ui_inset"
            Picture { objectName: "Img_Reading"; visible: false; anchors.fill: parent; sprite: "ui_card_selected" }
            Picture { objectName: "Img_Card"; anchors { fill: parent; margins: 6 } }
            Picture { objectName: "Img_Plus"; anchors.centerIn: parent; width: 48; height: 48; sprite: "ui_plus" }
            Picture { objectName: "Img_Lock"; anchors.centerIn: parent; width: 48; height: 48; sprite: "ui_lock" }
            Picture { objectName: "Img_Finish"; x: 52; y: 52; width: 48; height: 48; sprite: "ui_check" }
            Ept_RedPoint { id: point }
        }
        Label { objectName: "Text_Name"; y: 94; width: parent.width; height: 30; size: Theme.smallSize; centred: true }
    }
    SinkButton {
        objectName: "Btn_Delete"
        x: 52; y: -14; width: 72; height: 72
        Picture { x: 28; y: 6; width: 40; height: 40; sprite: "ui_close" }
    }
}
