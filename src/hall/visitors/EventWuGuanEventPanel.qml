import QtQuick
import Engine

Item {
    Backdrop {}
    Sheet {
        height: 1130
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
            y: 220; width: parent.width; height: 478
            sprite: "ui_inset"
            // Cards at full size, so that their figures keep the least type size.
            CellGrid { objectName: "Trans_Enemy"; y: 3; width: parent.width; columns: 3; cellWidth: 190; cellHeight: 236; centred: true }
        }
        Label { row: "EventWuGuanEventPanel.Reward"; y: 708; width: parent.width; centred: true; color: Theme.faded }
        CellGrid { objectName: "Trans_Reward"; y: 750; width: parent.width; columns: 4; cellWidth: 148; cellHeight: 160; centred: true }
        TextButton { objectName: "Btn_GiveUp"; row: "EventWuGuanEventPanel.GiveUp"; colour: "green"; x: 50; y: 920 }
        TextButton { objectName: "Btn_Do"; row: "EventWuGuanEventPanel.Fight"; x: 338; y: 920 }
    }
}
