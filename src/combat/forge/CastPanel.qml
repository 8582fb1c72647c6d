import QtQuick
import Engine

Item {
    Backdrop {}
    Sheet {
        titleRow: "CastPanel.Title"
        height: 1160
        Picture { width: parent.width; height: 460; sprite: "ui_inset" }
        ScrollView {
            objectName: "Trans_CastGoodList"
            y: 8; width: parent.width; height: 444
            CellGrid { width: parent.width; columns: 4; cellWidth: 150; cellHeight: 172; rowSpacing: 2; topPadding: 4 }
        }
        Card {
            y: 474; width: parent.width; height: 280
            Row { objectName: "GoodRecipeList"; y: 16; anchors.horizontalCenter: parent.horizontalCenter; spacing: 30 }
            Label {
                objectName: "Text_NoRecipe"; row: "CastPanel.NoRecipe"
                width: parent.width; height: 180; centred: true; color: Theme.faded
            }
            Label { objectName: "Text_Duration"; row: "CastPanel.Duration"; x: 32; y: 180; height: 84 }
            TextButton { objectName: "Btn_Cast"; row: "CastPanel.Cast"; x: 372; y: 180 }
        }
        Card {
            y: 768; width: 250; height: 288
            Button {
                objectName: "Btn_CastPlus"
                anchors.fill: parent
                Picture { x: 25; y: 20; width: 200; height: 200; sprite: "Landmark_Furnace"; opacity: 0.6 }
                Label { row: "CastPanel.Idle"; y: 230; width: parent.width; centred: true; color: Theme.faded }
            }
            Item {
                objectName: "Ept_Casting"
                anchors.fill: parent
                Picture { x: 25; y: -10; width: 200; height: 200; sprite: "ui_glow"; tint: "#ffb060" }
                Ept_PropertyGot { objectName: "Ept_CastingEquipment"; x: 69; y: 30 }
                Bar { objectName: "Sld_CastProcess"; colour: "red"; x: 20; y: 196; width: 210 }
                Label { objectName: "Text_CastProcess"; y: 234; width: parent.width; centred: true }
            }
        }
        Picture {
            x: 262; y: 768; width: 366; height: 288
            sprite: "ui_inset"
            EmptyHint { objectName: "Text_NoQueue"; row: "CastPanel.NoQueue" }
            ScrollView {
                horizontal: true
                anchors { fill: parent; margins: 12 }
                Row { objectName: "GoodMakeList" }
            }
        }
    }
}
