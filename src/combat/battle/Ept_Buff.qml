import QtQuick
import Engine

Item {
    width: 48; height: 48

    Picture { objectName: "Img_Buff"; width: 46; height: 46 }
    Label { objectName: "Text_Times"; anchors { right: parent.right; bottom: parent.bottom } size: Theme.smallSize; outlined: true }
}
