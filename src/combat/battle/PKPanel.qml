import QtQuick
import Engine

Item {
    component Onlooker: Figure { visible: false; width: 72; height: 120 }
    component Score: Label { y: 32; width: 76; height: 80; size: 50; centred: true; color: Theme.paper }
    component RoundNumber: Label { row: "Battle.Round"; width: 170; height: 44; centred: true; color: Theme.gold }
    component List: ScrollView {
        x: 20; y: 622; width: 710; height: 606 + arena.extra
        Column { width: 710; spacing: 6 }
    }

    ArenaScene {
        id: arena
        stretches: true
        Item {
            objectName: "Ept_Arena"
            anchors.fill: parent
            Item {
                objectName: "Trans_MyBench"
                Onlooker { x: 132; y: 318 }
                Onlooker { x: 72; y: 332 }
                Onlooker { x: 16; y: 380 }
                Onlooker { x: 76; y: 420 }
            }
            Item {
                objectName: "Trans_EnemyBench"
                Onlooker { x: 546; y: 318; mirrored: true }
                Onlooker { x: 606; y: 332; mirrored: true }
                Onlooker { x: 662; y: 380; mirrored: true }
                Onlooker { x: 602; y: 420; mirrored: true }
            }
            Picture { objectName: "Img_Stat"; x: 343; y: 548; width: 64; height: 64 }
            Ring {}
        }

        HallBanner { objectName: "Ept_MyHall" }
        HallBanner { objectName: "Ept_EnemyHall"; rivals: true }
        Picture { x: 294; y: 24; width: 162; height: 96; sprite: "ui_toast" }
        Score { objectName: "Text_MyScore"; x: 297; color: "#a6e3bd" }
        Score { row: "Battle.Colon"; x: 337; size: 44 }
        Score { objectName: "Text_EnemyScore"; x: 377; color: "#ffab91" }
        BuffStrip { objectName: "Trans_MyRoundBuff"; x: 16; y: 130 }
        BuffStrip { objectName: "Trans_EnemyRoundBuff"; x: 518; y: 130; rivals: true }
        Picture { objectName: "Img_MyResult"; row: "Verdict"; visible: false; x: 90; y: 116 }
        Picture { objectName: "Img_EnemyResult"; row: "Verdict"; visible: false; x: 520; y: 116 }
        Picture {
            objectName: "Ept_RoundMask"
            x: 290; y: 126
            sprite: "Place_Sign"
            Item {
                y: 6; width: 170; height: 44
                clip: true
                Item {
                    objectName: "Trans_Rounds"
                    width: 170; height: 44
                    RoundNumber { objectName: "Text_Round" }
                    RoundNumber { objectName: "Text_LastRound"; y: 44 }
                }
            }
        }

        List { objectName: "Ept_Bouts" }
        List { objectName: "Ept_SkipResults"; visible: false }

        TextButton { objectName: "Btn_GiveUp"; row: "Battle.GiveUp"; x: 20; y: 1238 + arena.extra; width: 180; colour: "grey" }
        TextButton { objectName: "Btn_NextRound"; row: "Battle.NextRound"; label.objectName: "Text_NextRound"; x: 225; y: 1238 + arena.extra; width: 300 }
        TextButton { objectName: "Btn_Skip"; row: "Battle.Skip"; x: 550; y: 1238 + arena.extra; width: 180; colour: "green" }
    }
}
