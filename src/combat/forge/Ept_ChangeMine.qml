import QtQuick
import Engine

Card {
    component Ore: Picture {
        id: ore
        property string side
        property string frameName
        property string shadowName

        y: 16; width: 112; height: 112
        sprite: "ColorBg_Common"
        Picture { objectName: "Img_" + ore.side; anchors { fill: parent; margins: 14 } }
        Picture { objectName: ore.frameName; anchors.fill: parent; sprite: "EquipmentPZ_6" }
        Rectangle { objectName: ore.shadowName; anchors.fill: parent; radius: 14; color: Theme.dim }
        Label { objectName: "Text_" + ore.side; y: 114; width: parent.width; size: 24; centred: true }
    }

    width: 600; height: 176

    Ore { x: 24; side: "MyMine"; frameName: "Img_MyFrame"; shadowName: "Img_Shadow" }
    Picture { x: 156; y: 40; sprite: "ui_arrow" }
    Ore { x: 240; side: "GetMine"; frameName: "Img_Frame"; shadowName: "Img_GetMineShadow" }
    TextButton { objectName: "Btn_Change"; row: "Ept_ChangeMine.Change"; x: 396; y: 46; width: 180 }
}
