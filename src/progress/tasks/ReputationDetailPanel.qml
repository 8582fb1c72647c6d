import QtQuick
import Engine

Item {
    component Line: Card {
        id: line
        property string fact
        property string icon

        width: parent.width; height: 76
        Picture { x: 20; y: 14; width: 48; height: 48; sprite: line.icon }
        Label { row: "ReputationDetailPanel." + line.fact; x: 84; height: parent.height }
        Label {
            objectName: "Text_" + line.fact
            row: "ReputationDetailPanel." + line.fact + "Value"
            anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
            color: Theme.vermilion
        }
    }

    Backdrop {}
    Sheet {
        titleRow: "ReputationDetailPanel.Title"
        width: 640; height: 824

        Column {
            width: parent.width
            spacing: 10
            ReputationBar {}
            Line { fact: "TongQianTime"; icon: "Img_Treasure" }
            Line { fact: "CaiKuangTime"; icon: "glyph_tools" }
            Line { fact: "DiZiCountLv1"; icon: "glyph_home" }
            Line { fact: "DiZiCountLv2"; icon: "glyph_disciples" }
            Line { fact: "ZhenPosition"; icon: "glyph_swords" }
            Line { fact: "TalentPosition"; icon: "glyph_master" }
            Line { fact: "JumpBattle"; icon: "glyph_chase" }
        }
    }
}
