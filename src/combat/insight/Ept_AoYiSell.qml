import QtQuick
import Engine

Item {
    width: 156; height: 196

    SinkButton {
        objectName: "Btn_Buy"
        anchors.fill: parent
        Card { anchors.fill: parent }
        Ept_PropertySkill { x: 30; y: 14 }
        TextAdapt { objectName: "Text_Cost"; anchors.horizontalCenter: parent.horizontalCenter; y: 150; size: 24 }
    }
    Picture {
        objectName: "Img_SoldOut"
        anchors.fill: parent
        sprite: "stall_sold_out"
    }
}
