import QtQuick
import Engine

Item {
    Picture {
        width: parent.width; height: 176
        sprite: "ui_inset"
        Label { objectName: "Text_Level"; row: "BuyZhanLingPanel.Level"; x: 24; y: 20; size: Theme.nameSize }
        Bar {
            objectName: "Sld_JiFen"
            x: 24; y: 76; width: 320; height: 32
            Label { objectName: "Text_JiFen"; row: "Common.Share"; anchors.centerIn: parent; size: 24; outlined: true }
        }
        Label { objectName: "Text_Season"; row: "BuyZhanLingPanel.Season"; x: 24; y: 122; size: 24; color: Theme.faded }
        RoundButton { objectName: "Btn_Question"; x: 362; y: 52; width: 72; glyph: "glyph_help" }
        TextButton { objectName: "Btn_Buy"; row: "BuyZhanLingPanel.Buy"; x: 450; y: 48; width: 160 }
    }
    Label { row: "BuyZhanLingPanel.Free"; x: 108; y: 186; width: 92; size: 24; centred: true; color: Theme.faded }
    Label { row: "BuyZhanLingPanel.Paid"; x: 238; y: 186; width: 196; size: 24; centred: true; color: Theme.vermilion }
    ScrollView {
        objectName: "Levels"
        y: 224; width: parent.width; height: parent.height - y
        CellGrid { objectName: "Trans_List"; width: 628; columns: 1; cellWidth: 628; cellHeight: 124; rowSpacing: 10 }
    }
}
