import QtQuick
import Engine

// A hall's master, name and power. The rivals' banner stands at the right, and is laid out from there.
Item {
    id: banner
    property bool rivals: false

    x: rivals ? parent.width - width - 8 : 8
    y: 20
    width: 284; height: 104

    Picture { anchors { fill: parent; topMargin: 4; bottomMargin: 4 } sprite: "Place_Sign" }
    FighterHead { objectName: "Ept_Master"; x: banner.rivals ? parent.width - width : 0; width: 104 }
    Item {
        x: banner.rivals ? 12 : 106
        width: 166; height: parent.height
        Label { objectName: "Text_HallName"; y: 14; width: parent.width; height: 40; centred: true; shrinks: true; color: Theme.paper }
        Label { objectName: "Text_Power"; row: "Battle.Power"; y: 54; width: parent.width; height: 32; size: 24; centred: true; shrinks: true; color: Theme.gold }
    }
}
