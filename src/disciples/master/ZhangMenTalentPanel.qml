import QtQuick
import Engine

Item {
    Backdrop {}
    Sheet {
        titleRow: "ZhangMenTalentPanel.Title"
        height: 1080
        Card {
            width: parent.width; height: 156
            SinkButton { objectName: "Btn_CurrentTalent"; x: 16; y: 10; width: 280; height: 136; Ept_TalentType { y: 8 } }
            TextButton { objectName: "Btn_ChangeTalentType"; label.objectName: "Text_ChangeTalentType"; row: "ZhangMenTalentPanel.Change"; colour: "green"; x: 300; y: 18; width: 180 }
            Label { objectName: "Text_FreeChangeTalentType"; row: "ZhangMenPanel.Free"; x: 300; y: 108; width: 180; size: 24; centred: true; color: Theme.jade }
            TextAdapt { icon: "icon_yuanbao"; objectName: "Text_Price"; x: 344; y: 108 }
            TextButton { objectName: "Btn_ResetTalent"; row: "ResetTalentPanel.Accept"; colour: "green"; x: 490; y: 18; width: 124 }
        }
        Bar { objectName: "Sld_Process"; colour: "gold"; x: 30; y: 170; width: 600; rotation: 90; transformOrigin: Item.TopLeft }
        ScrollView {
            x: 44; y: 170; width: 584; height: 684
            CellGrid { objectName: "TalentList"; columns: 1; cellWidth: 584; cellHeight: 136 }
        }
        EmptyHint { objectName: "Img_EmptyTalent"; row: "ZhangMenTalentPanel.Empty" }
        Label {
            objectName: "Text_RemindedTalentPoints"; row: "ZhangMenTalentPanel.Points"; x: 8; y: 872; size: 32; color: Theme.vermilion
            Ept_RedPoint { detail: "ZhangMenTalentPoint"; x: parent.implicitWidth + 4 }
        }
        Label { objectName: "Text_Level"; row: "ZhangMenTalentPanel.Invested"; x: 8; y: 920; size: 24; color: Theme.faded }
        TextButton { objectName: "Btn_Update"; row: "ZhangMenTalentPanel.Update"; label.objectName: "Text_Update"; x: 368; y: 874; width: 260 }
    }
}
