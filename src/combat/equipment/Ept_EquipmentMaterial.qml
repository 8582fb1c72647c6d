import QtQuick
import Engine

SinkButton {
    id: place
    property string emptyMark: "ui_plus"

    width: 112; height: 112

    Picture {
        objectName: "Img_Empty"
        anchors.fill: parent
        sprite: "ColorBg_Common"
        Picture { anchors.fill: parent; sprite: "EquipmentPZ_1" }
        Picture { anchors.centerIn: parent; width: 52; height: 52; sprite: place.emptyMark }
    }
    Ept_Equipment { named: false }
    WearingTag {}
}
