import QtQuick
import Engine

Item {
    component Page: Item { visible: false; y: 510; width: 628; height: 526 }
    component Tab: TabButton { width: 120 }
    component Arrow: SinkButton {
        property alias turn: glyph.rotation
        y: 130; width: 84; height: 84
        Picture { id: glyph; anchors.centerIn: parent; sprite: "ui_arrow" }
    }
    // A heading over a value of this level and the next.
    component Fact: Card {
        id: fact
        property string heading
        property string name
        width: 628; height: 124
        Label { row: fact.heading; x: 28; y: 16; size: 24; color: Theme.faded }
        Label { objectName: fact.name; row: "RangerDetailPanel." + fact.name; x: 28; y: 58; size: 32; rich: true }
    }
    component Answer: TextButton {
        width: 628; height: 80
        colour: "green"
        label.size: Theme.bodySize
    }
    component Story: Paragraph { objectName: "Text_Content"; x: 32; y: 26; width: 564; lineHeight: 1.25 }
    component Locked: Picture {
        width: 120; height: 76
        sprite: "ui_inset"
        Picture { anchors.centerIn: parent; width: 40; height: 40; sprite: "ui_lock" }
    }
    component Heart: Picture { y: 20; width: 56; height: 56; sprite: "Ranger_Heart"; opacity: 0 }

    Backdrop {}
    Sheet {
        titleRow: "RangerDetailPanel.Title"
        height: 1140
        anchors.verticalCenterOffset: 40

        Picture { width: 628; height: 340; sprite: "Ranger_Veranda" }
        Item {
            objectName: "Carousel"
            width: 628; height: 340
            ScrollView {
                objectName: "Rangers"
                anchors.fill: parent
                horizontal: true
                inertia: false
                CellGrid { cellWidth: 628; cellHeight: 340; rows: 1 }
            }
            Blocker { objectName: "Ept_RangersLock"; anchors.fill: parent }
            Arrow { objectName: "Image_Left"; x: 4; turn: 180 }
            Arrow { objectName: "Image_Right"; x: 540 }
        }
        Picture {
            x: 14; y: 16; width: 170; height: 56
            sprite: "Place_Sign"
            Label { objectName: "Text_RangerName"; anchors.fill: parent; size: 32; centred: true; color: Theme.paper }
        }
        Picture { objectName: "Img_Working"; x: 540; y: 14; width: 72; height: 72 }
        Item {
            objectName: "HeartUp"
            x: 420; y: 120; width: 140; height: 100
            Heart { objectName: "Img_Heart1"; x: 0 }
            Heart { objectName: "Img_Heart2"; x: 44; y: -10 }
            Heart { objectName: "Img_Heart3"; x: 70; y: 36 }
        }

        Picture { x: 4; y: 356; width: 48; height: 48; sprite: "Ranger_Heart" }
        Label { objectName: "Text_Level"; row: "RangerDetailPanel.Text_Level"; x: 60; y: 356; height: 48 }
        Bar {
            objectName: "Sld_Exp"
            x: 220; y: 362; width: 404; height: 36
            colour: "red"
            Label { objectName: "Text_Exp"; row: "Common.Share"; anchors.fill: parent; size: 24; centred: true; outlined: true }
        }

        Row {
            y: 420
            spacing: 7
            Tab { objectName: "Btn_Gift"; row: "RangerDetailPanel.Gift"; Ept_RedPoint { detail: "RangerGift" } }
            Tab { objectName: "Btn_Talent"; row: "RangerDetailPanel.Talent" }
            Tab { objectName: "Btn_Salary"; row: "RangerDetailPanel.Salary"; Ept_RedPoint { detail: "RangerSalary" } }
            Tab { objectName: "Btn_Conversation"; row: "RangerDetailPanel.Conversation"; Ept_RedPoint { detail: "RangerTalk" } }
            Tab { objectName: "Btn_Store"; row: "RangerDetailPanel.Store"; Ept_RedPoint { detail: "RangerStory" } }
        }

        Page {
            objectName: "GiftPanel"
            Ept_Gift { objectName: "Ept_Gift1" }
            Ept_Gift { objectName: "Ept_Gift2"; x: 322 }
            Ept_Gift { objectName: "Ept_Gift3"; y: 240 }
            Ept_Gift { objectName: "Ept_Gift4"; x: 322; y: 240 }
            Label { row: "RangerDetailPanel.GiftHint"; y: 480; width: 628; size: 24; centred: true; color: Theme.faded }
        }
        Page {
            objectName: "TalentPanel"
            Card {
                width: 628; height: 236
                Paragraph { objectName: "Text_Talent"; x: 28; y: 22; width: 572; size: 30 }
                Picture { x: 194; y: 116; sprite: "ui_divider" }
                Paragraph { objectName: "Text_Description"; x: 28; y: 144; width: 572; size: 24; color: Theme.faded }
            }
            Fact { y: 250; heading: "RangerDetailPanel.WorkHeading"; name: "Text_Duaration" }
            Fact { y: 388; heading: "RangerDetailPanel.RestHeading"; name: "Text_CD" }
        }
        Page {
            objectName: "SalaryPanel"
            Fact { heading: "RangerDetailPanel.SalaryHeading"; name: "Text_Salary" }
            Fact { y: 138; heading: "RangerDetailPanel.RaiseHeading"; name: "Text_RaiseSalary" }
            Paragraph { row: "RangerDetailPanel.SalaryHint"; x: 28; y: 292; width: 572; size: 26; centred: true; color: Theme.faded }
            TextButton { objectName: "Btn_Pay"; row: "RangerDetailPanel.Pay"; x: 164; y: 410; width: 300; height: 92 }
        }
        Page {
            objectName: "ConversationPanel"
            Card {
                width: 628; height: 160
                Paragraph { objectName: "Text_Question"; x: 26; y: 16; width: 576 }
                Label { objectName: "Text_Des"; row: "RangerDetailPanel.Text_Des"; x: 26; y: 116; size: 22; color: Theme.faded }
            }
            Answer { objectName: "Btn_One"; y: 172; label.objectName: "Text_One" }
            Answer { objectName: "Btn_Two"; y: 260; label.objectName: "Text_Two" }
            Answer { objectName: "Btn_Three"; y: 348; label.objectName: "Text_Three" }
            Label { row: "RangerDetailPanel.TalkCost"; x: 12; y: 444; height: 72; size: 24; color: Theme.faded }
            SinkButton {
                objectName: "Btn_AddTime"
                x: 398; y: 444; width: 226; height: 72
                Picture { y: 8; width: 226; height: 56; sprite: "ui_pill" }
                Picture { objectName: "Img_Token"; x: 12; y: 14; width: 44; height: 44 }
                Label { objectName: "Text_RemindTime"; anchors.fill: parent; centred: true; color: Theme.paper }
                Picture { x: 170; y: 12; width: 48; height: 48; sprite: "ui_plus" }
                Ept_RedPoint { detail: "RangerTalkFree" }
            }
        }
        Page {
            objectName: "StorePanel"
            Card {
                y: 86; width: 628; height: 326
                EmptyHint { objectName: "Text_NoStory"; row: "RangerDetailPanel.NoStory" }
                Item { objectName: "Story1"; visible: false; anchors.fill: parent; Story {} }
                Item { objectName: "Story2"; visible: false; anchors.fill: parent; Story {} }
                Item { objectName: "Story3"; visible: false; anchors.fill: parent; Story {} }
                Item { objectName: "Story4"; visible: false; anchors.fill: parent; Story {} }
                Item { objectName: "Story5"; visible: false; anchors.fill: parent; Story {} }
            }
            Row {
                spacing: 7
                Locked {} Locked {} Locked {} Locked {} Locked {}
            }
            Row {
                spacing: 7
                Tab { objectName: "Btn_Story1"; row: "RangerDetailPanel.Story1" }
                Tab { objectName: "Btn_Story2"; row: "RangerDetailPanel.Story2" }
                Tab { objectName: "Btn_Story3"; row: "RangerDetailPanel.Story3" }
                Tab { objectName: "Btn_Story4"; row: "RangerDetailPanel.Story4" }
                Tab { objectName: "Btn_Story5"; row: "RangerDetailPanel.Story5" }
            }
            Label { objectName: "Text_Explain"; row: "RangerDetailPanel.Text_Explain"; x: 12; y: 430; height: 84; size: 24; color: Theme.faded }
            TextButton {
                objectName: "Img_Ingot"
                row: "RangerDetailPanel.Claim"
                x: 388; y: 430
                label.anchors.leftMargin: 64
                Picture { x: 20; y: 12; width: 52; height: 52; sprite: "icon_yuanbao"; grey: !parent.interactable }
            }
        }
    }
}
