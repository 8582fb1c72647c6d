import QtQuick
import Engine

Item {
    component Master: Item {
        id: master
        property string side
        property alias portrait: picture.sprite

        y: 690; width: 355; height: 530

        Picture { id: picture; objectName: "Img_" + master.side; x: 12; y: 0; width: 330; height: 375 }
        Card {
            y: 364; width: parent.width; height: 160
            Bar { objectName: "Sld_" + master.side + "HPSlow"; x: 20; y: 24; width: 315; height: 44; colour: "gold" }
            SliderBase {
                id: fast
                objectName: "Sld_" + master.side + "HP"
                x: 20; y: 24; width: 315; height: 44
                Picture {
                    visible: fast.value > 0
                    width: Math.round(44 + 271 * fast.value); height: 44
                    sprite: master.side === "My" ? "ui_bar_green" : "ui_bar_red"
                }
                Label { objectName: "Text_" + master.side + "HP"; row: "Duel.HP"; anchors.fill: parent; size: 26; centred: true; outlined: true }
            }
            Label { objectName: "Text_" + master.side + "Blow"; row: "Duel.Blow"; y: 84; width: parent.width; height: 52; size: 32; centred: true }
        }
        Picture { objectName: "Img_" + master.side + "PerfectPlay"; visible: false; x: 94; y: 300; sprite: "Duel_Perfect" }
        Picture { objectName: "Img_" + master.side + "WinOrLose"; row: "Verdict"; visible: false; x: 108; y: 150 }
    }

    ArenaScene {
        drop: 40
        Ring { y: 290 }
        HallBanner { objectName: "Ept_MyHall" }
        HallBanner { objectName: "Ept_EnemyHall"; rivals: true }
        Picture { x: 315; y: 12; width: 120; height: 120; sprite: "Battle_Versus" }
        Picture {
            x: 275; y: 140; width: 200
            sprite: "Place_Sign"
            Label { objectName: "Text_Round"; row: "Duel.Round"; anchors.fill: parent; centred: true; color: Theme.gold }
        }

        Master { side: "My"; x: 14; portrait: "BS_1" }
        Master { side: "Enemy"; x: 381 }

        TextButton { objectName: "Btn_GiveUp"; row: "Battle.GiveUp"; x: 20; y: 1238; width: 180; colour: "grey" }
        TextButton { objectName: "Btn_Close"; row: "Common.Confirm"; visible: false; x: 255; y: 1238 }
        TextButton { objectName: "Btn_Skip"; row: "Battle.Skip"; x: 550; y: 1238; width: 180; colour: "green" }
    }
}
