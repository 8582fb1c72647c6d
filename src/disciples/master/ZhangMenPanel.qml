import QtQuick
import Engine

Item {
    component Slot: SinkButton {
        id: slot
        property int number
        objectName: "Ept_ZhangMenTalent" + number
        width: 104; height: 140
        Picture { width: 104; height: 104; sprite: "ui_round" }
        Ept_PropertySkill { width: 104 }
        Picture { objectName: "Img_Plus"; x: 26; y: 26; width: 52; height: 52; sprite: "ui_plus" }
        Item {
            objectName: "Ept_Lock"
            Picture { x: 30; y: 14; width: 44; height: 44; sprite: "ui_lock" }
            Label { objectName: "Text_LockDes"; row: "Common.Level"; y: 58; width: 104; size: 22; centred: true }
        }
        Ept_RedPoint { detail: "ZhangMenTalent" + slot.number }
    }

    Backdrop {}
    Sheet {
        titleRow: "ZhangMenPanel.Title"
        height: 1060
        YardView {
            height: 560
            Picture { objectName: "Img_Character"; x: 120; y: 106; width: 396; height: 450; sprite: "BS_1" }
            Picture {
                x: 144; y: 16; width: 340; height: 76
                sprite: "Place_Sign"
                Label { objectName: "Text_WuGuanName"; anchors { fill: parent; margins: 8 } size: Theme.titleSize; centred: true; shrinks: true; color: Theme.gold }
            }
            TextButton { objectName: "Btn_ChangeWuGuanName"; row: "ChangeWuGuanNamePanel.Accept"; colour: "green"; x: 496; y: 16; width: 120; height: 76 }
            Picture {
                objectName: "Btn_Flag"
                x: 28; y: 120; width: 80; height: 240
                sprite: "PinZhi_5"
                Label { objectName: "Text_Title"; anchors.fill: parent; size: 40; centred: true; outlined: true }
            }
            // Title, character and ranking have nothing to do yet, so they stay out of sight.
            RoundButton { objectName: "Btn_ChangeTitle"; visible: false; x: 14; y: 400; glyph: "glyph_notice"; row: "ZhangMenPanel.ChangeTitle" }
            RoundButton { objectName: "Btn_JiangHuRank"; visible: false; x: 504; y: 120; glyph: "glyph_swords"; row: "ZhangMenPanel.JiangHuRank" }
            RoundButton { objectName: "Btn_ChangeCharacter"; visible: false; x: 504; y: 270; glyph: "glyph_master"; row: "ZhangMenPanel.ChangeCharacter" }
            RoundButton { objectName: "Btn_Bag"; x: 504; y: 420; glyph: "glyph_bag"; row: "ZhangMenPanel.Bag" }
        }
        SinkButton {
            objectName: "Btn_Reputation"
            y: 576; width: parent.width; height: 104
            Card { anchors.fill: parent }
            Picture { objectName: "Img_Reputation"; x: 18; y: 20; sprite: "icon_reputation" }
            Label { objectName: "Text_ReputationLevel"; row: "ZhangMenPanel.Reputation"; x: 94; height: 104 }
            Bar {
                objectName: "Sld_Reputation"
                x: 256; y: 34; width: 348; height: 36
                Label { objectName: "Text_Reputation"; row: "Common.Share"; anchors.centerIn: parent; size: 24; outlined: true }
            }
        }
        Card {
            y: 696; width: parent.width; height: 250
            Label { row: "ZhangMenPanel.Talents"; y: 20; width: parent.width; centred: true }
            Row {
                objectName: "Slots"
                x: 18; y: 84; spacing: 18
                Slot { number: 1 } Slot { number: 2 } Slot { number: 3 } Slot { number: 4 } Slot { number: 5 }
            }
        }
    }
}
