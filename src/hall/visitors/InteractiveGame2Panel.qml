import QtQuick
import Engine

GuestSheet {
    titleRow: "InteractiveGame2Panel.Title"
    gameHeight: 580

    Picture {
        sprite: "Game_DiceTable"
        Figure { objectName: "Img_Master"; figure: "Speaker_1"; clipName: "idle"; x: 20; y: 296 - height; scale: 1.2 }
        Figure { objectName: "Img_Guest"; mirrored: true; x: 608 - width; y: 296 - height; scale: 1.2 }
        Picture { objectName: "Img_MyTouZi"; x: 186; y: 104 }
        Picture { objectName: "Img_EnemyTouZi"; x: 330; y: 104 }
        Label { objectName: "Text_RemindTime"; row: "InteractiveGame2Panel.Turns"; y: 20; width: 628; centred: true }
    }
    Card {
        y: 340; width: parent.width; height: 112
        Label { row: "InteractiveGame2Panel.Bet"; x: 32; height: parent.height; size: 32 }
        TextAdapt { objectName: "Text_CostMoney"; x: 130; height: parent.height; size: Theme.nameSize }
        TextButton {
            objectName: "Btn_AddMoney"; row: "InteractiveGame2Panel.Raise"; colour: "green"
            x: 372; y: 16
            label.objectName: "Text_AddMoney"
        }
    }
    TextButton { objectName: "Btn_Do"; row: "InteractiveGame2Panel.Do"; x: 164; y: 474; width: 300; height: 96 }
}
