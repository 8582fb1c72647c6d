import QtQuick
import Engine

Item {
    width: 48; height: 48

    Picture { objectName: "Img_Buff"; width: 46; height: 46 }
    InkTag { objectName: "Text_Times"; anchors { right: parent.right; bottom: parent.bottom } size: Theme.smallSize; margin: 2; height: 22 }
}
