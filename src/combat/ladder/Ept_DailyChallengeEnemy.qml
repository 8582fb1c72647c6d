import QtQuick
import Engine

Card {
    width: 152; height: 218

    Card { objectName: "Ept_Choice"; anchors.fill: parent; state: "selected" }
    Label { objectName: "Text_Level"; row: "Ladder.Level"; y: 10; width: parent.width; size: 24; centred: true; color: Theme.vermilion }
    FighterHead { objectName: "Ept_Head"; x: 24; y: 42; width: 104 }
    Label { objectName: "Text_Rival"; x: 6; y: 146; width: 140; height: 62; size: Theme.smallSize; centred: true; wrapMode: Text.Wrap }
    Picture { objectName: "Ept_Kill"; x: 82; y: 90; sprite: "ui_check" }
}
