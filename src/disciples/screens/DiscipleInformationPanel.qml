import QtQuick
import Engine

Item {
    component Slot: SinkButton {
        id: slot
        property string row
        x: 508; width: 104; height: 104
        Picture {
            objectName: "Img_Empty"
            anchors.fill: parent
            sprite: "ui_cell"
            Picture { x: 32; y: 16; width: 40; height: 40; sprite: "ui_plus" }
            Label { row: slot.row; y: 60; width: parent.width; size: 24; centred: true; color: Theme.paper }
        }
        Ept_Equipment { width: 104; named: false }
    }
    component Stat: Card {
        id: stat
        property string name
        width: 202; height: 76
        Picture { x: 12; y: 12; width: 52; height: 52; sprite: "img_" + stat.name }
        Label { objectName: "Text_" + stat.name; x: 76; width: 116; height: 76; size: 34; shrinks: true }
    }

    Backdrop {}
    Sheet {
        titleRow: "DiscipleInformationPanel.Title"
        height: 1160
        YardView {
            height: 500
            Figure { objectName: "Img_Disciple"; x: 255; y: 250; scale: 2.1 }
            Picture {
                x: 130; y: 12; width: 340; height: 60
                sprite: "ui_pill"
                Label { objectName: "Text_DiscipleName"; x: 16; width: 224; height: 60; size: Theme.nameSize; centred: true; shrinks: true; color: Theme.paper }
                Label { objectName: "Text_Level"; row: "Common.Level"; x: 244; height: 60; color: Theme.gold }
            }
            SinkButton {
                objectName: "Btn_PinZhi"
                x: 16; y: 12; width: 80; height: 116
                Picture { objectName: "Img_PinZhiFrame"; anchors.fill: parent }
                Label { objectName: "Text_PinZhiLever"; anchors.fill: parent; size: 36; centred: true; outlined: true }
            }
            SinkButton { objectName: "Btn_WuXing"; x: 16; y: 140; width: 80; height: 80; Picture { objectName: "Img_WuXing"; anchors.fill: parent } }
            Label { objectName: "Text_DiscipleLevel"; row: "DiscipleInformationPanel.Rank"; x: 8; y: 228; size: 24; outlined: true }
            RoundButton { objectName: "Btn_Delete"; x: 16; y: 276; width: 80; glyph: "glyph_trash"; row: "DsicpleDeletePanel.Accept" }
            Row { objectName: "Stars"; x: 300 - width / 2; y: 404; spacing: -4 }
            Picture {
                x: 200; y: 448; width: 200; height: 44
                sprite: "ui_pill"
                Picture { x: -4; y: -2; width: 48; height: 48; sprite: "icon_power" }
                Label { objectName: "Text_DisciplePower"; x: 40; width: 150; height: 44; centred: true; color: Theme.gold }
            }
            Slot { objectName: "Btn_Weapon"; row: "DiscipleInformationPanel.Weapon"; y: 14; Ept_RedPoint { detail: "DiscipleEquipment1" } }
            Slot { objectName: "Btn_Clothe"; row: "DiscipleInformationPanel.Clothe"; y: 128; Ept_RedPoint { detail: "DiscipleEquipment2" } }
            Slot { objectName: "Btn_Shoe"; row: "DiscipleInformationPanel.Shoe"; y: 242; Ept_RedPoint { detail: "DiscipleEquipment3" } }
            Slot { objectName: "Btn_Shenqi"; row: "DiscipleInformationPanel.Shenqi"; y: 356 }
            Item {
                objectName: "Ept_Travling"
                x: 12; y: 384
                Bar {
                    objectName: "SL_CountDown"
                    width: 176; height: 32
                    Label { objectName: "Text_CountDown"; row: "DiscipleInformationPanel.CountDown"; anchors.centerIn: parent; size: 22; outlined: true }
                }
            }
            TextButton {
                objectName: "Btn_CallBack"; row: "DiscipleInformationPanel.CallBack"
                x: 12; y: 420; width: 176; height: 72
                label.leftPadding: 40
                Picture { x: 18; y: 12; width: 42; height: 42; sprite: "ui_ad" }
            }
        }
        Item {
            objectName: "Suit"
            y: 504; width: parent.width; height: 40
            Label { objectName: "Text_Suit"; x: 4; height: 40; size: 24; color: Theme.vermilion }
            Label { objectName: "Text_SuitEffect"; row: "DiscipleInformationPanel.SuitEffect"; anchors.right: parent.right; height: 40; size: 24 }
        }
        TabButton { objectName: "Btn_Things"; row: "DiscipleInformationPanel.Things"; y: 550; width: 180; Ept_RedPoint { tree: "Disciple"; searchPath: "1,2,1,1" } }
        TabButton { objectName: "Btn_ZhenYis"; row: "DiscipleInformationPanel.ZhenYis"; x: 190; y: 550; width: 180; Ept_RedPoint { tree: "Disciple"; searchPath: "1,2,1,2" } }
        TextButton { objectName: "Btn_ChangeSuit"; row: "DiscipleInformationPanel.ChangeSuit"; x: 448; y: 550; width: 180; height: 76 }
        Item {
            objectName: "Pages"
            y: 640; width: parent.width; height: 410
            ZhenyiPanel { visible: false }
            Item {
                objectName: "AllThings"
                anchors.fill: parent
                Row { spacing: 11; Stat { name: "Wai" } Stat { name: "Nei" } Stat { name: "Qing" } }
                Label { objectName: "Text_Yun"; row: "AllThings.Yun"; y: 84; width: parent.width; height: 44; centred: true }
                Card {
                    y: 136; width: parent.width; height: 168
                    Ept_Skill { objectName: "Ept_Skill1"; x: 31; y: 16; Ept_RedPoint { detail: "DiscipleSkill1" } }
                    Ept_Skill { objectName: "Ept_Skill2"; x: 244; y: 16; Ept_RedPoint { detail: "DiscipleSkill2" } }
                    Ept_Skill { objectName: "Ept_Skill3"; x: 457; y: 16; Ept_RedPoint { detail: "DiscipleSkill3" } }
                }
                Row {
                    y: 320; spacing: 11
                    TextButton { objectName: "Btn_Pray"; row: "AllThings.Pray"; colour: "green"; width: 202 }
                    TextButton { objectName: "Btn_Break"; row: "AllThings.Break"; width: 202; Ept_RedPoint { detail: "DiscipleBreak" } }
                    TextButton { objectName: "Btn_Upgrade"; row: "AllThings.Upgrade"; width: 202; Ept_RedPoint { detail: "DiscipleUpdate" } }
                }
            }
        }
    }
}
