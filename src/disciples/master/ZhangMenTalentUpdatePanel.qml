import QtQuick
import Engine

Item {
    component Level: Card {
        width: 568; height: 80
        Label { objectName: "Text_Level"; row: "Common.Level"; x: 24; height: 80; size: 32; color: Theme.vermilion }
        Label { objectName: "Text_Effect"; row: "ZhangMenTalentUpdatePanel.Effect"; x: 130; height: 80 }
    }

    Backdrop {}
    Sheet {
        titleRow: "ZhangMenTalentUpdatePanel.Title"
        width: 640; height: 620
        Ept_PropertySkill { x: 20; width: 116 }
        Paragraph { objectName: "Text_SkillEffect"; x: 170; y: 10; width: 390 }
        Level { objectName: "Ept_CurrentLevel"; y: 170 }
        Level { objectName: "Ept_NextLevel"; y: 262; state: "selected" }
        Label { objectName: "Text_Price"; row: "ZhangMenTalentUpdatePanel.Price"; y: 364; width: parent.width; centred: true }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 422; spacing: 40
            TextButton { objectName: "Btn_Using"; row: "ZhangMenTalentUpdatePanel.Using"; colour: "green" }
            TextButton { objectName: "Btn_Update"; label.objectName: "Text_Confirm"; row: "ZhangMenTalentUpdatePanel.Confirm" }
        }
    }
}
