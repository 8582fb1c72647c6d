import QtQuick
import Engine

Item {
    component Plate: Picture {
        property alias textName: speaker.objectName
        y: -34; width: 280; height: 72
        sprite: "ui_plaque"
        Label { id: speaker; anchors.centerIn: parent; size: 32; color: Theme.paper }
    }

    objectName: "TalkPage"
    anchors.fill: parent

    Backdrop {}
    // The talk's own place, over the hall; it is drawn for the middle 750 x 1334 of a larger picture.
    Picture { objectName: "Img_Scene"; visible: false; anchors.centerIn: parent; width: 1000; height: 1700 }
    Item {
        objectName: "Trans_Talk"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
        width: 718; height: 300

        Picture { objectName: "Img_BSL"; y: -470; width: 440; height: 500 }
        Picture { objectName: "Img_BSR"; x: 278; y: -470; width: 440; height: 500 }
        Button {
            objectName: "Image_FrameBg"
            anchors.fill: parent
            Picture { anchors.fill: parent; sprite: "ui_sheet" }
            Paragraph { objectName: "Text_Detail"; x: 56; y: 68; width: 606; size: 32 }
        }
        Plate { objectName: "Img_NameLeft"; textName: "Text_NameLeft"; x: 72 }
        Plate { objectName: "Img_NameRight"; textName: "Text_NameRight"; x: 366 }
        SinkButton {
            objectName: "Btn_Next"
            x: 596; y: 200; width: 76; height: 76
            Picture { anchors.centerIn: parent; width: 44; height: 44; rotation: 90; sprite: "ui_arrow" }
        }
    }
}
