import QtQuick
import Engine

Card {
    width: 200; height: 336

    Picture { anchors.centerIn: pile; width: 190; height: 190; sprite: "ui_glow" }
    Picture { id: pile; objectName: "Img_Property"; x: 30; y: 26; width: 140; height: 136 }
    Label { objectName: "Text_Name"; y: 160; width: parent.width; size: 24; centred: true; color: Theme.faded }
    Row {
        y: 194
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 4
        Picture { width: 40; height: 40; sprite: "icon_yuanbao" }
        Label { objectName: "Text_Property"; height: 40; size: 32 }
    }
    TextButton { objectName: "Btn_Pay"; row: "Ept_PayYuanBao.Take"; x: 18; y: 246; width: 164; height: 76 }
    Rectangle {
        objectName: "Ept_Double"
        x: -4; y: -6; width: 116; height: 36
        radius: 10
        color: Theme.vermilion
        border { color: Theme.gold; width: 2 }
        Label { row: "Ept_PayYuanBao.Double"; anchors.centerIn: parent; size: Theme.smallSize; color: Theme.paper }
    }
}
