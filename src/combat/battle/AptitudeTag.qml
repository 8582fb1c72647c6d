import QtQuick
import Engine

// A fighter's aptitude, written downwards on a tag in the colour of its grade.
Picture {
    objectName: "Img_PinZhiFrame"
    width: 44; height: 70

    Label { objectName: "Text_PinZhi"; anchors { centerIn: parent; verticalCenterOffset: -4 } size: Theme.smallSize; lineHeight: 0.85; outlined: true }
}
