import QtQuick
import Engine

Card {
    width: 198; height: 308

    Ept_PropertyGot { objectName: "Ept_PropertyGot"; x: 43; y: 18 }
    TextAdapt { objectName: "Text_Cost"; y: 174; anchors.horizontalCenter: parent.horizontalCenter }
    TextButton { objectName: "Btn_Buy"; row: "InteractiveGame6Panel.Buy"; x: 19; y: 218; width: 160; height: 76 }
}
