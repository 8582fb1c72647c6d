import QtQuick
import Engine

Item {
    component Chest: SinkButton {
        objectName: "Btn_Treasure"
        width: 108; height: 160
        Item {
            objectName: "Img_Light"
            width: 108; height: 96
            Picture { anchors.centerIn: parent; width: 150; height: 150; sprite: "ui_glow" }
            Picture { x: 80; y: 4; sprite: "ui_dot" }
        }
        Picture { objectName: "Img_Treasure"; x: 6; width: 96; height: 96; sprite: "Img_Treasure" }
        Label { objectName: "Text_Need"; y: 126; width: parent.width; size: 24; centred: true }
    }

    Picture {
        width: parent.width; height: 176
        sprite: "ui_inset"
        Label { objectName: "Text_JiFen"; row: "ZhanLingPanel.Points"; x: 12; y: 20; width: 130; height: 76; size: 26; centred: true }
        Bar { objectName: "Sld_JiFen"; x: 50; y: 106; width: 512; height: 24; colour: "gold" }
        Row { objectName: "Treasures"; x: 124; y: 8; spacing: 20; Chest {} Chest {} Chest {} Chest {} }
    }
    ScrollView {
        objectName: "Tasks"
        y: 190; width: parent.width; height: parent.height - y
        CellGrid { objectName: "Trans_List"; width: 628; columns: 1; cellWidth: 628; cellHeight: 156; rowSpacing: 10 }
    }
}
