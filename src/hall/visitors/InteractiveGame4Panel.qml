import QtQuick
import Engine

GuestSheet {
    titleRow: "InteractiveGame4Panel.Title"
    gameHeight: 600

    Picture { width: 628; height: 450; sprite: "ui_inset" }
    Picture { x: 94; y: 4; width: 440; height: 440; sprite: "ui_rays" }
    Picture { x: 110; y: 350; sprite: "Money_Pile" }
    Picture { x: 430; y: 340; sprite: "Money_Heap" }
    SinkButton {
        objectName: "Btn_click"
        width: 628; height: 450
        Figure { objectName: "Img_Guest"; anchors { fill: parent; topMargin: 50; bottomMargin: 26 } }
    }
    Label { objectName: "Text_Earned"; row: "InteractiveGame4Panel.Earned"; y: 468; width: parent.width; size: Theme.nameSize; centred: true }
    Bar {
        objectName: "Sld_Process"; colour: "red"
        x: 24; y: 536; width: 580; height: 40
        Label { objectName: "Text_Time"; row: "Time.Seconds"; anchors.fill: parent; centred: true; outlined: true }
    }
    Item { objectName: "Coins" }
}
