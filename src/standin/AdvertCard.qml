import QtQuick
import Engine

// A handbill for the town's wine shop, over everything else.
Blocker {
    z: 2

    Picture { anchors.fill: parent; sprite: "title_backdrop"; mode: Picture.Cover }
    Rectangle { anchors.fill: parent; color: Theme.dim }
    Sheet {
        titleRow: "AdvertCard.Title"
        closable: false
        width: 640; height: 850
        Column {
            anchors.fill: parent
            spacing: 20
            Picture { anchors.horizontalCenter: parent.horizontalCenter; sprite: "advert_wine" }
            Label { row: "AdvertCard.Slogan"; width: parent.width; size: Theme.titleSize; centred: true; color: Theme.vermilion }
            Paragraph { row: "AdvertCard.Body"; width: parent.width; centred: true }
            Bar { objectName: "Sld_Time"; anchors.horizontalCenter: parent.horizontalCenter; width: 460; colour: "gold" }
            Label { objectName: "Text_Time"; row: "AdvertCard.Time"; width: parent.width; size: 24; centred: true; color: Theme.faded }
        }
    }
    TextButton {
        objectName: "Btn_Skip"
        row: "AdvertCard.Skip"
        colour: "grey"
        anchors { right: parent.right; top: parent.top; margins: 24 }
    }
}
