import QtQuick
import Engine

// The detail of a facility or a manual: its picture on a glow, what it does, its terms and the buy button.
Sheet {
    id: sheet
    property string pictureName
    property string nameName
    property string effectName
    property string effectRow
    property string conditionName
    property string buyRow

    component Facts: Card {
        property alias heading: heading.row
        property alias words: words

        width: parent.width; height: words.implicitHeight + 32
        Label { id: heading; x: 28; y: 16; color: Theme.vermilion }
        Paragraph { id: words; x: 120; y: 16; width: parent.width - 140; rich: true }
    }

    width: 620; height: column.height + 112

    Column {
        id: column
        width: parent.width
        spacing: 14

        Item {
            width: parent.width; height: 250
            Picture { anchors.centerIn: parent; width: 300; height: 300; sprite: "ui_glow" }
            Picture { objectName: sheet.pictureName; anchors.centerIn: parent; width: 300; height: 240 }
        }
        Label { objectName: sheet.nameName; width: parent.width; centred: true; size: Theme.nameSize }
        Facts { heading: "PurchaseSheet.Effect"; words { objectName: sheet.effectName; row: sheet.effectRow } }
        Facts { heading: "PurchaseSheet.Terms"; words { objectName: sheet.conditionName; row: "PurchaseSheet.Condition" } }
        TextButton {
            objectName: "Btn_Buy"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 280
            row: sheet.buyRow
            label.objectName: "Text_Buy"
        }
    }
}
