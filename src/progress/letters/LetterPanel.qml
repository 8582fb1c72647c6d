import QtQuick
import Engine

Item {
    component Slot: Item {
        width: 200; height: 290
        SinkButton {
            objectName: "Btn_Click"
            anchors.fill: parent
            Item {
                objectName: "Ept_Empty"
                anchors.fill: parent
                Picture { anchors.fill: parent; sprite: "ui_inset" }
                Picture { x: 60; y: 70; width: 80; height: 80; sprite: "glyph_letter"; opacity: 0.3 }
                Label { row: "LetterPanel.Empty"; y: 170; width: parent.width; centred: true; color: Theme.faded }
            }
            Card {
                objectName: "Ept_Filled"
                anchors.fill: parent
                state: "selected"
                Ept_PropertyDisciple { x: 34; y: 22 }
                Picture { x: 18; y: 204; width: 64; height: 64; sprite: "Img_Letter1" }
                Label { row: "LetterPanel.Read"; x: 88; y: 204; height: 64; size: 32; color: Theme.vermilion }
            }
        }
    }

    Backdrop {}
    Sheet {
        titleRow: "LetterPanel.Title"
        height: 1000
        Picture {
            width: parent.width; height: 300
            sprite: "ui_inset"
            Picture { x: 16; y: 14; width: 300; height: 272; sprite: "Landmark_PostHouse" }
            Paragraph {
                row: "LetterPanel.Hint"
                x: 330; width: 280; height: parent.height
                size: 26
                verticalAlignment: Text.AlignVCenter
            }
        }
        Row {
            y: 322
            spacing: 14
            Slot { objectName: "Ept_LetterDisciple1" }
            Slot { objectName: "Ept_LetterDisciple2" }
            Slot { objectName: "Ept_LetterDisciple3" }
        }
        Card {
            y: 634; width: parent.width; height: 112
            Picture { x: 20; y: 12; width: 88; height: 88; sprite: "ColorBg_Common" }
            Picture { x: 28; y: 20; width: 72; height: 72; sprite: "Property_11" }
            Label { objectName: "Text_RemindTime"; row: "LetterPanel.Paper"; x: 128; height: parent.height; size: 32 }
            TextButton { objectName: "Btn_AddTime"; row: "LetterPanel.Buy"; colour: "green"; x: 428; y: 16; width: 180; Ept_RedPoint { detail: "LetterFree" } }
        }
        TextButton { objectName: "Btn_LetterBook"; row: "LetterBookPanel.Title"; colour: "green"; x: 50; y: 780 }
        TextButton { objectName: "Btn_WhiteLetter"; row: "LetterPanel.Write"; x: 338; y: 780; Ept_RedPoint { detail: "LetterUse" } }
    }
}
