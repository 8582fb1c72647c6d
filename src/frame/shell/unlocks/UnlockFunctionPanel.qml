import QtQuick
import Engine

Item {
    Backdrop {}
    Figure { objectName: "SkeletonAnim"; figure: "UnlockFunction"; anchors { centerIn: parent; verticalCenterOffset: -200 } }
    Card {
        anchors { centerIn: parent; verticalCenterOffset: 160 }
        width: 620; height: 170
        state: "selected"
        Label { row: "UnlockFunctionPanel.Lead"; y: 28; width: parent.width; size: 26; centred: true; color: Theme.faded }
        Label {
            objectName: "Text_Function"
            x: 24; y: 72; width: parent.width - 48; height: 70
            size: Theme.titleSize
            centred: true
            shrinks: true
            color: Theme.vermilion
        }
    }
    TextButton {
        objectName: "Btn_Close"
        row: "UnlockFunctionPanel.Close"
        anchors { centerIn: parent; verticalCenterOffset: 330 }
    }
}
