import QtQuick
import Engine

Card {
    width: 352; height: 152

    Item {
        objectName: "Ept_Information"
        anchors.fill: parent
        FighterHead { objectName: "Ept_Head"; x: 20; y: 14; width: 98 }
        AptitudeTag { x: 120; y: 12 }
        Picture { objectName: "Img_Focus"; x: 123; y: 88; width: 38; height: 38 }
        Label { objectName: "Text_Power"; row: "Battle.Power"; x: 176; y: 2; size: 26; color: Theme.vermilion }
        Label { objectName: "Text_Stats"; row: "Battle.Stats"; x: 176; y: 38; size: Theme.smallSize; lineHeight: 0.84 }
        Label { objectName: "Text_Lucky"; row: "Battle.Luck"; x: 176; y: 120; size: Theme.smallSize; color: Theme.faded }
    }
    Item {
        objectName: "Ept_Empty"
        anchors.fill: parent
        Picture { x: 20; y: 26; width: 98; height: 98; sprite: "JingJie_1" }
        Label { row: "Battle.EmptyPlace"; x: 130; width: 200; height: parent.height; centred: true; color: Theme.faded }
    }
}
