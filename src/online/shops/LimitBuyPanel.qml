import QtQuick
import Engine

Item {
    component Offer: Card {
        id: offer
        property string way
        property int number
        property string action
        property string colour: "red"

        width: parent.width; height: 148
        Ept_PropertyGot { objectName: "Ept_Property" + offer.number; x: 18; y: 20; width: 108; named: false }
        Label {
            objectName: "Text_" + offer.way + "Buy"
            row: "LimitBuyPanel." + offer.way
            x: 142; width: 310; height: parent.height
            size: 26
            lineHeight: 1.15
            rich: true
        }
        TextButton {
            objectName: "Btn_" + offer.way + "Buy"
            row: offer.action
            colour: offer.colour
            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
            width: 156
        }
    }

    Backdrop {}
    Sheet {
        titleRow: "LimitBuyPanel.Title"
        height: 820
        Column {
            anchors.fill: parent
            spacing: 14
            Label { objectName: "Text_Owned"; row: "LimitBuyPanel.Owned"; width: parent.width; height: 52; centred: true }
            Offer { way: "Free"; number: 4; action: "LimitBuyPanel.Claim"; colour: "green" }
            Offer { way: "Ad"; number: 3; action: "Advert.Watch"; colour: "green" }
            Offer { way: "Money"; number: 1; action: "LimitBuyPanel.Buy" }
            Offer { way: "Ingot"; number: 2; action: "LimitBuyPanel.Buy" }
        }
    }
}
