import QtQuick
import Engine

Item {
    component Man: Figure { figure: "manskeletondata"; clipName: "train"; scale: 1.25 }
    component Woman: Man { figure: "womanskeletondata" }

    objectName: "DiscipleTransPanel"

    YardView {
        height: 560
        Figure { figure: "Speaker_2"; clipName: "sweep"; x: 40; y: 380; scale: 1.4 }
        Item {
            objectName: "Trainees"
            Man { skin: "guest1"; x: 200; y: 240; mirrored: true }
            Woman { skin: "guest2"; x: 340; y: 240; mirrored: true }
            Man { skin: "guest3"; x: 480; y: 240; mirrored: true }
            Woman { skin: "guest4"; x: 220; y: 390; mirrored: true }
            Man { skin: "guest5"; x: 360; y: 390; mirrored: true }
            Woman { skin: "guest6"; x: 500; y: 390; mirrored: true }
        }
        Picture { objectName: "Img_Glow"; anchors.fill: parent; sprite: "ui_rays"; opacity: 0 }
    }
    Bar {
        objectName: "Sld_Trainees"
        x: 44; y: 590; width: 540; height: 48
        Label { objectName: "Text_Num"; row: "DiscipleTransPanel.Num"; anchors.centerIn: parent; outlined: true }
    }
    Paragraph { objectName: "Text_Rule"; row: "DiscipleTransPanel.Rule"; y: 668; width: parent.width; centred: true }
    TextButton { objectName: "Btn_DiscipleTest"; row: "DiscipleTransPanel.Test"; x: 164; y: 796; width: 300; height: 96 }
}
