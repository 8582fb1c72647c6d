import QtQuick
import Engine

Item {
    Backdrop {}
    Sheet {
        titleRow: "Ladder.Title"
        height: 1140

        Item {
            width: parent.width; height: 250
            clip: true
            Picture { x: -36; y: -292; width: 700; height: 1190; sprite: "Place_Arena" }
            Figure { figure: "Speaker_1"; clipName: "idle"; x: 170; y: 50; width: 102; height: 170 }
            Figure { objectName: "Fig_Rival"; mirrored: true; x: 356; y: 50; width: 102; height: 170 }
            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 2; width: 300; height: 50
                sprite: "Place_Sign"
                Label { objectName: "Text_Progress"; row: "Ladder.Progress"; anchors.fill: parent; size: 26; centred: true; color: Theme.gold }
            }
            Rectangle { anchors.fill: parent; color: "transparent"; border { color: Theme.ink; width: 3 } }
        }
        Label { row: "Ladder.Rules"; y: 254; width: parent.width; height: 70; size: Theme.smallSize; centred: true; color: Theme.faded }

        Item {
            y: 328; width: parent.width; height: 442
            CellGrid {
                objectName: "Ept_DailyChallengeEnemies"
                width: parent.width
                columns: 4; cellWidth: 152; cellHeight: 218; columnSpacing: 6; rowSpacing: 6
                Ept_DailyChallengeEnemy {}
                Ept_DailyChallengeEnemy {}
                Ept_DailyChallengeEnemy {}
                Ept_DailyChallengeEnemy {}
                Ept_DailyChallengeEnemy {}
                Ept_DailyChallengeEnemy {}
                Ept_DailyChallengeEnemy {}
                Ept_DailyChallengeEnemy {}
            }
            EmptyHint { objectName: "Text_Cleared"; row: "Ladder.Cleared" }
        }

        Card {
            y: 784; width: parent.width; height: 88
            Picture { x: 20; y: 14; width: 60; height: 60; sprite: "Property_9" }
            Label { objectName: "Text_RemainedChallengeTime"; row: "Ladder.Tokens"; x: 92; height: parent.height; size: 32 }
            Label { row: "Ladder.TokenHint"; x: 370; height: parent.height; size: 24; color: Theme.faded }
            SinkButton {
                objectName: "Btn_AddChallenge"
                x: 536; y: 4; width: 80; height: 80
                Picture { anchors.centerIn: parent; sprite: "ui_plus" }
                Ept_RedPoint { detail: "DailyChallengeFree" }
            }
        }
        RoundButton { objectName: "Btn_Embattle"; glyph: "glyph_disciples"; row: "Formation.Title"; x: 6; y: 894; width: 100 }
        RoundButton { objectName: "Btn_Buff"; glyph: "glyph_book"; row: "Ladder.Buffs"; x: 122; y: 894; width: 100 }
        RoundButton {
            objectName: "Btn_Reward"; glyph: "Img_Treasure"; row: "Ladder.Reward"; x: 238; y: 894; width: 100
            Ept_RedPoint { detail: "DailyChallengeFinalReward" }
        }
        TextButton {
            objectName: "Btn_Challenge"; row: "Ladder.Challenge"; label.objectName: "Text_Challenge"
            x: 372; y: 902; width: 252; height: 96
            Ept_RedPoint { detail: "DailyChallenge" }
        }
    }
}
