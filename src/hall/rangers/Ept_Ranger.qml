import QtQuick
import Engine

Card {
    width: 620; height: 216

    Picture { x: 14; y: 14; width: 144; height: 188; sprite: "ui_inset" }
    Figure { objectName: "People"; x: 41; y: 36; width: 90; height: 150 }
    Label { objectName: "Text_Ranger"; x: 174; y: 12; size: Theme.nameSize }
    Paragraph { objectName: "Text_Talent"; x: 174; y: 60; width: 430; size: 24; color: Theme.faded }
    Label {
        objectName: "Text_BuyCondition"
        row: "Ept_Ranger.Text_BuyCondition"
        x: 174; y: 132; width: 250; height: 68
        size: 24
        rich: true
    }
    TextButton { objectName: "Btn_Buy"; row: "Ept_Ranger.Hire"; x: 436; y: 126; width: 168; height: 76 }
    Item {
        objectName: "Img_Hired"
        x: 436; y: 126; width: 168; height: 76
        Picture { y: 14; width: 48; height: 48; sprite: "ui_check" }
        Label { row: "Ept_Ranger.Hired"; x: 56; height: 76; size: 32; color: Theme.jade }
    }
}
