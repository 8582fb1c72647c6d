import QtQuick
import Engine

SinkButton {
    width: 148; height: 196

    Card { anchors.fill: parent }
    Ept_PropertySkill { x: 26; y: 16 }
    Label { objectName: "Text_Owned"; row: "Ept_ZhenyiChoice.Owned"; anchors { right: parent.right; rightMargin: 12 } y: 82; size: 26; outlined: true }
    Label { objectName: "Text_Effect"; row: "Arts.Stat"; y: 150; width: parent.width; centred: true; size: 24; color: Theme.vermilion }
}
