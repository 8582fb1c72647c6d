import QtQuick
import Engine

Item {
    Backdrop {}
    Sheet {
        titleRow: "SkillGetPanel.Title"
        height: 1040

        Picture {
            width: 628; height: 628
            sprite: "skill_board"
            // Clockwise from the top left.
            Ept_SkillGet { objectName: "Ept_SkillGet1"; x: 26; y: 26 }
            Ept_SkillGet { objectName: "Ept_SkillGet2"; x: 222; y: 26 }
            Ept_SkillGet { objectName: "Ept_SkillGet3"; x: 418; y: 26 }
            Ept_SkillGet { objectName: "Ept_SkillGet4"; x: 418; y: 222 }
            Ept_SkillGet { objectName: "Ept_SkillGet5"; x: 418; y: 418 }
            Ept_SkillGet { objectName: "Ept_SkillGet6"; x: 222; y: 418 }
            Ept_SkillGet { objectName: "Ept_SkillGet7"; x: 26; y: 418 }
            Ept_SkillGet { objectName: "Ept_SkillGet8"; x: 26; y: 222 }
            Card {
                x: 222; y: 222; width: 184; height: 184
                TextButton { objectName: "Btn_Learn"; row: "SkillGetPanel.Learn"; x: 12; y: 14; width: 160; height: 104; label.size: Theme.nameSize }
                TextAdapt { objectName: "Text_Cost"; row: "SkillGetPanel.Cost"; icon: "Property_5"; anchors.horizontalCenter: parent.horizontalCenter; y: 132; size: 24 }
            }
            Picture { objectName: "MoveChoice"; visible: false; sprite: "skill_marker" }
        }
        Card {
            y: 644; width: parent.width; height: 176
            Paragraph { objectName: "Text_Choice"; anchors { fill: parent; margins: 20 } centred: true; verticalAlignment: Text.AlignVCenter }
        }
        Row {
            anchors { bottom: parent.bottom; bottomMargin: 10; horizontalCenter: parent.horizontalCenter }
            spacing: 12
            TextButton {
                objectName: "Btn_Refresh"; row: "SkillGetPanel.Refresh"; colour: "green"; width: 208
                label.leftPadding: 48
                Picture { x: 18; y: 14; width: 48; height: 48; sprite: "ui_ad" }
            }
            TextButton { objectName: "Btn_Think"; row: "Arts.Think"; colour: "green"; width: 180 }
            TextButton { objectName: "Btn_Confirm"; row: "SkillGetPanel.Confirm"; width: 200 }
        }
    }
}
