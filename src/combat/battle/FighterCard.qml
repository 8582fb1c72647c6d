import QtQuick
import Engine

// An upright card of a fighter.
Card {
    width: 166; height: 222

    FighterHead { objectName: "Ept_Head"; x: 22; y: 16; width: 104 }
    AptitudeTag { x: 116; y: 8 }
    Picture { objectName: "Img_Focus"; x: 118; y: 82; width: 38; height: 38 }
    Label { objectName: "Text_Power"; row: "Battle.Power"; y: 152; width: parent.width; size: Theme.smallSize; centred: true; color: Theme.vermilion }
    Label { objectName: "Text_Lucky"; row: "Battle.Luck"; y: 180; width: parent.width; size: Theme.smallSize; centred: true; color: Theme.faded }
}
