import QtQuick
import Engine

Item {
    component ElementTab: TabButton { width: 112 }

    ArenaScene {
        drop: -90
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14
            sprite: "ui_plaque"
            Label { row: "Formation.Title"; anchors.centerIn: parent; size: Theme.titleSize; color: Theme.paper }
        }
        SinkButton {
            objectName: "Btn_Return"
            x: 650; y: 14; width: 84; height: 84
            Picture { anchors.centerIn: parent; sprite: "ui_close" }
        }
        Row {
            objectName: "Trans_FormationTabs"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 108
            spacing: 12
            TabButton { objectName: "Btn_BattleArray1"; row: "Formation.First"; width: 170 }
            TabButton { objectName: "Btn_BattleArray2"; row: "Formation.Second"; width: 170 }
            TabButton { objectName: "Btn_BattleArray3"; row: "Formation.Third"; width: 170 }
        }

        Picture {
            x: 4; y: 650; width: 742; height: 680
            sprite: "ui_sheet"
            Row {
                objectName: "Trans_ElementTabs"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 34
                spacing: 2
                ElementTab { objectName: "Btn_All"; row: "Formation.All" }
                ElementTab { objectName: "Btn_Jin"; row: "Formation.Jin" }
                ElementTab { objectName: "Btn_Mu"; row: "Formation.Mu" }
                ElementTab { objectName: "Btn_Tu"; row: "Formation.Tu" }
                ElementTab { objectName: "Btn_Shui"; row: "Formation.Shui" }
                ElementTab { objectName: "Btn_Huo"; row: "Formation.Huo" }
            }
            ScrollView {
                objectName: "Ept_PeopleChoice"
                x: 33; y: 118; width: 676; height: 490
                CellGrid { width: 676; columns: 4; cellWidth: 166; cellHeight: 222; columnSpacing: 4; rowSpacing: 6 }
            }
            EmptyHint { objectName: "Text_Empty"; row: "Formation.Empty" }
            Label { row: "Formation.Hint"; y: 612; width: parent.width; size: Theme.smallSize; centred: true; color: Theme.faded }
        }

        Item {
            objectName: "Ept_BattleArray"
            anchors.fill: parent
            Ept_BattleArrayDisciple { objectName: "Ept_Place1"; number: "1"; x: 25; y: 256 }
            Ept_BattleArrayDisciple { objectName: "Ept_Place2"; number: "2"; x: 167; y: 216 }
            Ept_BattleArrayDisciple { objectName: "Ept_Place3"; number: "3"; x: 309; y: 256 }
            Ept_BattleArrayDisciple { objectName: "Ept_Place4"; number: "4"; x: 451; y: 216 }
            Ept_BattleArrayDisciple { objectName: "Ept_Place5"; number: "5"; x: 593; y: 256 }
            Card {
                x: 14; y: 528; width: 722; height: 116
                Picture { x: 24; y: 12; width: 44; height: 44; sprite: "icon_power" }
                Label { objectName: "Text_Power"; row: "Battle.Power"; x: 78; y: 12; height: 44; size: 32; color: Theme.vermilion }
                Picture { objectName: "Img_Effect"; x: 26; y: 62; width: 40; height: 40 }
                Label { objectName: "Text_Effect"; row: "Formation.Effect"; x: 78; y: 62; height: 40; size: 26; color: Theme.jade }
                Label { objectName: "Text_NoEffect"; row: "Formation.NoEffect"; x: 28; y: 62; height: 40; size: 24; color: Theme.faded }
                TextButton { objectName: "Btn_Effect"; row: "Formation.Effects"; x: 556; y: 20; width: 150; height: 76; colour: "green"; label.size: 26 }
            }
            Ept_BattleArrayDisciple { objectName: "Ept_Carried"; visible: false; catches: false }
        }
    }
}
