import QtQuick
import Engine

Item {
    Backdrop {}
    Item {
        anchors.centerIn: parent
        width: 680; height: 960

        Picture { objectName: "Img_Rays"; x: -20; y: 20; width: 720; height: 720; sprite: "ui_rays" }
        Picture { objectName: "Img_Dizi"; x: 98; y: 110; width: 484; height: 550 }
        Picture {
            x: 140; width: 400
            sprite: "ui_plaque"
            Label { row: "RangerBuySuccessPanel.Title"; anchors.centerIn: parent; size: Theme.titleSize; color: Theme.paper }
        }
        Picture {
            y: 640; width: 680; height: 250
            sprite: "ui_sheet"
            Label { objectName: "Text_Name"; x: 56; y: 42; size: Theme.nameSize; color: Theme.vermilion }
            Paragraph { objectName: "Text_Talk"; row: "RangerBuySuccessPanel.Text_Talk"; x: 56; y: 100; width: 568; size: 30 }
        }
        Label { row: "RangerBuySuccessPanel.Hint"; y: 910; width: 680; centred: true; outlined: true }
    }
}
