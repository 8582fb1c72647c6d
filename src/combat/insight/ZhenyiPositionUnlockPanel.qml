import QtQuick
import Engine

Item {
    Backdrop {}
    Sheet {
        titleRow: "ZhenyiPositionUnlockPanel.Title"
        width: 620; height: 470
        Card {
            width: parent.width; height: 190
            Picture { x: 24; y: 40; width: 110; height: 110; sprite: "glyph_book" }
            Paragraph { objectName: "Text_Description"; row: "ZhenyiPositionUnlockPanel.Description"; x: 156; width: 372; height: parent.height; verticalAlignment: Text.AlignVCenter }
        }
        TextAdapt { objectName: "Text_Cost"; icon: "icon_yuanbao"; anchors.horizontalCenter: unlock.horizontalCenter; y: 218 }
        TextButton { objectName: "Btn_Think"; row: "Arts.Think"; colour: "green"; x: 16; y: 268 }
        TextButton { id: unlock; objectName: "Btn_Unlock"; row: "ZhenyiPositionUnlockPanel.Unlock"; x: 292; y: 268 }
    }
}
