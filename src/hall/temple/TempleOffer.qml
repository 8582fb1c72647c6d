import QtQuick
import Engine

// Somebody who offers a favour for an advert: a lettered figure over Text_Dialogue, Btn_No and Btn_Yes.
Item {
    id: offer
    property string figure
    property string row

    anchors.centerIn: parent
    width: 660; height: 860

    Figure { objectName: "SpineAnim"; figure: offer.figure; x: 30; width: 600; height: 500 }
    Blocker {
        y: 490; width: 660; height: 350
        Picture { anchors.fill: parent; sprite: "ui_sheet" }
        Paragraph { objectName: "Text_Dialogue"; row: offer.row; x: 56; y: 52; width: 548 }
        TextButton { objectName: "Btn_No"; row: "TempleOffer.No"; x: 56; y: 222; width: 230; colour: "green" }
        TextButton {
            objectName: "Btn_Yes"
            row: "TempleOffer.Yes"
            x: 324; y: 222; width: 280
            label.anchors.leftMargin: 64
            Picture { x: 24; y: 12; width: 52; height: 52; sprite: "ui_ad" }
        }
    }
}
