import QtQuick
import Engine

Item {
    width: 148; height: 160

    DrawLight { anchors.centerIn: parent; anchors.verticalCenterOffset: -14 }
    Ept_PropertySkill { x: 26; y: 18 }
}
