import QtQuick
import Engine

SinkButton {
    width: 202; height: 250

    Card { anchors.fill: parent }
    Picture { objectName: "Img_Kongfu"; x: 26; y: 14; width: 150; height: 146; opacity: lock.visible ? 0.55 : 1 }
    Picture { id: lock; objectName: "Img_Lock"; x: 152; y: 12; width: 38; height: 38; sprite: "ui_lock" }
    Label { objectName: "Text_Name"; x: 8; y: 162; width: parent.width - 16; height: 38; centred: true; shrinks: true }
    TextAdapt { objectName: "Text_Price"; anchors.horizontalCenter: parent.horizontalCenter; y: 202; height: 34; size: 26 }
    OwnedTag { objectName: "Img_Using"; row: "Btn_Building.Owned"; anchors.bottomMargin: 16 }
}
