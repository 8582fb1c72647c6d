import QtQuick
import Engine

Card {
    component Part: Item {
        width: 132; height: 170
        Ept_Equipment { x: 14; width: 104 }
        Label { objectName: "Text_Wearer"; y: 138; width: parent.width; centred: true; size: Theme.smallSize; color: Theme.faded }
    }

    width: 612; height: 286

    Label { objectName: "Text_Suit"; x: 24; y: 12; size: 32 }
    Label { objectName: "Text_SuitEffect"; x: 24; y: 58; size: 24; color: Theme.vermilion }
    Row { objectName: "Parts"; x: 10; y: 102; Part {} Part {} Part {} }
    TextButton { objectName: "Btn_Wear"; row: "Ept_Suit.Wear"; x: 420; y: 116; width: 174 }
}
