import QtQuick
import Engine

Card {
    width: 612; height: 180

    Item {
        objectName: "Filled"
        anchors.fill: parent
        Ept_Equipment { x: 20; y: 18 }
        Label { objectName: "Text_Effect"; row: "Ept_Weapon.Effect"; x: 152; y: 18; size: 34; color: Theme.vermilion }
        Label { objectName: "Text_Suit"; x: 152; y: 76; size: 26; color: Theme.indigo }
        Label { objectName: "Text_SuitEffect"; x: 152; y: 128; size: Theme.smallSize; color: Theme.faded }
        Label { objectName: "Text_Wearer"; row: "Ept_Weapon.Wearer"; x: 410; y: 10; width: 196; centred: true; size: Theme.smallSize; color: Theme.jade }
        TextButton { objectName: "Btn_Wear"; row: "Ept_Weapon.Wear"; x: 428; y: 42; width: 164; height: 78 }
    }
    Item {
        objectName: "Empty"
        visible: false
        anchors.fill: parent
        Picture { x: 20; y: 34; width: 112; height: 112; sprite: "ui_cell" }
        Label { row: "Ept_Weapon.Empty"; x: 160; height: parent.height; color: Theme.faded }
    }
}
