import QtQuick
import Engine

SinkButton {
    width: 140; height: 140

    Item {
        objectName: "Learnt"
        visible: false
        anchors.fill: parent
        Ept_PropertySkill { x: 18; width: 104 }
        Rectangle {
            x: 84; y: 74; width: 52; height: 30
            radius: 10
            color: Theme.ink
            Label { objectName: "Text_SkillLevel"; row: "Common.Level"; anchors.centerIn: parent; size: Theme.smallSize; color: Theme.paper }
        }
    }
    Item {
        objectName: "Vacant"
        anchors.fill: parent
        Picture {
            x: 18; width: 104; height: 104
            sprite: "ui_round"
            Picture { objectName: "Img_Plus"; anchors.centerIn: parent; width: 52; height: 52; sprite: "ui_plus" }
            Picture { objectName: "Img_Lock"; anchors.centerIn: parent; width: 52; height: 52; sprite: "ui_lock" }
        }
        Label { objectName: "Text_Slot"; row: "Ept_Skill.Slot"; y: 104; width: parent.width; height: 34; size: 24; centred: true; color: Theme.faded }
    }
}
