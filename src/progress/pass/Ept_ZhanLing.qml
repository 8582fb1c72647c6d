import QtQuick
import Engine

Item {
    component Reward: Item {
        y: 16; width: 92; height: 92
        Ept_PropertyGot { objectName: "Ept_PropertyGot"; width: 92; named: false }
        Picture { objectName: "Img_Lock"; x: -8; y: -8; width: 38; height: 38; sprite: "ui_lock" }
    }

    width: 628; height: 124

    Card {
        objectName: "Trans_Level"
        anchors.fill: parent
        Picture {
            x: 16; y: 26; width: 72; height: 72
            sprite: "ui_round"
            Label { objectName: "Text_Number"; anchors.centerIn: parent; size: 30 }
        }
        Reward { objectName: "Free"; x: 108 }
        Rectangle { x: 218; y: 20; width: 2; height: 84; color: Theme.faded; opacity: 0.4 }
        Reward { objectName: "Paid1"; x: 238 }
        Reward { objectName: "Paid2"; x: 342 }
        TextButton { objectName: "Btn_Get"; row: "Ept_ZhanLing.Get"; x: 450; y: 24; width: 160; height: 78; label.objectName: "Text_Get" }
    }
    Picture {
        objectName: "Trans_BuyLevel"
        anchors.fill: parent
        sprite: "ui_inset"
        Label { objectName: "Text_Offer"; row: "Ept_ZhanLing.Offer"; x: 28; height: parent.height; size: 30 }
        TextAdapt { objectName: "Text_Cost"; x: 320; anchors.verticalCenter: parent.verticalCenter; icon: "icon_yuanbao" }
        TextButton { objectName: "Btn_BuyLevel"; row: "Ept_ZhanLing.Buy"; x: 450; y: 24; width: 160; height: 78; colour: "green" }
    }
}
