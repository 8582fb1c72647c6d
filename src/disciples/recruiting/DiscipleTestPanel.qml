import QtQuick
import Engine

Item {
    Backdrop {}
    Sheet {
        titleRow: "DiscipleTestPanel.Title"
        closable: false
        width: 660; height: 860
        YardView {
            height: 350
            Figure { objectName: "Img_Recruit"; x: 90; y: 176; scale: 1.9 }
            Card {
                x: 300; y: 70; width: 264; height: 230
                Label { objectName: "Text_Recruit"; row: "DiscipleTestPanel.Recruit"; y: 24; width: parent.width; size: 32; centred: true }
                Ept_PinZhiLevel { objectName: "Ept_Count"; x: 24; y: 90 }
                Ept_PinZhiLevel { objectName: "Ept_Grade"; x: 132; y: 90 }
            }
        }
        AptitudeRow { y: 374 }
        Label { objectName: "Text_Time"; row: "DiscipleTestPanel.Time"; y: 592; width: parent.width; size: 26; centred: true; color: Theme.faded }
        TextButton {
            objectName: "Btn_Ad"; row: "DiscipleTestPanel.Again"; colour: "green"
            x: 30; y: 660
            label.leftPadding: 44
            Picture { x: 20; y: 15; width: 46; height: 46; sprite: "ui_ad" }
        }
        TextButton { objectName: "Btn_Confirm"; row: "DiscipleTestPanel.Confirm"; x: 318; y: 660 }
    }
}
