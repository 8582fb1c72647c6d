import QtQuick
import Engine

Item {
    component Level: Card {
        id: block
        property color ink: Theme.ink

        y: 200; width: 276; height: 190
        Label { objectName: "Text_Level"; row: "Common.Level"; y: 18; width: parent.width; centred: true; size: Theme.nameSize; color: block.ink }
        Paragraph { objectName: "Text_Effect"; row: "SkillUpdatePanel.Effect"; y: 82; width: parent.width; centred: true; color: block.ink }
    }

    Backdrop {}
    Sheet {
        titleRow: "SkillUpdatePanel.Title"
        height: 680

        Ept_PropertySkill { x: 24; y: 10; width: 132 }
        Paragraph { objectName: "Text_Description"; x: 190; width: 424; height: 180; verticalAlignment: Text.AlignVCenter }
        Level { objectName: "NowLevel" }
        Level {
            objectName: "NextLevel"
            x: 352; ink: Theme.jade
            Picture { x: -64; y: 68; width: 52; height: 52; sprite: "ui_arrow" }
        }
        Paragraph { objectName: "Text_Top"; row: "SkillUpdatePanel.Top"; visible: false; x: 330; y: 250; width: 290; centred: true; size: 32; color: Theme.vermilion }
        Item {
            y: 420; width: 276; height: 140
            TextAdapt { objectName: "Text_ForgetCost"; icon: "Property_6"; anchors.horizontalCenter: parent.horizontalCenter }
            TextButton { objectName: "Btn_Forget"; row: "SkillUpdatePanel.Forget"; colour: "green"; x: 18; y: 52 }
        }
        Item {
            objectName: "Upgrade"
            x: 352; y: 420; width: 276; height: 140
            TextAdapt { objectName: "Text_UpgradeCost"; icon: "Property_5"; anchors.horizontalCenter: parent.horizontalCenter }
            TextButton { objectName: "Btn_Upgrade"; row: "SkillUpdatePanel.Upgrade"; x: 18; y: 52 }
        }
    }
}
