import QtQuick
import Engine

// A scene cell. It has no size: its origin is the cell's centre. Its children stand on the backdrop.
Item {
    id: cell
    property string backdrop
    // The row of the lock's text. A cell without one is never locked.
    property string lockRow
    readonly property real span: ground.width

    Item {
        id: ground
        objectName: "BackGround"
        x: -375; y: -667; width: 750; height: 1334
        clip: true
        Picture { anchors.centerIn: parent; sprite: cell.backdrop }
    }
    Blocker {
        objectName: "Ept_Lock"
        visible: cell.lockRow !== ""
        z: 1
        anchors.fill: ground
        clip: true
        countsAsInterface: false
        Picture { anchors.centerIn: parent; sprite: "Place_Lock" }
        Picture { anchors { centerIn: parent; verticalCenterOffset: -60 } sprite: "Place_Padlock" }
        Label {
            objectName: "Text_Lock"
            row: cell.lockRow
            anchors { centerIn: parent; verticalCenterOffset: 70 }
            size: Theme.nameSize
            outlined: true
        }
    }
}
