import QtQuick
import Engine

Item {
    Backdrop {}
    Sheet {
        titleRow: "SkillDetailPanel.Title"
        width: 620; height: 470
        Ept_PropertySkill { anchors.horizontalCenter: parent.horizontalCenter; y: 8; width: 132 }
        Card {
            y: 190; width: parent.width; height: 170
            Paragraph { objectName: "Text_Description"; anchors { fill: parent; margins: 20 } centred: true; verticalAlignment: Text.AlignVCenter }
        }
    }
}
