import QtQuick
import Engine

Item {
    Backdrop { Rectangle { anchors.fill: parent; color: Theme.dim } }
    Item {
        anchors.centerIn: parent
        width: 660; height: 860
        Picture { x: 10; y: -30; width: 640; height: 640; sprite: "ui_rays" }
        Picture { objectName: "Img_Disciple"; x: 110; y: 20; width: 440; height: 500 }
        Picture {
            y: 550; width: 660; height: 230
            sprite: "ui_sheet"
            Paragraph { objectName: "Text_Content"; x: 56; y: 80; width: 548; size: 32; centred: true }
            Picture {
                x: 160; y: -34
                sprite: "ui_plaque"
                Label { objectName: "Text_Name"; anchors.centerIn: parent; size: Theme.nameSize; color: Theme.paper }
            }
        }
        Label { row: "OpeningAnimationPanel.Next"; y: 810; width: 660; centred: true; outlined: true }
    }
}
