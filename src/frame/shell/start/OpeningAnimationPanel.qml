import QtQuick
import Engine

Item {
    component Frame: Picture {
        id: frame
        property string number

        objectName: "Img" + number
        sprite: "comic_" + number
        Picture {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 }
            height: caption.contentHeight + 18
            sprite: "ui_card"
            Paragraph {
                id: caption
                row: "OpeningAnimationPanel.Caption" + frame.number
                anchors.centerIn: parent
                width: parent.width - 24
                size: 26
                lineHeight: 1
                centred: true
            }
        }
    }

    component Page: Item {
        visible: false
        anchors { centerIn: parent; verticalCenterOffset: -30 }
        width: 670; height: 1000
        Row {
            objectName: "Img_Next"
            anchors { right: parent.right; top: parent.bottom; topMargin: 36 }
            spacing: 8
            Label { row: "OpeningAnimationPanel.Next"; height: 48; color: Theme.vermilion }
            Picture { sprite: "ui_arrow"; width: 48; height: 48 }
        }
    }

    Picture { anchors.fill: parent; sprite: "ui_paper"; mode: Picture.Stretch }
    Page {
        objectName: "Ept_1"
        Frame { number: "1_1" }
    }
    Page {
        objectName: "Ept_2"
        Frame { number: "2_1" }
        Frame { number: "2_2"; y: 338 }
        Frame { number: "2_3"; y: 676 }
    }
    Page {
        objectName: "Ept_3"
        Frame { number: "3_1" }
        Frame { number: "3_2"; x: 343 }
        Frame { number: "3_3"; y: 508 }
        Frame { number: "3_4"; x: 343; y: 508 }
    }
    Page {
        objectName: "Ept_4"
        Frame { number: "4_1" }
        Frame { number: "4_2"; y: 434 }
        Item {
            objectName: "Img4_3"
            y: 830; width: 670; height: 170
            Picture { objectName: "Img_Banner"; sprite: "comic_4_3" }
            Label {
                objectName: "Text_Motto"
                row: "OpeningAnimationPanel.Motto"
                y: 36; width: parent.width
                size: Theme.titleSize; centred: true; color: Theme.gold
            }
            Label {
                objectName: "Text_Ending"
                row: "OpeningAnimationPanel.Ending"
                y: 94; width: parent.width
                size: 26; centred: true; color: Theme.paper
            }
        }
    }
    Button { objectName: "Btn_Click"; anchors.fill: parent }
}
