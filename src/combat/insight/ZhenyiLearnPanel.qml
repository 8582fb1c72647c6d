import QtQuick
import Engine

Item {
    Backdrop {}
    Sheet {
        titleRow: "ZhenyiLearnPanel.Title"
        width: 620; height: 600
        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: -44; sprite: "ui_glow" }
        Ept_PropertySkill { anchors.horizontalCenter: parent.horizontalCenter; y: 16; width: 136 }
        Card {
            y: 210; width: parent.width; height: 160
            Label { objectName: "Text_Stat"; row: "ZhenyiLearnPanel.Stat"; y: 26; width: parent.width; centred: true; size: 32; color: Theme.vermilion }
            Label { objectName: "Text_Power"; row: "ZhenyiLearnPanel.Power"; y: 92; width: parent.width; centred: true }
        }
        TextButton { objectName: "Btn_Read"; row: "ZhenyiLearnPanel.Read"; anchors.horizontalCenter: parent.horizontalCenter; y: 398 }
    }
}
