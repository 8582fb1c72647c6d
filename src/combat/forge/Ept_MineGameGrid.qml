import QtQuick
import Engine

Item {
    width: 140; height: 140

    Picture { anchors.fill: parent; sprite: "img_soilfound" }
    Button {
        objectName: "Btn_Click"
        anchors.fill: parent
        Picture { objectName: "Img_Soil"; anchors.fill: parent; sprite: "img_soil" }
    }
    Picture { objectName: "Img_Treasure"; anchors.fill: parent; sprite: "Img_TreasureOpen" }
    SinkButton {
        objectName: "Btn_Portal"
        anchors.fill: parent
        Picture { objectName: "Img_Portal"; anchors { fill: parent; margins: 8 } sprite: "Img_Portal" }
    }
}
