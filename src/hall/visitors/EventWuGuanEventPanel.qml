import QtQuick
import Engine

Item {
    Backdrop {}
    Sheet {
        height: 930
        Card {
            width: parent.width; height: 210
            Ept_PropertyDisciple { objectName: "Ept_ZhangMenDetail"; x: 28; y: 22 }
            Label { objectName: "Text_Team"; row: "EventWuGuanEventPanel.Team"; x: 190; y: 36; size: Theme.nameSize }
            Picture { x: 190; y: 112; width: 52; height: 52; sprite: "icon_power" }
            Label {
                objectName: "Text_EnemyPower"; row: "EventWuGuanEventPanel.Power"
                x: 250; y: 112; height: 52
                size: 32; color: Theme.vermilion
            }
        }
        Picture {
            y: 224; width: parent.width; height: 240
            sprite: "ui_inset"
            CellGrid { objectName: "Trans_Enemy"; width: parent.width; columns: 5; cellWidth: 122; cellHeight: 240; centred: true }
        }
        Label { row: "EventWuGuanEventPanel.Reward"; y: 480; width: parent.width; centred: true; color: Theme.faded }
        CellGrid { objectName: "Trans_Reward"; y: 530; width: parent.width; columns: 4; cellWidth: 148; cellHeight: 160; centred: true }
        TextButton { objectName: "Btn_GiveUp"; row: "EventWuGuanEventPanel.GiveUp"; colour: "green"; x: 50; y: 720 }
        TextButton { objectName: "Btn_Do"; row: "EventWuGuanEventPanel.Fight"; x: 338; y: 720 }
    }
}
