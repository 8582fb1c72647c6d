import QtQuick
import Engine

SinkButton {
    width: 184; height: 184

    Card { anchors.fill: parent }
    Ept_PropertySkill { anchors.centerIn: parent; width: 110 }
}
