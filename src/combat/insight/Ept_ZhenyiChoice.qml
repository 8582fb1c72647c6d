import QtQuick
import Engine

SinkButton {
    width: 148; height: 196

    Card { anchors.fill: parent }
    Ept_PropertySkill { x: 26; y: 16 }
    Rectangle {
        anchors { right: parent.right; rightMargin: 8 }
        y: 84; width: owned.implicitWidth + 14; height: 30
        radius: 10
        color: Theme.ink
        Label { id: owned; objectName: "Text_Owned"; row: "Ept_ZhenyiChoice.Owned"; anchors.centerIn: parent; size: Theme.smallSize; color: Theme.paper }
    }
    Label { objectName: "Text_Effect"; row: "Arts.Stat"; y: 150; width: parent.width; centred: true; size: 24; color: Theme.vermilion }
}
