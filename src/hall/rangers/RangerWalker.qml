import QtQuick
import Engine

Walker {
    Item {
        objectName: "Ept_Away"
        Rectangle { x: 31; y: 40; width: 10; height: 80; color: Theme.wood; border { color: Theme.ink; width: 2 } }
        Picture {
            x: -24; y: 14; width: 120; height: 50
            sprite: "Place_Sign"
            Label { row: "RangerWalker.Away"; anchors.fill: parent; size: 22; centred: true; color: Theme.paper }
        }
    }
    Rectangle { objectName: "Img_Plate"; x: -16; y: -70; width: 104; height: 58; radius: 10; color: Theme.dim }
    Label { objectName: "Text_Name"; x: -24; y: -68; width: 120; size: 22; centred: true; color: Theme.paper }
    Item {
        objectName: "Go_CountDown"
        SliderBase {
            id: bar
            objectName: "SL_CountDown"
            x: -16; y: -38; width: 104; height: 26
            Picture { anchors.fill: parent; sprite: "ui_bar_back" }
            Picture {
                objectName: "Img_SliderColor"
                visible: bar.value > 0
                width: Math.round(26 + 78 * bar.value); height: 26
                sprite: "Ranger_BarFill"
            }
            Label { objectName: "Text_CountDown"; row: "RangerWalker.Text_CountDown"; anchors.fill: parent; size: 22; centred: true; outlined: true }
        }
    }
    Label { objectName: "Ept_Unpaid"; row: "RangerWalker.Unpaid"; x: -24; y: -40; width: 120; size: 22; centred: true; color: Theme.gold }
    Ept_RedPoint { tree: "Ranger"; searchPath: "1,1" }
    Button { objectName: "Btn_Click"; x: -4; y: -10; width: 80; height: 130; countsAsInterface: false }
}
