import QtQuick
import Engine

Item {
    Backdrop {}
    Sheet {
        titleRow: "JubaopengPanel.Title"
        width: 620; height: 700

        Picture { anchors.centerIn: bowl; width: 340; height: 340; sprite: "ui_rays" }
        Picture {
            id: bowl
            objectName: "Img_Bowl"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 20; width: 220; height: 260
            sprite: "S_1_13_1_1"
        }
        Card {
            y: 310; width: parent.width; height: 128
            TextAdapt {
                objectName: "Text_JubaopengMoney"; row: "JubaopengPanel.Text_JubaopengMoney"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 14; size: 48
            }
            Label { objectName: "Text_Time"; row: "JubaopengPanel.Text_Time"; y: 82; width: parent.width; centred: true; size: 24; color: Theme.faded }
        }
        Label { row: "JubaopengPanel.Hint"; y: 452; width: parent.width; centred: true; size: 24; color: Theme.faded }
        TextButton { objectName: "Btn_Get"; row: "JubaopengPanel.Get"; colour: "green"; x: 10; y: 504 }
        TextButton {
            objectName: "Btn_AdGet"; row: "JubaopengPanel.AdGet"
            x: 268; y: 504; width: 270
            label.leftPadding: 52
            Picture { x: 32; y: 16; width: 46; height: 46; sprite: "ui_ad" }
        }
    }
}
