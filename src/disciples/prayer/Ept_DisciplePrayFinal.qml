import QtQuick
import Engine

Card {
    width: 548; height: 190

    Ept_PropertyDisciple { x: 28; y: 14; width: 128 }
    Label { objectName: "Text_Lucky"; row: "LunvaleNiangPrayFinalPanel.Luck"; x: 184; height: 190; width: 290; size: Theme.nameSize; rich: true }
    Picture { objectName: "Img_Arrow"; x: 476; y: 71; width: 48; height: 48 }
}
