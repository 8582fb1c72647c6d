import QtQuick
import Engine

Item {
    // Whoever pushes past the seal in the middle takes the stat.
    component StatRow: Item {
        id: line
        property string stat

        width: 432; height: 36
        Rectangle { anchors.fill: parent; radius: 8; color: Theme.faded; border { color: Theme.ink; width: 2 } }
        Item {
            anchors { fill: parent; margins: 3 }
            Rectangle { objectName: "Img_My" + line.stat; height: 30; radius: 5; color: Theme.jade; transformOrigin: Item.TopLeft }
            Item {
                anchors.fill: parent
                rotation: 180
                Rectangle { objectName: "Img_Enemy" + line.stat; height: 30; radius: 5; color: Theme.vermilion; transformOrigin: Item.TopLeft }
            }
        }
        Picture { anchors.centerIn: parent; width: 40; height: 40; sprite: "img_" + line.stat }
        Label { objectName: "Text_My" + line.stat; x: 12; height: 36; size: 26; outlined: true }
        Label { objectName: "Text_Enemy" + line.stat; anchors { right: parent.right; rightMargin: 12 } height: 36; size: 26; outlined: true }
        Picture { objectName: "Img_My" + line.stat + "PerfectPlay"; x: 106; y: 1; sprite: "Battle_Perfect" }
        Picture { objectName: "Img_Enemy" + line.stat + "PerfectPlay"; x: 242; y: 1; sprite: "Battle_Perfect" }
    }
    component Counter: Label { row: "Battle.Counter"; y: 152; width: 124; height: 30; size: Theme.smallSize; centred: true; color: Theme.vermilion }
    component Verdict: Picture { row: "Verdict"; y: 60; width: 68; height: 68 }

    width: 710; height: 198

    Card { objectName: "Img_Card"; anchors.fill: parent }
    FighterHead { objectName: "Ept_My"; x: 20; y: 18; width: 102 }
    FighterHead { objectName: "Ept_Enemy"; x: 588; y: 18; width: 102 }
    Counter { objectName: "Text_MyCounter"; x: 9 }
    Counter { objectName: "Text_EnemyCounter"; x: 577 }
    Column {
        x: 139; y: 16
        spacing: 6
        StatRow { stat: "Wai" }
        StatRow { stat: "Nei" }
        StatRow { stat: "Qing" }
    }
    BuffStrip { objectName: "Trans_MyBuff"; x: 139; y: 141; width: 208 }
    BuffStrip { objectName: "Trans_EnemyBuff"; x: 363; y: 141; width: 208; rivals: true }
    Verdict { objectName: "Img_MyWinOrLose"; x: 70 }
    Verdict { objectName: "Img_EnemyWinOrLose"; x: 572 }
}
