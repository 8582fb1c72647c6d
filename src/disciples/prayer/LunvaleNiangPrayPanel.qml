import QtQuick
import Engine

Item {
    component Seat: SinkButton {
        objectName: "Ept_LunvaleNiangPrayDisciple"
        width: 200; height: 268

        Card { anchors.fill: parent }
        Picture { objectName: "Img_Seat"; x: 34; y: 18; width: 132; height: 132 }
        Item {
            objectName: "Ept_Exist"
            Ept_PropertyDisciple { x: 34; y: 18 }
            Label { objectName: "Text_Lucky"; row: "LunvaleNiangPrayPanel.Luck"; y: 188; width: 200; size: 26; centred: true; color: Theme.vermilion }
        }
        Item {
            objectName: "Ept_Plus"
            Picture { x: 68; y: 52; sprite: "ui_plus" }
            Label { row: "LunvaleNiangPrayPanel.Choose"; y: 172; width: 200; centred: true }
        }
        Item {
            objectName: "Ept_AdPlus"
            Picture { x: 68; y: 52; sprite: "ui_ad" }
            Label { row: "LunvaleNiangPrayPanel.Closed"; y: 172; width: 200; centred: true; color: Theme.faded }
        }
        Label { objectName: "Text_CountDown"; y: 226; width: 200; size: 22; centred: true; color: Theme.jade }
    }

    Backdrop {}
    Sheet {
        titleRow: "LunvaleNiangPrayPanel.Title"
        height: 1040

        Picture { width: 628; height: 380; sprite: "Prayer_Altar" }
        Picture { x: 194; y: 10; width: 240; height: 240; sprite: "ui_glow" }
        Picture { x: 219; y: 14; width: 190; height: 235; sprite: "S_4_9_1_3" }
        Picture {
            objectName: "Img_LunvaleNiangBg"
            x: 258; y: 252; width: 112; height: 112
            Picture { objectName: "Img_LunvaleNiang"; anchors { fill: parent; margins: 10 } }
        }
        Label { objectName: "Text_LunvaleNiangDes"; row: "LunvaleNiangPrayPanel.Wine"; y: 392; width: 628; height: 48; size: 30; centred: true }
        Label { objectName: "Text_NoWine"; row: "LunvaleNiangPrayPanel.NoWine"; y: 392; width: 628; height: 48; centred: true; color: Theme.vermilion }
        Row {
            objectName: "Slots"
            y: 454
            spacing: 14
            Seat {} Seat {} Seat {}
        }
        Paragraph { row: "LunvaleNiangPrayPanel.Hint"; y: 742; width: 628; size: 24; centred: true; color: Theme.faded }
        TextButton { objectName: "Btn_AutoChoice"; row: "LunvaleNiangPrayPanel.Auto"; x: 20; y: 836; width: 278; colour: "green" }
        TextButton { objectName: "Btn_Pray"; row: "LunvaleNiangPrayPanel.Pray"; x: 330; y: 836; width: 278 }
    }
}
