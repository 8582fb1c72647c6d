import QtQuick
import Engine

SinkButton {
    width: 188; height: 240

    Card { anchors.fill: parent }
    Ept_PropertyDisciple { x: 28; y: 18 }
    Label { objectName: "Text_Lucky"; row: "LunvaleNiangPrayPanel.Luck"; y: 190; width: 188; size: 26; centred: true; color: Theme.vermilion }
}
