import QtQuick
import Engine

Item {
    component Numeral: Label {
        required property int index
        text: index + 1
        centred: true
        color: Theme.faded
    }

    Backdrop {}
    Sheet {
        titleRow: "MineGamePanel.Title"
        height: 1080
        Card {
            width: parent.width; height: 190
            Picture { objectName: "Img_Bag"; x: 26; y: 56; width: 80; height: 80; sprite: "glyph_bag" }
            Label { objectName: "Text_RemindPower"; row: "MineGamePanel.Digs"; x: 130; y: 28; size: Theme.nameSize }
            Paragraph { row: "MineGamePanel.Hint"; x: 130; y: 88; width: 330; size: 24; color: Theme.faded }
            Figure { objectName: "Img_Digger"; figure: "SpineXiaKe_8"; clipName: "idle"; mirrored: true
                     anchors { right: parent.right; rightMargin: 30; bottom: parent.bottom; bottomMargin: 14 } }
        }
        Row { x: 44; y: 198; Repeater { model: 4; Numeral { width: 144; height: 40 } } }
        Column { y: 240; Repeater { model: 4; Numeral { width: 40; height: 144 } } }
        CellGrid { objectName: "Ept_Game"; x: 44; y: 240; columns: 4; cellWidth: 144; cellHeight: 144 }
        Card {
            y: 836; width: parent.width; height: 136
            Paragraph {
                objectName: "Text_Tip"; row: "MineGamePanel.Tip"
                x: 26; width: 380; height: parent.height
                color: Theme.vermilion; verticalAlignment: Text.AlignVCenter
            }
            Paragraph {
                objectName: "Text_NoTip"; row: "MineGamePanel.NoTip"
                x: 26; width: 380; height: parent.height
                color: Theme.faded; verticalAlignment: Text.AlignVCenter
            }
            TextButton {
                objectName: "Btn_Tip"; row: "MineGamePanel.AskTip"
                x: 420; y: 28; width: 190
                label.leftPadding: 44
                Picture { x: 24; y: 16; width: 44; height: 44; sprite: "ui_ad" }
            }
        }
    }
    Item { objectName: "Flying"; anchors.fill: parent }
}
