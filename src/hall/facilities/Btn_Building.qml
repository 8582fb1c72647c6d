import QtQuick
import Engine

SinkButton {
    width: 144; height: 156

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: Theme.paper
        border { width: inUse.visible ? 4 : 2; color: inUse.visible ? Theme.jade : "#c9b287" }
    }
    Picture {
        objectName: "Img_Building"
        x: 14; y: 6; width: 116; height: 116
        opacity: lock.visible ? 0.55 : 1
    }
    Label { objectName: "Text_Level"; row: "Common.Level"; x: 8; y: 5; size: Theme.smallSize; color: Theme.faded; style: Text.Outline; styleColor: Theme.paper }
    Picture { id: lock; objectName: "Img_Lock"; x: 106; y: 6; width: 32; height: 32; sprite: "ui_lock" }
    TextAdapt { objectName: "Text_Price"; anchors.horizontalCenter: parent.horizontalCenter; y: 120; height: 30; size: Theme.smallSize }
    OwnedTag { id: inUse; objectName: "Img_Using"; row: "Btn_Building.Using" }
    OwnedTag { objectName: "Img_Unlock"; row: "Btn_Building.Owned"; color: Theme.faded }
}
