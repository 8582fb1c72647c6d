import QtQuick
import Engine

Item {
    component Team: ScrollView {
        y: 300; width: 352; height: 790
        Column { width: 352; spacing: 7 }
    }

    ArenaScene {
        HallBanner { objectName: "Ept_MyHall"; y: 170 }
        HallBanner { objectName: "Ept_EnemyHall"; y: 170; rivals: true }
        Picture { x: 305; y: 152; sprite: "Battle_Versus" }
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40
            sprite: "ui_plaque"
            Label { row: "Battle.Title"; anchors.centerIn: parent; size: Theme.titleSize; color: Theme.paper }
        }
        RoundButton { objectName: "Btn_WuXing"; glyph: "glyph_help"; row: "Battle.Elements"; x: 630; y: 26; width: 92 }

        Team { objectName: "Ept_MyChoice"; x: 16 }
        Team { objectName: "Ept_EnemyChoice"; x: 382 }

        Picture {
            x: 16; y: 1104; width: 718; height: 104
            sprite: "ui_toast"
            Label { row: "Battle.Rules"; anchors.fill: parent; size: 24; centred: true; color: Theme.paper }
        }
        TextButton { objectName: "Btn_Return"; row: "Common.Back"; x: 20; y: 1228; width: 180; colour: "grey" }
        TextButton { objectName: "Btn_Start"; row: "Battle.Start"; x: 225; y: 1228; width: 300 }
        Label { objectName: "Text_Incomplete"; row: "Battle.Incomplete"; x: 205; y: 1228; width: 340; height: 80; size: 30; centred: true; color: Theme.vermilion }
        TextButton { objectName: "Btn_Embattle"; row: "Formation.Title"; x: 550; y: 1228; width: 180; colour: "green" }
    }
}
