import QtQuick
import Engine

GuestSheet {
    component Zone: Picture { y: 4; height: 48 }

    titleRow: "InteractiveGame1Panel.Title"

    Picture {
        sprite: "Game_Yard"
        Item {
            objectName: "Ept_Scuffle"
            x: 194; y: 296
            Figure { objectName: "Img_Steward"; figure: "Speaker_2"; clipName: "idle"; x: -130; y: -height; scale: 1.2 }
            Figure { objectName: "Img_Guest"; mirrored: true; x: 20; y: -height; scale: 1.2 }
        }
    }
    Label { objectName: "Text_Expulsion"; row: "InteractiveGame1Panel.Gauge"; y: 336; width: parent.width; size: 32; centred: true }
    Picture {
        objectName: "Img_Slider"
        x: 24; y: 414; width: 580; height: 56
        sprite: "ui_bar_back"
        Zone { objectName: "Img_Yellow"; width: 150; sprite: "ui_bar_gold" }
        Zone { objectName: "Img_Red"; width: 76; sprite: "ui_bar_red" }
        Picture { objectName: "Img_Pin"; x: 270; y: -30; sprite: "Game_Pin" }
    }
    Label { row: "InteractiveGame1Panel.Hint"; y: 484; width: parent.width; size: 24; centred: true; color: Theme.faded }
    TextButton { objectName: "Btn_Do"; row: "InteractiveGame1Panel.Do"; x: 164; y: 534; width: 300; height: 96 }
}
