import QtQuick
import Engine

Card {
    width: 710; height: 146

    FighterHead { objectName: "Ept_My"; x: 36; y: 14; width: 92 }
    FighterHead { objectName: "Ept_Enemy"; x: 582; y: 14; width: 92 }
    Picture { objectName: "Img_MyWinOrLose"; row: "Verdict"; x: 160; y: 30; width: 84; height: 84 }
    Picture { objectName: "Img_EnemyWinOrLose"; row: "Verdict"; x: 466; y: 30; width: 84; height: 84 }
    Label { objectName: "Text_Round"; row: "Battle.Round"; y: 20; width: parent.width; centred: true; color: Theme.faded }
    Label { objectName: "Text_Points"; row: "Battle.Points"; y: 58; width: parent.width; size: 54; centred: true }
}
