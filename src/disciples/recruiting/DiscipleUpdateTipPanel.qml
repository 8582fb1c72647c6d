import QtQuick
import Engine

Item {
    Backdrop { Rectangle { anchors.fill: parent; color: Theme.dim } }
    Item {
        anchors.centerIn: parent
        width: 660; height: 880
        Figure { objectName: "Img_Reveal"; x: 30; width: 600; height: 500 }
        Paragraph { objectName: "Text_Des"; row: "DiscipleUpdateTipPanel.Des"; y: 530; width: 660; size: 32; rich: true; centred: true; color: Theme.paper }
        Item { objectName: "Ept_Test"; TextButton { objectName: "Btn_Test"; row: "DiscipleTestPanel.Title"; x: 190; y: 680; width: 280 } }
        Item {
            objectName: "Ept_SuiPian"
            Paragraph { objectName: "Text_SuiPian"; row: "DiscipleUpdateTipPanel.SuiPian"; y: 650; width: 660; rich: true; centred: true; color: Theme.paper }
            TextButton { objectName: "Btn_Close"; row: "DiscipleUpdateTipPanel.Take"; colour: "green"; x: 60; y: 750 }
            TextButton {
                objectName: "Btn_Ad"; row: "DiscipleUpdateTipPanel.Double"
                x: 360; y: 750
                label.leftPadding: 44
                Picture { x: 20; y: 15; width: 46; height: 46; sprite: "ui_ad" }
            }
        }
    }
}
