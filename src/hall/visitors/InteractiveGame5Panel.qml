import QtQuick
import Engine

GuestSheet {
    titleRow: "InteractiveGame5Panel.Title"
    gameHeight: 500

    Picture { width: 628; height: 330; sprite: "ui_inset" }
    Picture { x: 250; y: 5; width: 320; height: 320; sprite: "ui_rays" }
    Figure { objectName: "Img_Guest"; x: 90; y: 296 - height; scale: 1.5 }
    Ept_PropertyGot { objectName: "Ept_PropertyGot"; x: 354; y: 104 }
    Label { row: "InteractiveGame.Leaves"; y: 346; width: parent.width; size: 24; centred: true; color: Theme.faded }
    TextButton {
        objectName: "Btn_SeeAd"; row: "InteractiveGame5Panel.Do"
        x: 164; y: 394; width: 300; height: 96
        label.leftPadding: 44
        Picture { x: 36; y: 22; width: 44; height: 44; sprite: "ui_ad" }
    }
}
