import QtQuick
import Engine

Blocker {
    Picture { anchors.fill: parent; sprite: "title_backdrop"; mode: Picture.Cover }
    Figure { objectName: "Img_Logo"; figure: "title_logo"; anchors { centerIn: parent; verticalCenterOffset: -390 } }
    TextButton {
        objectName: "Btn_MainScene"
        row: "LoadPanel.Enter"
        anchors { centerIn: parent; verticalCenterOffset: 450 }
        width: 340; height: 108
        label.size: Theme.titleSize
    }
    Column {
        objectName: "Ept_Slider"
        visible: false
        anchors { centerIn: parent; verticalCenterOffset: 450 }
        spacing: 12
        Label { row: "LoadPanel.Loading"; width: 560; centred: true; outlined: true }
        Bar { objectName: "Sld_Load"; colour: "gold"; width: 560; height: 32 }
    }
    RoundButton {
        objectName: "Btn_Notice"
        visible: false
        glyph: "glyph_notice"
        anchors { left: parent.left; bottom: parent.bottom; margins: 24 }
        width: 76
    }
    RoundButton {
        objectName: "Btn_Test"
        visible: false
        glyph: "glyph_tools"
        anchors { right: parent.right; bottom: parent.bottom; margins: 24 }
        width: 76
    }
}
